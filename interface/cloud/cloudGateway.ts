import type { CloudResult } from "./model/cloudFailure";

/** The signed-in cloud user. */
export interface CloudUser {
  readonly uid: string;
  readonly isAnonymous: boolean;
}

/** The callable functions of the product's cloud. */
export type CloudFunctionName =
  | "claimAccount"
  | "syncCollection"
  | "loadSharingDashboard"
  | "loadVisibleCollections"
  | "createShareRequest"
  | "acceptShareRequest"
  | "declineShareRequest"
  | "cancelShareRequest"
  | "removeFriend"
  | "blockAccount"
  | "unblockAccount";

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
  /** Calls a function; the interface version is added to every call. */
  call(name: CloudFunctionName, data: Readonly<Record<string, unknown>>): Promise<CloudResult<unknown>>;
  /** Reads one document; null when it does not exist. */
  readDocument(path: string): Promise<CloudResult<CloudDocument | null>>;
}
