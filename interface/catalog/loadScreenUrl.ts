// Data Dragon spells this champion's art files with a capital S, unlike its champion id.
const FIDDLESTICKS_KEY = 9;
const FIDDLESTICKS_NAME = "Fiddlesticks";
const FIDDLESTICKS_FILE_ID = "FiddleSticks";

export interface LoadScreenChampion {
  id: string;
  key: number;
  name: string;
}

/**
 * The remote load-screen pictures of a champion's skins (and tiers), by skin number. The part of
 * the address all of them share is put together once: the catalog build asks for thousands.
 */
export function remoteLoadScreenUrls(
  ddragonUrl: string,
  champion: LoadScreenChampion,
): (num: number) => string {
  const isFiddlesticks =
    champion.key === FIDDLESTICKS_KEY ||
    champion.id === FIDDLESTICKS_NAME ||
    champion.name === FIDDLESTICKS_NAME;
  const fileId = isFiddlesticks ? FIDDLESTICKS_FILE_ID : champion.id;
  const start = `${ddragonUrl}/cdn/img/champion/loading/${fileId}_`;
  return (num) => `${start}${num}.jpg`;
}
