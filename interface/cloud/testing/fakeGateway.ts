import { failed, succeeded, type CloudFailure, type CloudResult } from "../model/cloudFailure";
import type { CloudDocument, CloudFunctionName, CloudGateway, CloudUser } from "../cloudGateway";

type Answer<T> = CloudResult<T> | Promise<CloudResult<T>>;

/** A cloud gateway for tests: answers are set per function and per document; calls are recorded. */
export class FakeGateway implements CloudGateway {
  readonly calls: Array<{ name: CloudFunctionName; data: Readonly<Record<string, unknown>> }> = [];
  readonly reads: string[] = [];
  signIns = 0;
  signOuts = 0;
  private listeners = new Set<(user: CloudUser | null) => void>();
  private user: CloudUser | null = null;
  answers: Partial<Record<CloudFunctionName, (data: Readonly<Record<string, unknown>>) => Answer<unknown>>> =
    {};
  documents: Record<string, Answer<CloudDocument | null>> = {};
  signInAnswer: () => Answer<CloudUser> = () => succeeded({ uid: "anon-1", isAnonymous: true });
  signOutAnswer: () => Answer<void> = () => succeeded(undefined);

  /** Changes the signed-in user and tells every listener, as the SDK does. */
  report(user: CloudUser | null): void {
    this.user = user;
    for (const listener of this.listeners) listener(user);
  }

  onUserChanged(listener: (user: CloudUser | null) => void): () => void {
    this.listeners.add(listener);
    listener(this.user);
    return () => this.listeners.delete(listener);
  }

  async signInAnonymously(): Promise<CloudResult<CloudUser>> {
    this.signIns += 1;
    const result = await this.signInAnswer();
    if (result.ok) this.report(result.value);
    return result;
  }

  async signOut(): Promise<CloudResult<void>> {
    this.signOuts += 1;
    const result = await this.signOutAnswer();
    if (result.ok) this.report(null);
    return result;
  }

  async call(
    name: CloudFunctionName,
    data: Readonly<Record<string, unknown>>,
  ): Promise<CloudResult<unknown>> {
    this.calls.push({ name, data });
    const answer = this.answers[name];
    return answer ? answer(data) : failed({ code: "functions/not-found", message: `${name} not answered` });
  }

  async readDocument(path: string): Promise<CloudResult<CloudDocument | null>> {
    this.reads.push(path);
    return this.documents[path] ?? succeeded(null);
  }
}

export function failure(code: string, message: string): CloudResult<never> {
  return failed({ code, message } satisfies CloudFailure);
}

/** A promise with its resolve exposed, to hold an answer back until a test lets it through. */
export function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}
