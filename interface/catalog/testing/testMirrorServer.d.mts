export interface MirrorFaultRule {
  /** Exact request path, or a pattern tested against it. */
  path: string | RegExp;
  /** Answer with this status instead of the file. */
  status?: number;
  body?: string;
  /** Hold the answer until this settles. */
  wait?: Promise<unknown>;
  /** Serve another mirror path instead. */
  rewrite?: (path: string) => string;
}

export interface TestMirror {
  ddragonUrl: string;
  cdragonUrl: string;
  /** Every request path, in arrival order. */
  requests: string[];
  /** Fault rules, first match wins; tests push and clear them. */
  rules: MirrorFaultRule[];
  close(): Promise<void>;
}

export function startTestMirror(root?: string): Promise<TestMirror>;
