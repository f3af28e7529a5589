import { failed, succeeded, type CloudFailure, type CloudResult } from "../model/cloudFailure";
import type {
  CloudDocument,
  CloudFunctionName,
  CloudFunctionRequest,
  CloudFunctionResponse,
  CloudGateway,
  CloudUser,
} from "../cloudGateway";

type Answer<T> = CloudResult<T> | Promise<CloudResult<T>>;

/** Every field name any of the requests in the union `R` has. */
type FieldOfAnyRequest<R> = R extends unknown ? keyof R : never;

/** One recorded call: a function's name and the data it was called with, any request's fields. */
export interface RecordedCall {
  readonly name: CloudFunctionName;
  readonly data: { readonly [F in FieldOfAnyRequest<CloudFunctionRequest<CloudFunctionName>>]?: unknown };
}

/**
 * A function's answer in a test. It may be anything, not only what the contract says, since the
 * readers of answers must cope with whatever a cloud of another version sends.
 */
type FunctionAnswers = { [N in CloudFunctionName]?: (data: CloudFunctionRequest<N>) => Answer<unknown> };

/** A cloud gateway for tests: answers are set per function and per document; calls are recorded. */
export class FakeGateway implements CloudGateway {
  readonly calls: RecordedCall[] = [];
  readonly reads: string[] = [];
  signIns = 0;
  signOuts = 0;
  private listeners = new Set<(user: CloudUser | null) => void>();
  private user: CloudUser | null = null;
  answers: FunctionAnswers = {};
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

  async call<N extends CloudFunctionName>(
    name: N,
    data: CloudFunctionRequest<N>,
  ): Promise<CloudResult<CloudFunctionResponse<N>>> {
    this.calls.push({ name, data });
    const answer = this.answers[name] as ((data: CloudFunctionRequest<N>) => Answer<unknown>) | undefined;
    if (!answer) return failed({ code: "functions/not-found", message: `${name} not answered` });
    return (await answer(data)) as CloudResult<CloudFunctionResponse<N>>;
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
