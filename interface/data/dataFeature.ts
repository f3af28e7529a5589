import type { Feature } from "../app/feature";
import { createDataTabSlice } from "./dataTabSlice";
import { DataView } from "./DataView";

/** The Data tab: what was read, what the catalog holds, and how the last sync went. */
export const dataFeature: Feature = {
  name: "data",
  slice: () => createDataTabSlice,
  tabs: { data: { view: DataView, heading: "shown" } },
};
