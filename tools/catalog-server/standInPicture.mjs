// Draws the picture the mirror answers for skin art it does not hold: a gradient in a colour of
// the skin's own, with the champion and skin names, as a PNG of the size the real file has.
import { GLYPH_HEIGHT, GLYPH_WIDTH, drawableText, glyphOf } from "./pixelFont.mjs";
import { encodePng } from "./png.mjs";

const TEXT = [245, 237, 221];
const SHADOW = [12, 8, 10];
const MAX_SKIN_LINES = 4;

/** A stable hue for a text, so each skin keeps its colour and neighbours differ. */
export function hueOf(text) {
  let hash = 2166136261;
  for (const character of text) hash = Math.imul(hash ^ character.codePointAt(0), 16777619) >>> 0;
  return hash % 360;
}

function hslToRgb(hue, saturation, lightness) {
  const chroma = (1 - Math.abs(2 * lightness - 1)) * saturation;
  const section = (((hue % 360) + 360) % 360) / 60;
  const second = chroma * (1 - Math.abs((section % 2) - 1));
  const [r, g, b] = [
    [chroma, second, 0],
    [second, chroma, 0],
    [0, chroma, second],
    [0, second, chroma],
    [second, 0, chroma],
    [chroma, 0, second],
  ][Math.floor(section) % 6];
  const base = lightness - chroma / 2;
  return [r, g, b].map((channel) => Math.round((channel + base) * 255));
}

function paintBackground(rgb, width, height, hue) {
  const top = hslToRgb(hue, 0.5, 0.36);
  const bottom = hslToRgb(hue + 35, 0.55, 0.09);
  for (let y = 0; y < height; y += 1) {
    const t = height === 1 ? 0 : y / (height - 1);
    for (let x = 0; x < width; x += 1) {
      // A soft diagonal sheen, so the picture reads as art rather than a flat fill.
      const band = Math.max(0, 1 - Math.abs(x / width + y / height - 0.75) * 3) * 0.12;
      const offset = (y * width + x) * 3;
      for (let channel = 0; channel < 3; channel += 1) {
        const mixed = top[channel] * (1 - t) + bottom[channel] * t;
        rgb[offset + channel] = Math.min(255, Math.round(mixed + (255 - mixed) * band));
      }
    }
  }
}

function paintText(rgb, width, height, text, left, top, scale, colour) {
  let x = left;
  for (const character of text) {
    const glyph = glyphOf(character);
    for (let row = 0; row < GLYPH_HEIGHT; row += 1) {
      for (let column = 0; column < GLYPH_WIDTH; column += 1) {
        if (!glyph[row][column]) continue;
        for (let dy = 0; dy < scale; dy += 1) {
          const py = top + row * scale + dy;
          if (py < 0 || py >= height) continue;
          for (let dx = 0; dx < scale; dx += 1) {
            const px = x + column * scale + dx;
            if (px < 0 || px >= width) continue;
            rgb.set(colour, (py * width + px) * 3);
          }
        }
      }
    }
    x += (GLYPH_WIDTH + 1) * scale;
  }
}

/** Words into lines of at most `limit` characters; a longer word is split; at most `maxLines`. */
export function wrapWords(text, limit, maxLines) {
  const lines = [];
  let line = "";
  for (let word of text.split(/\s+/).filter(Boolean)) {
    while (word.length > limit) {
      if (line) lines.push(line);
      lines.push(word.slice(0, limit));
      word = word.slice(limit);
      line = "";
    }
    if (!line) line = word;
    else if (line.length + 1 + word.length <= limit) line += ` ${word}`;
    else {
      lines.push(line);
      line = word;
    }
  }
  if (line) lines.push(line);
  if (lines.length <= maxLines) return lines;
  const kept = lines.slice(0, maxLines);
  const last = kept[maxLines - 1];
  kept[maxLines - 1] = `${last.slice(0, Math.max(0, limit - 3))}...`;
  return kept;
}

/**
 * The stand-in picture as a PNG. The names sit in the upper part: the app shows load screens cut
 * to their top, and the comp picture darkens their lower part for its own captions.
 */
export function drawStandInPicture({ width, height, championName, skinName }) {
  const rgb = Buffer.alloc(width * height * 3);
  paintBackground(rgb, width, height, hueOf(skinName || championName));

  const big = Math.min(8, Math.max(2, Math.floor(width / 100)));
  const small = Math.max(1, big - 1);
  // Wide margins keep the names clear of the buttons the app lays over a card's top corners.
  const margin = Math.round(width * 0.13);
  const fits = (scale) => Math.max(1, Math.floor((width - 2 * margin + scale) / ((GLYPH_WIDTH + 1) * scale)));

  const title = drawableText(skinName || championName);
  const subtitle = drawableText(championName);
  const titleLines = wrapWords(title, fits(big), MAX_SKIN_LINES);
  const subtitleLines = subtitle && subtitle !== title ? wrapWords(subtitle, fits(small), 1) : [];

  const lineGap = 3 * big;
  const blockHeight =
    (subtitleLines.length ? GLYPH_HEIGHT * small + 4 * small : 0) +
    titleLines.length * GLYPH_HEIGHT * big +
    (titleLines.length - 1) * lineGap;
  let y = height > width ? Math.round(height * 0.28) : Math.round((height - blockHeight) / 2);

  const paintLine = (line, scale) => {
    const lineWidth = line.length * (GLYPH_WIDTH + 1) * scale - scale;
    const x = Math.round((width - lineWidth) / 2);
    const shadow = Math.max(1, Math.round(scale / 2));
    paintText(rgb, width, height, line, x + shadow, y + shadow, scale, SHADOW);
    paintText(rgb, width, height, line, x, y, scale, TEXT);
  };
  for (const line of subtitleLines) {
    paintLine(line, small);
    y += GLYPH_HEIGHT * small + 4 * small;
  }
  for (const line of titleLines) {
    paintLine(line, big);
    y += GLYPH_HEIGHT * big + lineGap;
  }
  return encodePng(width, height, rgb);
}
