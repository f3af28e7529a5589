/** A skin id is its champion's key times this, plus the skin's number ("103015": Ahri's 15th). */
export const SKINS_PER_CHAMPION = 1000;

/** The key of the champion a skin (or one of its stages) belongs to. */
export function championKeyOfSkin(skinId: number): number {
  return Math.floor(skinId / SKINS_PER_CHAMPION);
}
