/*
 * Dravolin's callable functions. Clients never write to Firestore directly: every change goes
 * through one of these, which check the raw request, the caller, the payload and the caller's
 * right to act for the Riot account named. That right comes only from claimAccount, with the
 * League client's proof.
 */
import { setGlobalOptions } from "firebase-functions/v2";

setGlobalOptions({ region: "us-central1", maxInstances: 100 });

export { claimAccount } from "./claimAccount";
export { syncCollection } from "./syncCollection";
export {
  createShareRequest,
  acceptShareRequest,
  declineShareRequest,
  cancelShareRequest,
} from "./sharing/requests";
export { removeFriend, blockAccount, unblockAccount } from "./sharing/friends";
export { loadSharingDashboard } from "./sharing/dashboard";
export { loadVisibleCollections } from "./sharing/visibleCollections";
export { appUpdate } from "./updates/appUpdate";
export { appPackage } from "./updates/appPackage";
