import type { AppSlice } from "../app/appState";
import type { BuilderFeatureState } from "./builderFeature";
import {
  clipboardHostCalls,
  clipboardTakesPixels,
  writePictureToClipboard,
  writeTextToClipboard,
} from "../shell/platform/clipboard";
import { copyComp } from "./copyComp";
import { slotsKeptValid } from "./slotActions";
import { selectCopyRating, selectPairings } from "./exportSelectors";
import {
  cleanLoadoutName,
  createSavedLoadout,
  readSavedLoadout,
  slotsFromLoadout,
} from "./model/savedLoadouts";
import { renderCompPicture } from "./picture/renderCompPicture";

/** Saving, loading and deleting comps, and copying the comp to the clipboard. */
export interface SavedSlice {
  readonly saveDialogOpen: boolean;
  /** The save dialog's name field, cleaned as typed. */
  readonly saveName: string;

  /** The Save button: opens the dialog when there is something to save. */
  pressSave(): void;
  setSaveName(text: string): void;
  cancelSave(): void;
  submitSave(): void;
  loadSaved(id: string): void;
  deleteSaved(id: string): void;
  copyComp(): Promise<void>;
}

const NOTHING_TO_SAVE = "Select at least one player and skin before saving.";

/** The save dialog does not outlive the account it was opened for. */
export const savedReset = () => ({ saveDialogOpen: false, saveName: "" });

export const createSavedSlice: AppSlice<SavedSlice, BuilderFeatureState> = (set, get) => ({
  saveDialogOpen: false,
  saveName: "",

  pressSave: () => {
    if (selectPairings(get()).length === 0) get().setStatusMessage(NOTHING_TO_SAVE);
    else set({ saveDialogOpen: true, saveName: "" });
  },
  setSaveName: (text) => set({ saveName: cleanLoadoutName(text) }),
  cancelSave: () => set(savedReset()),
  submitSave: () => {
    const state = get();
    const filled = selectPairings(state);
    if (filled.length === 0) {
      set(savedReset());
      get().setStatusMessage(NOTHING_TO_SAVE);
      return;
    }
    const record = createSavedLoadout({
      name: state.saveName,
      pairings: filled,
      themeNames: state.filters.selectedThemes,
      now: new Date(),
      random: Math.random(),
    });
    const count = filled.length;
    set({ ...savedReset(), savedLoadouts: [record, ...state.savedLoadouts] });
    get().setStatusMessage(`Saved ${count} ${count === 1 ? "pairing" : "pairings"}.`);
  },
  loadSaved: (id) => {
    const state = get();
    const record = state.savedLoadouts.map(readSavedLoadout).find((saved) => saved?.id === id);
    if (!record) return;
    // A pairing whose player is gone (a friend who stopped sharing) loads as an empty slot, as
    // it would have been emptied had the player gone while the comp was on screen.
    set({ slots: slotsKeptValid(state, slotsFromLoadout(record)), slotFields: {}, skinDetailsSlotId: null });
    get().selectTab("builder");
  },
  deleteSaved: (id) => {
    const { savedLoadouts: stored, accountIdentity: owner } = get();
    const index = stored.findIndex((element) => readSavedLoadout(element)?.id === id);
    if (index < 0) return;
    const removed = stored[index];
    set({ savedLoadouts: stored.filter((_, at) => at !== index) });
    get().showUndoToast("Saved comp deleted", () => {
      // Only into the list it came from: not after an account switch, not twice.
      const now = get();
      if (now.accountIdentity !== owner || now.savedLoadouts.includes(removed)) return;
      const list = [...now.savedLoadouts];
      list.splice(Math.min(index, list.length), 0, removed);
      set({ savedLoadouts: list });
    });
  },
  copyComp: async () => {
    const state = get();
    const catalog = state.catalog;
    const filled = selectPairings(state);
    const rating = selectCopyRating(state);
    const outcome = await copyComp(
      { pairings: filled, ratingScore: rating?.score ?? null },
      {
        renderPicture: catalog
          ? () =>
              renderCompPicture({
                pairings: filled,
                rating,
                catalog,
                output: clipboardTakesPixels() ? "pixels" : "png",
                hostCalls: clipboardHostCalls(),
              })
          : null,
        writePicture: writePictureToClipboard,
        writeText: writeTextToClipboard,
      },
      (status) => get().setStatusMessage(status),
    );
    get().setStatusMessage(outcome.status);
    get().showToast(outcome.toast.kind, outcome.toast.message);
  },
});
