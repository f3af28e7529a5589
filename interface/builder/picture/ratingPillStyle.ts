import type { RatingTier } from "../model/rating";

export interface RatingPillStyle {
  readonly start: string;
  readonly end: string;
  readonly glow: string;
  readonly text: string;
  readonly glowBlur: number;
  readonly outline: string;
  /** The white sweep across the top tiers. */
  readonly sheen: boolean;
}

const BY_TIER: Partial<Record<RatingTier, Pick<RatingPillStyle, "start" | "end" | "glow" | "text">>> = {
  perfect: { start: "#fff8cf", end: "#ff6fb8", glow: "rgba(255, 213, 103, 0.5)", text: "#1c0d16" },
  legendary: { start: "#f8d878", end: "#e9689b", glow: "rgba(233, 104, 155, 0.42)", text: "#1a0b12" },
  radiant: { start: "#f1dfbd", end: "#73d8d1", glow: "rgba(115, 216, 209, 0.34)", text: "#071114" },
  polished: { start: "#f1dfbd", end: "#d8c6aa", glow: "rgba(241, 223, 189, 0.2)", text: "#17100b" },
};

const PLAIN = { start: "#2b2426", end: "#3a3033", glow: "rgba(245, 237, 221, 0.12)", text: "#f5eddd" };

/** How the picture's rating pill looks for a tier and score. */
export function ratingPillStyle(tier: RatingTier, score: number): RatingPillStyle {
  const top = score >= 90;
  return {
    ...(BY_TIER[tier] ?? PLAIN),
    glowBlur: score >= 80 ? 22 : 10,
    outline: top ? "rgba(255, 248, 232, 0.72)" : "rgba(245, 237, 221, 0.28)",
    sheen: top,
  };
}
