import type { Feature } from "../app/feature";
import { createBestCompSlice, type BestCompSlice } from "./bestCompSlice";
import { builderAccountSwitched, builderReset, createBuilderSlice, type BuilderSlice } from "./builderSlice";
import { followPlayersAndCatalog } from "./followPlayersAndCatalog";
import { lazySearcher } from "./random/lazySearcher";
import { createRandomSlice, type RandomSlice } from "./randomSlice";
import { createSavedSlice, savedReset, type SavedSlice } from "./savedSlice";
import { BuildView } from "./view/BuildView";
import { IncludeBaseSetting } from "./view/IncludeBaseSetting";
import { SavedView } from "./view/SavedView";

/** What the builder owns: the slots and filters, Random, and the saved comps. */
export type BuilderFeatureState = BuilderSlice & RandomSlice & BestCompSlice & SavedSlice;

/** The Build and Saved tabs: five slots, their filters, Random, "Best comp" and the saved comps. */
export const builderFeature: Feature = {
  name: "builder",
  slice: (services) => (set, get) => {
    const searcher = lazySearcher();
    return {
      ...createBuilderSlice(services.stored.account.state)(set, get),
      ...createRandomSlice(searcher)(set, get),
      ...createBestCompSlice(searcher)(set, get),
      ...createSavedSlice(set, get),
    };
  },
  fullReset: () => ({ ...builderReset(), ...savedReset() }),
  accountSwitch: (loaded) => ({ ...builderAccountSwitched(loaded), ...savedReset() }),
  launch: [{ name: "slots-follow-players", start: ({ store }) => followPlayersAndCatalog(store) }],
  settingsItems: [IncludeBaseSetting],
  tabs: {
    builder: { view: BuildView, heading: "hidden" },
    saved: { view: SavedView, heading: "shown" },
  },
};
