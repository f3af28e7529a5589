/*
 * The shell's part of the interface's one store, and the shape every slice of that store has.
 *
 * The store itself is composed in app/ from the shell's slices and one descriptor per feature;
 * the shell knows no feature. A slice is a function of `set` and `get`: `get` reads the whole
 * state, while `set` takes only the fields the slice owns, so another part of the interface
 * changes them only through the owner's actions (the type checker refuses anything else).
 */
import type { StoreApi } from "zustand/vanilla";
import type { LocalCollection } from "./persistence/accountState";
import type { AboutSlice } from "./slices/aboutSlice";
import type { AccountSlice } from "./slices/accountSlice";
import type { ClientSlice } from "./slices/clientSlice";
import type { InstallLocationSlice } from "./slices/installLocationSlice";
import type { NavigationSlice } from "./slices/navigationSlice";
import type { PreferencesSlice } from "./slices/preferencesSlice";
import type { StatusSlice } from "./slices/statusSlice";
import type { UpdateSlice } from "./update/updateSlice";

/** A slice: its own state and actions, made from a setter of its own fields and a reader of `State`. */
export type SliceCreator<State, Own, Writes = Own> = (
  set: (patch: Partial<Writes>) => void,
  get: () => State,
) => Own;

/**
 * Moving between accounts, across every part of the store at once. The composition root builds
 * these from each feature's part of a switch and of a full reset.
 */
export interface AccountLifecycle {
  /**
   * Puts another account's stored state in use in one step across the store: its record (or the
   * legacy seed when that belongs to it, or an empty state), and each feature's fresh start for it.
   */
  switchAccount(identity: string): void;
  /**
   * Returns the interface to an empty state after a sign-out or a lost connection, with the
   * given status message. Stored records are left alone: nothing is written while no account
   * is in use, and the account's record is loaded again when it returns.
   */
  fullReset(message: string): void;
  /**
   * Stores a collection read for an account that is not in use (the client signed out while it
   * was read) in that account's own record, beside the rest of it; nothing in use changes. It is
   * there when the account is back.
   */
  keepCollectionFor(collection: LocalCollection): void;
}

export type ShellState = StatusSlice &
  NavigationSlice &
  PreferencesSlice &
  ClientSlice &
  AccountSlice &
  UpdateSlice &
  InstallLocationSlice &
  AboutSlice &
  AccountLifecycle;

/** A slice of the shell: it reads the shell's state and writes its own fields. */
export type ShellSlice<Own> = SliceCreator<ShellState, Own>;

export type ShellStore = StoreApi<ShellState>;
