export function makeTempMirror(
  files: Record<string, string | Uint8Array>,
): Promise<{ root: string; remove(): Promise<void> }>;
