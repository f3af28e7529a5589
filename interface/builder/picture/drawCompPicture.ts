import type { RatingTier } from "../model/rating";
import { laneLabelAt } from "../model/compText";
import { cssRgba, themeColor, towardsBlack } from "./cssColor";
import { footerNotice } from "./footerNotice";
import {
  ART_HEIGHT,
  CARD_HEIGHT,
  CARD_WIDTH,
  HEADER_HEIGHT,
  MARGIN,
  canvasSize,
  cardOrigin,
  coverCrop,
  footerHeight,
  pictureSize,
} from "./pictureLayout";
import { ratingPillStyle } from "./ratingPillStyle";

/** A decoded picture the canvas can draw, with its natural size. */
export type PictureImage = CanvasImageSource & { readonly width: number; readonly height: number };

export interface PictureCard {
  readonly positionIndex: number;
  readonly sourceName: string;
  /** The bare skin name: the picture shows the art, so the chroma is left out. */
  readonly skinName: string;
  readonly needsAcquire: boolean;
  readonly image: PictureImage;
}

/** The four theme tokens the background is made of, as the document gives them. */
export interface PictureColors {
  readonly appBackground?: string;
  readonly surfaceSolid?: string;
  readonly accent?: string;
  readonly accentStrong?: string;
}

export interface CompPictureInput {
  readonly title: string;
  /** Only while the rating badge is shown. */
  readonly rating: { readonly score: number; readonly tier: RatingTier } | null;
  /** In position order. */
  readonly cards: readonly PictureCard[];
  readonly colors: PictureColors;
  readonly notice: string;
  readonly fontFamily: string;
  readonly scale: number;
}

export interface PictureCanvas {
  width: number;
  height: number;
  getContext(kind: "2d"): CanvasRenderingContext2D | null;
}

export type DrawResult = { readonly ok: true } | { readonly ok: false; readonly message: string };

const NAME_ROOM = CARD_WIDTH - 28;
const SMALLEST_NAME = 12;

function font(ctx: CanvasRenderingContext2D, family: string, weight: number, size: number) {
  ctx.font = `${weight} ${size}px ${family}`;
}

/** A rounded rectangle path; a radius larger than half a side is clamped to it. */
function roundedRect(ctx: CanvasRenderingContext2D, x: number, y: number, w: number, h: number, r: number) {
  const radius = Math.max(0, Math.min(r, w / 2, h / 2));
  ctx.beginPath();
  ctx.moveTo(x + radius, y);
  ctx.arcTo(x + w, y, x + w, y + h, radius);
  ctx.arcTo(x + w, y + h, x, y + h, radius);
  ctx.arcTo(x, y + h, x, y, radius);
  ctx.arcTo(x, y, x + w, y, radius);
  ctx.closePath();
}

function pill(ctx: CanvasRenderingContext2D, x: number, y: number, w: number, h: number) {
  roundedRect(ctx, x, y, w, h, h / 2);
}

function drawBackground(ctx: CanvasRenderingContext2D, width: number, height: number, colors: PictureColors) {
  const gradient = ctx.createLinearGradient(0, 0, width, height);
  const stops: ReadonlyArray<[number, string | undefined, string, number]> = [
    [0, colors.appBackground, "#080708", 0.58],
    [0.34, colors.surfaceSolid, "#161416", 0.54],
    [0.7, colors.accent, "#e3343f", 0.42],
    [1, colors.accentStrong, "#ff5b64", 0.48],
  ];
  for (const [offset, value, fallback, share] of stops) {
    gradient.addColorStop(offset, cssRgba(towardsBlack(themeColor(value, fallback), share)));
  }
  ctx.fillStyle = gradient;
  ctx.fillRect(0, 0, width, height);
}

function drawHeader(ctx: CanvasRenderingContext2D, title: string, family: string) {
  ctx.textAlign = "left";
  ctx.textBaseline = "alphabetic";
  ctx.fillStyle = "#ffe9bd";
  font(ctx, family, 900, 31);
  ctx.fillText(title, MARGIN, 42);
  ctx.fillStyle = "rgba(245, 237, 221, 0.72)";
  font(ctx, family, 700, 15);
  ctx.fillText("Dravolin", MARGIN, 64);
}

function drawRating(
  ctx: CanvasRenderingContext2D,
  rating: { readonly score: number; readonly tier: RatingTier },
  pictureWidth: number,
  family: string,
) {
  const w = 226;
  const h = 44;
  const x = pictureWidth - MARGIN - w;
  const y = 24;
  const style = ratingPillStyle(rating.tier, rating.score);

  ctx.save();
  const fill = ctx.createLinearGradient(x, 0, x + w, 0);
  fill.addColorStop(0, style.start);
  fill.addColorStop(1, style.end);
  ctx.shadowColor = style.glow;
  ctx.shadowBlur = style.glowBlur;
  ctx.fillStyle = fill;
  pill(ctx, x, y, w, h);
  ctx.fill();
  ctx.restore();

  ctx.lineWidth = 1;
  ctx.strokeStyle = style.outline;
  pill(ctx, x, y, w, h);
  ctx.stroke();

  if (style.sheen) {
    const sheen = ctx.createLinearGradient(x + 28, 0, x + 96, 0);
    sheen.addColorStop(0, "rgba(255, 255, 255, 0)");
    sheen.addColorStop(0.5, "rgba(255, 255, 255, 0.34)");
    sheen.addColorStop(1, "rgba(255, 255, 255, 0)");
    ctx.fillStyle = sheen;
    pill(ctx, x + 26, y + 2, 74, h - 4);
    ctx.fill();
  }

  const middle = y + h / 2 + 1;
  ctx.fillStyle = style.text;
  ctx.textAlign = "center";
  ctx.textBaseline = "middle";
  font(ctx, family, 900, 13);
  ctx.fillText("Dravolin Rating:", x + w / 2 - 14, middle);
  font(ctx, family, 900, 25);
  ctx.fillText(String(rating.score), x + w - 36, middle);
}

