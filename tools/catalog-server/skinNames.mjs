// The English champion and skin names a stand-in picture carries, read from the mirror's own
// Data Dragon champion data (the picture's address names only the champion and the skin number).
import { readFile } from "node:fs/promises";
import path from "node:path";

async function readJson(file) {
  return JSON.parse(await readFile(file, "utf8"));
}

/** champion id in lower case → { name, skins: skin number → name }, from one championFull file. */
export function championNames(championFull) {
  const champions = new Map();
  for (const [id, champion] of Object.entries(championFull?.data ?? {})) {
    if (typeof champion?.name !== "string") continue;
    const skins = new Map();
    for (const skin of Array.isArray(champion.skins) ? champion.skins : []) {
      if (Number.isInteger(skin?.num) && typeof skin.name === "string") skins.set(skin.num, skin.name);
    }
    champions.set(id.toLowerCase(), { name: champion.name, skins });
  }
  return champions;
}

/**
 * Looks names up for the Data Dragon folder `ddragonDir` (holding api/ and cdn/). The champion
 * data is read once, on the first picture; a mirror without it still gets pictures, named after
 * what the address says.
 */
export function createNameBook(ddragonDir) {
  let champions;
  const load = async () => {
    try {
      const [version] = await readJson(path.join(ddragonDir, "api", "versions.json"));
      return championNames(
        await readJson(path.join(ddragonDir, "cdn", String(version), "data", "en_US", "championFull.json")),
      );
    } catch {
      return new Map();
    }
  };
  return async (fileId, num) => {
    champions ??= load();
    const champion = (await champions).get(fileId.toLowerCase());
    const championName = champion?.name ?? fileId;
    const skinName = champion?.skins.get(num);
    // Data Dragon names the base skin "default"; the picture shows the champion's name for it.
    if (num === 0 || skinName === "default") return { championName, skinName: championName };
    return { championName, skinName: skinName ?? `${championName} ${num}` };
  };
}
