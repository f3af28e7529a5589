/** The comp picture's geometry, in logical pixels. */
export const CARD_WIDTH = 260;
export const CARD_HEIGHT = 540;
export const ART_HEIGHT = 472;
export const CARD_GAP = 14;
export const MARGIN = 30;
export const HEADER_HEIGHT = 78;

/** Five cards leave a wider picture, so its notice fits on fewer lines in a lower footer. */
export function footerHeight(cardCount: number): number {
  return cardCount >= 5 ? 48 : 72;
}

export function pictureSize(cardCount: number): { readonly width: number; readonly height: number } {
  return {
    width: 2 * MARGIN + cardCount * CARD_WIDTH + (cardCount - 1) * CARD_GAP,
    height: MARGIN + HEADER_HEIGHT + CARD_HEIGHT + footerHeight(cardCount),
  };
}

/**
 * Pixels per logical pixel: 1.5 to 2, whatever the screen. Pasted pictures are viewed at all
 * sizes, so even a plain screen gets a sharper picture and a dense one no oversized file.
 */
export function pixelScale(devicePixelRatio: number | undefined): number {
  const ratio =
    typeof devicePixelRatio === "number" && Number.isFinite(devicePixelRatio) && devicePixelRatio > 0
      ? devicePixelRatio
      : 1;
  return Math.min(4, Math.max(3, ratio)) * 0.5;
}

/** The canvas's pixel size for a picture of this many cards. */
export function canvasSize(
  cardCount: number,
  scale: number,
): { readonly width: number; readonly height: number } {
  const { width, height } = pictureSize(cardCount);
  return { width: Math.round(width * scale), height: Math.round(height * scale) };
}

export function cardOrigin(index: number): { readonly x: number; readonly y: number } {
  return { x: MARGIN + index * (CARD_WIDTH + CARD_GAP), y: MARGIN + HEADER_HEIGHT };
}

/** The source rectangle that covers a box with an image, centred, cropping the excess. */
export function coverCrop(
  imageWidth: number,
  imageHeight: number,
  boxWidth: number,
  boxHeight: number,
): { readonly sx: number; readonly sy: number; readonly sw: number; readonly sh: number } {
  const scale = Math.max(boxWidth / imageWidth, boxHeight / imageHeight);
  const sw = boxWidth / scale;
  const sh = boxHeight / scale;
  return { sx: (imageWidth - sw) / 2, sy: (imageHeight - sh) / 2, sw, sh };
}
