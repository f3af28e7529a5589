import type * as answerShareRequest from "./answerShareRequest";
import type * as blockAccount from "./blockAccount";
import type * as claimAccount from "./claimAccount";
import type * as createShareRequest from "./createShareRequest";
import type * as loadSharingDashboard from "./loadSharingDashboard";
import type * as loadVisibleCollections from "./loadVisibleCollections";
import type * as removeFriend from "./removeFriend";
import type * as syncCollection from "./syncCollection";
import type * as unblockAccount from "./unblockAccount";

/*
 * Every callable function, with what it takes and what it answers. The functions check their
 * handlers against this table and the interface's cloud gateway calls through it, so a renamed
 * function or field shows up as a type error on both sides. Types describe; the functions still
 * check every value at run time, since anything can be sent to them.
 *
 * Types only: the interface imports this with `import type`, which its bundler erases.
 */

interface Callable<Request, Response> {
  readonly request: Request;
  readonly response: Response;
}

export interface CallableMap {
  claimAccount: Callable<claimAccount.Request, claimAccount.Response>;
  syncCollection: Callable<syncCollection.Request, syncCollection.Response>;
  loadSharingDashboard: Callable<loadSharingDashboard.Request, loadSharingDashboard.Response>;
  loadVisibleCollections: Callable<loadVisibleCollections.Request, loadVisibleCollections.Response>;
  createShareRequest: Callable<createShareRequest.Request, createShareRequest.Response>;
  acceptShareRequest: Callable<answerShareRequest.Request, answerShareRequest.Response>;
  declineShareRequest: Callable<answerShareRequest.Request, answerShareRequest.Response>;
  cancelShareRequest: Callable<answerShareRequest.Request, answerShareRequest.Response>;
  removeFriend: Callable<removeFriend.Request, removeFriend.Response>;
  blockAccount: Callable<blockAccount.Request, blockAccount.Response>;
  unblockAccount: Callable<unblockAccount.Request, unblockAccount.Response>;
}

export type CallableName = keyof CallableMap;
export type CallRequest<N extends CallableName> = CallableMap[N]["request"];
export type CallResponse<N extends CallableName> = CallableMap[N]["response"];

/** What every call carries besides its own fields: the calling interface's version. */
export interface AppVersioned {
  readonly appVersion: string;
}

/** A call's data as it is sent. */
export type CallBody<N extends CallableName> = CallRequest<N> & AppVersioned;

export type { AccountKey, SummonerFields } from "./records";
export type { StoredCollection } from "./claimAccount";
export type {
  BlockedAccountRecord,
  FriendRecord,
  LeagueFriendRecord,
  ShareRequestRecord,
} from "./loadSharingDashboard";
export type { SharedCollectionRecord } from "./loadVisibleCollections";
