import { LANES, type Lane } from "./lanes";
import { asObject } from "./jsonShape";
import { compareText } from "./compareText";

export interface LaneTable {
  championIdsByLane: Record<Lane, string[]>;
  lanesByChampionId: Map<string, Lane[]>;
}

const CALL_START = "JSON.parse('";
const CALL_END = "')";

/**
 * The JSON literal embedded in the client's champion-statistics script, as written there.
 * Only the first such call holds the per-lane table; later ones are unrelated.
 */
export function embeddedStatisticsJson(script: string): string | undefined {
  const start = script.indexOf(CALL_START);
  if (start < 0) return undefined;
  const from = start + CALL_START.length;
  const end = script.indexOf(CALL_END, from);
  return end < 0 ? undefined : script.slice(from, end);
}

function emptyLaneTable(): LaneTable {
  return {
    championIdsByLane: { TOP: [], JUNGLE: [], MIDDLE: [], BOTTOM: [], SUPPORT: [] },
    lanesByChampionId: new Map(),
  };
}

/**
 * Which champions are played in which lane. A champion listed under a lane counts for it,
 * however rarely it is picked there: the values beside the keys are deliberately not read.
 */
export function laneTableFrom(
  statisticsScript: string,
  championIdByKey: ReadonlyMap<number, string>,
): LaneTable {
  const table = emptyLaneTable();
  const literal = embeddedStatisticsJson(statisticsScript);
  if (literal === undefined) return table;
  let parsed: unknown;
  try {
    parsed = JSON.parse(literal);
  } catch {
    return table;
  }
  const byLane = asObject(parsed);
  if (!byLane) return table;

  for (const lane of LANES) {
    const members = asObject(byLane[lane]);
    if (!members) continue;
    const ids = table.championIdsByLane[lane];
    for (const member of Object.keys(members)) {
      const championId = /^\d+$/.test(member) ? championIdByKey.get(Number(member)) : undefined;
      if (championId === undefined) continue;
      ids.push(championId);
      const lanes = table.lanesByChampionId.get(championId);
      if (lanes) lanes.push(lane);
      else table.lanesByChampionId.set(championId, [lane]);
    }
  }
  for (const lane of LANES) table.championIdsByLane[lane].sort(compareText);
  return table;
}
