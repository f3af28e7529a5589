/** The five positions of a comp, in the order the builder lays them out. */
export const LANES = ["TOP", "JUNGLE", "MIDDLE", "BOTTOM", "SUPPORT"] as const;

export type Lane = (typeof LANES)[number];

/** How each lane is named on screen. */
export const LANE_LABELS: Readonly<Record<Lane, string>> = {
  TOP: "Top",
  JUNGLE: "Jungle",
  MIDDLE: "Mid",
  BOTTOM: "Bot",
  SUPPORT: "Support",
};

export function isLane(value: unknown): value is Lane {
  return typeof value === "string" && (LANES as readonly string[]).includes(value);
}
