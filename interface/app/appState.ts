/*
 * The whole interface's state: the shell's, and each feature's. Features import these types (and
 * only these, with `import type`) to read what they depend on; at run time nothing in a feature
 * imports the composition root.
 */
import type { StoreApi } from "zustand/vanilla";
import type { BuilderFeatureState } from "../builder/builderFeature";
import type { CatalogSlice } from "../catalog/catalogSlice";
import type { CloudFeatureState } from "../cloud/cloudFeature";
import type { DataTabSlice } from "../data/dataTabSlice";
import type { FriendsSlice } from "../friends/friendsSlice";
import type { ShellState, SliceCreator } from "../shell/shellState";
import type { LaunchStep } from "../shell/startup/launch";

export type AppState = ShellState &
  CatalogSlice &
  BuilderFeatureState &
  CloudFeatureState &
  FriendsSlice &
  DataTabSlice;

/** A feature's slice: it reads the whole state and writes its feature's own fields (`Writes`). */
export type AppSlice<Own, Writes = Own> = SliceCreator<AppState, Own, Writes>;

export type AppStore = StoreApi<AppState>;

/** What a feature's launch step runs. */
export type LaunchStart = LaunchStep<AppState>["start"];
