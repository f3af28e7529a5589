import type { Feature } from "../app/feature";
import { followFriends } from "./followFriends";
import { createFriendsSlice, friendsReset } from "./friendsSlice";
import { FriendsView } from "./view/FriendsView";

/** The Friends tab: the sharing dashboard and its actions, and the loads of friends' collections. */
export const friendsFeature: Feature = {
  name: "friends",
  slice: (services) => createFriendsSlice(services.cloud),
  fullReset: friendsReset,
  accountSwitch: friendsReset,
  launch: [
    {
      name: "friends-follow",
      // The friends' loads need the cloud user and the account's own cloud collection.
      after: ["cloud-sign-in", "own-cloud-collection"],
      start: ({ store, isCurrent }) => followFriends(store, isCurrent),
    },
  ],
  tabs: { access: { view: FriendsView, heading: "none" } },
};
