import { buildCatalog } from "../../../catalog/buildCatalog";
import type { Catalog, SkinRecord } from "../../../catalog/catalogTypes";
import { FIXTURE_MIRROR, readMirrorSources } from "../../../catalog/testing/mirrorFiles.mjs";
import type { Player } from "../players";
import { type SlotRecord, emptySlots } from "../slotRecord";

/** The project's offline catalog fixture, built once for the builder's model tests. */
export const catalog: Catalog = buildCatalog(readMirrorSources(FIXTURE_MIRROR), {
  ddragonUrl: "https://dd.example",
});

export function skin(id: number): SkinRecord {
  const found = catalog.skinById.get(id);
  if (!found) throw new Error(`skin ${id} is not in the fixture catalog`);
  return found;
}

export function player(
  fields: Partial<Player> & { readonly ownedSkinIds: ReadonlySet<number> | null },
): Player {
  return {
    id: "self",
    kind: fields.ownedSkinIds === null ? "all" : "self",
    displayName: "Ahri Main#EUW",
    ownedChromaIdsBySkinId: {},
    championMasteryLevels: {},
    ...fields,
  };
}

/** Five empty slots with some fields set per position. */
export function slotsWith(changes: Readonly<Record<number, Partial<SlotRecord>>>): SlotRecord[] {
  return emptySlots().map((slot, position) => ({ ...slot, ...changes[position] }));
}