/** Draws a name at its largest size from `largest` down to 12 px that fits the card. */
function drawFittedName(
  ctx: CanvasRenderingContext2D,
  text: string,
  x: number,
  y: number,
  weight: number,
  largest: number,
  family: string,
) {
  let size = largest;
  font(ctx, family, weight, size);
  while (size > SMALLEST_NAME && ctx.measureText(text).width > NAME_ROOM) {
    size -= 1;
    font(ctx, family, weight, size);
  }
  ctx.fillText(text, x, y);
}

function drawCard(ctx: CanvasRenderingContext2D, card: PictureCard, index: number, family: string) {
  const { x, y } = cardOrigin(index);
  const artBottom = y + ART_HEIGHT;
  const cardBottom = y + CARD_HEIGHT;

  ctx.save();
  roundedRect(ctx, x, y, CARD_WIDTH, CARD_HEIGHT, 8);
  ctx.clip();
  ctx.fillStyle = "#121011";
  ctx.fillRect(x, y, CARD_WIDTH, CARD_HEIGHT);

  const crop = coverCrop(card.image.width, card.image.height, CARD_WIDTH, ART_HEIGHT);
  ctx.drawImage(card.image, crop.sx, crop.sy, crop.sw, crop.sh, x, y, CARD_WIDTH, ART_HEIGHT);

  const shade = ctx.createLinearGradient(0, artBottom - 140, 0, cardBottom);
  shade.addColorStop(0, "rgba(0, 0, 0, 0)");
  shade.addColorStop(0.45, "rgba(0, 0, 0, 0.72)");
  shade.addColorStop(1, "rgba(0, 0, 0, 0.92)");
  ctx.fillStyle = shade;
  ctx.fillRect(x, artBottom - 150, CARD_WIDTH, cardBottom - (artBottom - 150));

  ctx.fillStyle = "rgba(8, 7, 8, 0.76)";
  pill(ctx, x + 12, y + 12, 74, 28);
  ctx.fill();
  ctx.fillStyle = "#f1dfbd";
  ctx.textAlign = "left";
  ctx.textBaseline = "middle";
  font(ctx, family, 900, 13);
  ctx.fillText(laneLabelAt(card.positionIndex), x + 24, y + 26);

  if (card.needsAcquire) {
    ctx.fillStyle = "rgba(232, 196, 109, 0.92)";
    pill(ctx, x + CARD_WIDTH - 112, y + 12, 100, 28);
    ctx.fill();
    ctx.fillStyle = "#271a08";
    font(ctx, family, 900, 12);
    ctx.fillText("Within reach", x + CARD_WIDTH - 99, y + 26);
  }

  ctx.textBaseline = "alphabetic";
  ctx.fillStyle = "#fff8e8";
  drawFittedName(ctx, card.sourceName, x + 14, artBottom + 24, 900, 19, family);
  ctx.fillStyle = "#f1dfbd";
  drawFittedName(ctx, card.skinName, x + 14, artBottom + 49, 800, 15, family);
  ctx.restore();

  ctx.lineWidth = 1;
  ctx.strokeStyle = "rgba(245, 237, 221, 0.22)";
  roundedRect(ctx, x + 0.5, y + 0.5, CARD_WIDTH - 1, CARD_HEIGHT - 1, 8);
  ctx.stroke();
}

function drawFooter(ctx: CanvasRenderingContext2D, input: CompPictureInput, width: number) {
  const count = input.cards.length;
  const top = MARGIN + HEADER_HEIGHT + CARD_HEIGHT;
  const middle = top + footerHeight(count) / 2;
  const measure = (text: string, size: number) => {
    font(ctx, input.fontFamily, 700, size);
    return ctx.measureText(text).width;
  };
  const notice = footerNotice(input.notice, width - 2 * MARGIN, count >= 5 ? 2 : 4, measure);
  ctx.fillStyle = "rgba(245, 237, 221, 0.56)";
  ctx.textAlign = "center";
  ctx.textBaseline = "middle";
  font(ctx, input.fontFamily, 700, notice.size);
  const first = middle - ((notice.lines.length - 1) * notice.lineHeight) / 2;
  notice.lines.forEach((line, index) => ctx.fillText(line, width / 2, first + index * notice.lineHeight));
}

/**
 * Draws the comp picture onto a canvas, sizing the canvas first. Everything it shows comes in
 * through its arguments, so the same input always gives the same picture.
 */
export function drawCompPicture(canvas: PictureCanvas, input: CompPictureInput): DrawResult {
  const count = input.cards.length;
  if (count === 0) return { ok: false, message: "No selected skins were available for image export." };
  const ctx = canvas.getContext("2d");
  if (!ctx) return { ok: false, message: "Canvas rendering is not available." };

  const size = canvasSize(count, input.scale);
  canvas.width = size.width;
  canvas.height = size.height;
  const { width, height } = pictureSize(count);
  ctx.setTransform(input.scale, 0, 0, input.scale, 0, 0);
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = "high";

  drawBackground(ctx, width, height, input.colors);
  drawHeader(ctx, input.title, input.fontFamily);
  if (input.rating) drawRating(ctx, input.rating, width, input.fontFamily);
  input.cards.forEach((card, index) => drawCard(ctx, card, index, input.fontFamily));
  drawFooter(ctx, input, width);
  return { ok: true };
}
