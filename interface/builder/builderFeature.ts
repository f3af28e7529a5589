import type { Feature } from "../app/feature";
import { builderAccountSwitched, builderReset, createBuilderSlice, type BuilderSlice } from "./builderSlice";
import { followPlayersAndCatalog } from "./followPlayersAndCatalog";
import { createRandomSlice, type RandomSlice } from "./randomSlice";
import { createSavedSlice, savedReset, type SavedSlice } from "./savedSlice";
import { BuildView } from "./view/BuildView";
import { IncludeBaseSetting } from "./view/IncludeBaseSetting";
import { SavedView } from "./view/SavedView";

/** What the builder owns: the slots and filters, Random, and the saved comps. */
export type BuilderFeatureState = BuilderSlice & RandomSlice & SavedSlice;

/** The Build and Saved tabs: five slots, their filters, Random and the saved comps. */
export const builderFeature: Feature = {
  name: "builder",
  slice: (services) => (set, get) => ({
    ...createBuilderSlice(services.stored.account.state)(set, get),
    ...createRandomSlice()(set, get),
    ...createSavedSlice(set, get),
  }),
  fullReset: () => ({ ...builderReset(), ...savedReset() }),
  accountSwitch: (loaded) => ({ ...builderAccountSwitched(loaded), ...savedReset() }),
  launch: [{ name: "slots-follow-players", start: ({ store }) => followPlayersAndCatalog(store) }],
  settingsItems: [IncludeBaseSetting],
  tabs: {
    builder: { view: BuildView, heading: "hidden" },
    saved: { view: SavedView, heading: "shown" },
  },
};
