/*
 * Following the League client's account from one status to the next: when the player signs out,
 * when the cloud connection is lost, and when another Riot account signs in, the interface must
 * leave the previous account's state behind.
 */

/** What the previous client status showed; null before the first status of the launch. */
export interface SeenClient {
  /** The signed-in account's identity, "" when none. */
  readonly identity: string;
  readonly running: boolean;
}

export interface TrackingInput {
  /** The client's account identity: running and signed in, else "". */
  readonly current: string;
  readonly running: boolean;
  readonly lastSeen: SeenClient | null;
  /** The first cloud sign-in attempt finished without a user. */
  readonly notConnected: boolean;
  /** The cloud connection was found lost by this evaluation (it was fine at the one before). */
  readonly connectionJustLost: boolean;
  /** Whether the interface holds anything a reset would clear. */
  readonly hasState: boolean;
  /** The account whose state is in use, "" for none. */
  readonly accountIdentity: string;
}

export const SIGNED_OUT_MESSAGE = "League client signed out or no active summoner was detected.";
export const NOT_CONNECTED_MESSAGE =
  "Dravolin is not connected. Reopen Dravolin or check your internet connection.";

export type TrackingAction =
  | { readonly kind: "none" }
  | { readonly kind: "reset"; readonly message: string }
  /** Announce the account (after switching to it when `switchTo` is set); no toast on the first status. */
  | { readonly kind: "announce"; readonly switchTo: string | null; readonly toast: boolean };

export interface TrackingDecision {
  readonly seen: SeenClient;
  readonly action: TrackingAction;
}

/**
 * What one evaluation does. A reset happens only when something changed since the last one
 * (the account, whether the client runs, or the cloud connection): repeating it on every
 * five-second status would pull the user back to the Build tab while the client sits at its
 * login screen or the cloud is unreachable, leaving Settings and Data out of reach.
 */
export function trackAccount(input: TrackingInput): TrackingDecision {
  const { current, running, lastSeen } = input;
  const seen: SeenClient = { identity: current, running };
  const changed = lastSeen === null || lastSeen.identity !== current;
  const fresh = changed || lastSeen?.running !== running || input.connectionJustLost;

  if (current === "") {
    const wasSignedIn = lastSeen !== null && lastSeen.identity !== "";
    const reset = fresh && (wasSignedIn || running) && input.hasState;
    return { seen, action: reset ? { kind: "reset", message: SIGNED_OUT_MESSAGE } : { kind: "none" } };
  }
  if (input.notConnected) {
    const reset = fresh && input.hasState;
    return { seen, action: reset ? { kind: "reset", message: NOT_CONNECTED_MESSAGE } : { kind: "none" } };
  }
  const switchTo = current !== input.accountIdentity ? current : null;
  if (!changed && switchTo === null) return { seen, action: { kind: "none" } };
  return { seen, action: { kind: "announce", switchTo, toast: lastSeen !== null } };
}

/**
 * The status after the client's account changed or was switched to. `reference` is the identity
 * of the collection that tells whether this account's collection is at hand: the one the switch
 * loaded, else the one held before.
 */
export function accountStatusText(name: string, reference: string, current: string): string {
  if (reference === "")
    return `League client is signed in as ${name}. Load Collection to import this Riot account.`;
  if (reference === current) return `Loaded local Dravolin state for ${name}.`;
  return `League client switched to ${name}. Load Collection to use this Riot account.`;
}
