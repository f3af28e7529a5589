// Data Dragon spells this champion's art files with a capital S, unlike its champion id.
const FIDDLESTICKS_KEY = 9;
const FIDDLESTICKS_NAME = "Fiddlesticks";
const FIDDLESTICKS_FILE_ID = "FiddleSticks";

export interface LoadScreenChampion {
  id: string;
  key: number;
  name: string;
}

/** The remote load-screen picture of one skin (or tier) of a champion. */
export function remoteLoadScreenUrl(ddragonUrl: string, champion: LoadScreenChampion, num: number): string {
  const isFiddlesticks =
    champion.key === FIDDLESTICKS_KEY ||
    champion.id === FIDDLESTICKS_NAME ||
    champion.name === FIDDLESTICKS_NAME;
  const fileId = isFiddlesticks ? FIDDLESTICKS_FILE_ID : champion.id;
  return `${ddragonUrl}/cdn/img/champion/loading/${fileId}_${num}.jpg`;
}
