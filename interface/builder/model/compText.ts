import type { Catalog } from "../../catalog/catalogTypes";
import { LANES, LANE_LABELS } from "../../catalog/lanes";
import type { Pairing } from "./pairings";

/** What the comp's title and text copy read of a pairing. */
export type ExportPairing = Pick<
  Pairing,
  | "positionIndex"
  | "sourceName"
  | "skinId"
  | "skinName"
  | "skinFormIndex"
  | "chromaName"
  | "needsAcquire"
  | "acquisitionLabel"
>;

export const DEFAULT_COMP_TITLE = "Dravolin Comp";

/** "Other" only says a skin has no known line; it never names a comp. */
const NO_LINE = "Other";

export function byPosition<T extends Pick<Pairing, "positionIndex">>(pairings: readonly T[]): T[] {
  return [...pairings].sort((a, b) => a.positionIndex - b.positionIndex);
}

export function laneLabelAt(positionIndex: number): string {
  const lane = LANES[positionIndex];
  return lane ? LANE_LABELS[lane] : "";
}

/** The skin line every themed pick shares (the first in sorted order), else "Dravolin Comp". */
export function compTitle(pairings: readonly ExportPairing[], catalog: Pick<Catalog, "skinById">): string {
  const themed = byPosition(pairings)
    .map((pairing) => (catalog.skinById.get(pairing.skinId)?.themes ?? []).filter((t) => t !== NO_LINE))
    .filter((themes) => themes.length > 0);
  const [first, ...others] = themed;
  if (!first) return DEFAULT_COMP_TITLE;
  return first.find((theme) => others.every((themes) => themes.includes(theme))) ?? DEFAULT_COMP_TITLE;
}

/** How the text copy names a pick: the chroma in brackets after the skin. */
function skinText(pairing: ExportPairing): string {
  return pairing.chromaName ? `${pairing.skinName} (${pairing.chromaName})` : pairing.skinName;
}

function neededText(pairing: ExportPairing): string {
  if (!pairing.needsAcquire) return "";
  return pairing.acquisitionLabel || pairing.skinName;
}

const widest = (texts: readonly string[], least: number) =>
  texts.reduce((width, text) => Math.max(width, text.length), least);

/**
 * The comp as a Markdown code block for chat programs. The last column is left unpadded so a
 * pasted table carries no trailing spaces, except in the within-reach form, where the Skin
 * column is padded to line up the extra column.
 */
export function compTextTable(pairings: readonly ExportPairing[], ratingScore: number | null): string {
  const rows = byPosition(pairings).map((pairing) => ({
    role: laneLabelAt(pairing.positionIndex),
    player: pairing.sourceName,
    skin: skinText(pairing),
    needed: neededText(pairing),
  }));
  const roleWidth = widest(
    rows.map((row) => row.role),
    "Role".length,
  );
  const playerWidth = widest(
    rows.map((row) => row.player),
    6,
  );
  const skinWidth = widest(
    rows.map((row) => row.skin),
    4,
  );
  const withinReach = pairings.some((pairing) => pairing.needsAcquire);

  const lead = (role: string, player: string) => `${role.padEnd(roleWidth)}  ${player.padEnd(playerWidth)}  `;
  const header = withinReach
    ? `${lead("Role", "Player")}${"Skin".padEnd(skinWidth)}  Within Reach`
    : `${lead("Role", "Player")}Skin`;
  const lines = rows.map((row) =>
    withinReach
      ? `${lead(row.role, row.player)}${row.skin.padEnd(skinWidth)}  ${row.needed ? `Acquire ${row.needed}` : ""}`
      : `${lead(row.role, row.player)}${row.skin}`,
  );
  return [
    `**${DEFAULT_COMP_TITLE}**`,
    ...(ratingScore === null ? [] : [`Dravolin Rating: ${ratingScore}`]),
    "```text",
    header,
    ...lines,
    "```",
  ].join("\n");
}
