import { builderFeature } from "../builder/builderFeature";
import { catalogFeature } from "../catalog/catalogFeature";
import { cloudFeature } from "../cloud/cloudFeature";
import { dataFeature } from "../data/dataFeature";
import { friendsFeature } from "../friends/friendsFeature";
import type { Feature } from "./feature";

/**
 * Every feature of the interface, in the order their slices are made and their launch steps
 * offered. A new feature is one more entry here (and its state in appState.ts).
 */
export const FEATURES: readonly Feature[] = [
  catalogFeature,
  builderFeature,
  cloudFeature,
  friendsFeature,
  dataFeature,
];
