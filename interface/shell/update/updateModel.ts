/*
 * The update flow as data: what the host offers, where the flow stands, and the texts it shows.
 * No host calls and no store here; updateSlice.ts drives it.
 */

/** What the host's check found: the release and the handle that names it on the host side. */
export interface UpdateOffer {
  readonly handle: number;
  readonly version: string;
  readonly currentVersion: string;
  readonly date: string | null;
  /** Release notes; may be empty. */
  readonly body: string;
}

/**
 * Nothing on offer (no update, or dismissed with "Later" for this launch), an offer in the dialog,
 * or its installation running. A failed installation goes back to offered.
 */
export type UpdateState =
  | { readonly phase: "none" }
  | { readonly phase: "offered"; readonly offer: UpdateOffer }
  | { readonly phase: "installing"; readonly offer: UpdateOffer };

export const NO_UPDATE: UpdateState = { phase: "none" };

export const UPDATE_FAILED_TOAST = "Update failed";
export const EMPTY_NOTES_TEXT = "A new Dravolin update is ready to install.";

export const updateReadyStatus = (version: string) => `Dravolin ${version} is ready to install.`;
export const updateCheckFailedStatus = (message: string) => `Update check failed: ${message}`;
export const installingStatus = (version: string) => `Installing Dravolin ${version}.`;
export const installFailedStatus = (message: string) => `Update install failed: ${message}`;

/** The dialog's body: the release notes, or the fixed sentence when they are empty. */
export function dialogNotes(offer: UpdateOffer): string {
  return offer.body.trim() === "" ? EMPTY_NOTES_TEXT : offer.body;
}

/** The dialog's title. */
export const dialogTitle = (offer: UpdateOffer) => `Dravolin ${offer.version}`;
