/** How long after one collection read starts the next may start. */
export const SYNC_COOLDOWN_MS = 45_000;

/**
 * Whole seconds still to wait before another collection read may start, rounded up; 0 when it
 * may start now. `lastAttempt` is the stored start time of the previous read (0 for none). An
 * attempt time in the future (the clock was set back since) counts as just now, so a changed
 * clock never locks the button for longer than one wait.
 */
export function cooldownSeconds(now: number, lastAttempt: number): number {
  const remaining = Math.min(SYNC_COOLDOWN_MS, SYNC_COOLDOWN_MS - (now - lastAttempt));
  return remaining > 0 ? Math.ceil(remaining / 1000) : 0;
}
