#!/usr/bin/env node
// Derives store-skin-catalog.json (the skins the seed marks as on sale) from a catalog mirror's
// CommunityDragon skins file:
//   node cloud/seed/derive-store-list.mjs <catalog mirror folder>
// A skin counts as sold for RP when it is a champion's own non-base skin (no recolor), not
// legacy (vaulted), and not of a rarity that is only earned or drawn (Mythic prestige skins,
// Exalted and Transcendent gacha skins), nor a quest or tiered skin from an event pass.
import { readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const NOT_SOLD_RARITIES = new Set(["kMythic", "kExalted", "kTranscendent"]);

export function storeSkinIds(skins) {
  return Object.values(skins)
    .filter(
      (skin) =>
        !skin.isBase &&
        skin.skinClassification !== "kRecolor" &&
        !skin.isLegacy &&
        !NOT_SOLD_RARITIES.has(skin.rarity) &&
        !skin.questSkinInfo,
    )
    .map((skin) => skin.id)
    .sort((a, b) => a - b);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const mirror = process.argv[2];
  if (!mirror) {
    console.error("usage: derive-store-list.mjs <catalog mirror folder>");
    process.exit(2);
  }
  const file = path.join(mirror, "cdragon/latest/plugins/rcp-be-lol-game-data/global/default/v1/skins.json");
  const skinIds = storeSkinIds(JSON.parse(await readFile(file, "utf8")));
  const out = path.join(path.dirname(fileURLToPath(import.meta.url)), "store-skin-catalog.json");
  await writeFile(out, `${JSON.stringify({ skinIds })}\n`);
  console.error(`derive-store-list: ${skinIds.length} skins written to ${out}`);
}
