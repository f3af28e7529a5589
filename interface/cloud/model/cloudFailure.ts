/** A failed cloud call as the interface reports it: the service's code and its message. */
export interface CloudFailure {
  /** e.g. "functions/permission-denied", "auth/operation-not-allowed", "permission-denied"; "" when none. */
  readonly code: string;
  readonly message: string;
  /** The failure was not an error record at all (something else was thrown). */
  readonly notAnError?: true;
}

export type CloudResult<T> =
  { readonly ok: true; readonly value: T } | { readonly ok: false; readonly failure: CloudFailure };

export function succeeded<T>(value: T): CloudResult<T> {
  return { ok: true, value };
}

export function failed<T>(failure: CloudFailure): CloudResult<T> {
  return { ok: false, failure };
}

/** Whatever the SDK threw, as a failure with a code and a message. */
export function failureFrom(error: unknown): CloudFailure {
  if (typeof error === "object" && error !== null) {
    const { code, message } = error as { code?: unknown; message?: unknown };
    return {
      code: typeof code === "string" ? code : "",
      message: typeof message === "string" ? message : "",
    };
  }
  return { code: "", message: error === undefined ? "" : String(error), notAnError: true };
}
