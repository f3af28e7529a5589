// The functions' contracts, as types only: the bundler erases this import, so no code of the
// functions comes into the interface. The rest of the interface takes them from this module.
import type { CallBody, CallRequest, CallResponse, CallableName } from "../../cloud/functions/src/contracts";
import type { CloudResult } from "./model/cloudFailure";

/** The signed-in cloud user. */
export interface CloudUser {
  readonly uid: string;
  readonly isAnonymous: boolean;
}

/** The callable functions of the product's cloud, named by the functions' own contracts. */
export type CloudFunctionName = CallableName;
/** What a function takes, besides the interface version the gateway adds. */
export type CloudFunctionRequest<N extends CloudFunctionName> = CallRequest<N>;
/** What a function is sent: its request and the interface version. */
export type CloudFunctionBody<N extends CloudFunctionName> = CallBody<N>;
/** What this version of a function answers. */
export type CloudFunctionResponse<N extends CloudFunctionName> = CallResponse<N>;

/** A document's fields as plain JSON; the database's timestamps arrive as ISO-8601 text. */
export type CloudDocument = Readonly<Record<string, unknown>>;

/**
 * The one way the interface reaches the cloud. Nothing here throws: every outcome is a result
 * whose failure carries the service's code and message.
 */
export interface CloudGateway {
  /** Reports the sign-in state now and after every change; returns the unsubscribe. */
  onUserChanged(listener: (user: CloudUser | null) => void): () => void;
  signInAnonymously(): Promise<CloudResult<CloudUser>>;
  signOut(): Promise<CloudResult<void>>;
  /**
   * Calls a function with what its contract takes; the interface version is added to every call.
   * The answer is typed as this version of the functions gives it, but a deployed cloud may be
   * older or newer than this interface: the readers that turn an answer into state check it.
   */
  call<N extends CloudFunctionName>(
    name: N,
    data: CloudFunctionRequest<N>,
  ): Promise<CloudResult<CloudFunctionResponse<N>>>;
  /** Reads one document; null when it does not exist. */
  readDocument(path: string): Promise<CloudResult<CloudDocument | null>>;
}
