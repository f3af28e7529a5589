/**
 * The mastery filter value shared by the Mastery Level filter and the per-slot overrides: ""
 * for no filter, "7" for exactly level 7, "7plus" for level 7 or higher.
 */
export type MasteryMode = "plus" | "exact";

const PLUS = "plus";

/** The mode a value is in: "plus" when it ends in "plus", else "exact". */
export function masteryModeOf(value: string): MasteryMode {
  return value.endsWith(PLUS) ? "plus" : "exact";
}

/** The level a value names, or null for no filter (or a value that holds no number). */
export function masteryNumber(value: string): number | null {
  const digits = /^\d+/.exec(value)?.[0];
  return digits === undefined ? null : Number(digits);
}

/** The value for a level in a mode; no level gives no filter. */
export function encodeMastery(level: number | null, mode: MasteryMode): string {
  if (level === null) return "";
  return mode === "plus" ? `${level}${PLUS}` : String(level);
}

/**
 * The value for typed text: its digits, at most the first three, read as a number. Text
 * without digits gives no filter, so "12a34" is level 123 and "1000" is level 100.
 */
export function masteryFromText(text: string, mode: MasteryMode): string {
  const digits = text.replace(/\D/g, "").slice(0, 3);
  return digits === "" ? "" : encodeMastery(Number(digits), mode);
}

/** Whether a mastery level passes a filter value. */
export function levelPasses(level: number, filter: string): boolean {
  const wanted = masteryNumber(filter);
  if (filter === "" || wanted === null) return true;
  return masteryModeOf(filter) === "plus" ? level >= wanted : level === wanted;
}

/** The text shown in a mastery field for a value: its number, or nothing. */
export function masteryFieldText(value: string): string {
  const level = masteryNumber(value);
  return level === null ? "" : String(level);
}
