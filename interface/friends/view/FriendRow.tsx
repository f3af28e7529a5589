import type { ReactNode } from "react";
import { avatarLetters } from "../model/friendsPanels";

export interface FriendRowProps {
  readonly name: string;
  readonly detail: string;
  /** Drawn before the avatar (a tick box). */
  readonly lead?: ReactNode;
  /** The row's buttons. */
  readonly children?: ReactNode;
  /** Not confirmed by the cloud yet. */
  readonly waiting?: boolean;
}

/** One person in a Friends tab panel: avatar, name, a line about them and their buttons. */
export function FriendRow({ name, detail, lead, children, waiting }: FriendRowProps) {
  return (
    <li className={`friend-row${waiting ? " friend-row--waiting" : ""}`} aria-busy={waiting || undefined}>
      {lead}
      <span className="friend-avatar" aria-hidden="true">
        {avatarLetters(name)}
      </span>
      <span className="friend-text">
        <span className="friend-name">{name}</span>
        <span className="friend-detail">{detail}</span>
      </span>
      {children && <span className="friend-actions">{children}</span>}
    </li>
  );
}

/** The tick box that selects a row for a panel's bulk action. */
export function RowTick({
  label,
  checked,
  disabled,
  onToggle,
}: {
  readonly label: string;
  readonly checked: boolean;
  readonly disabled: boolean;
  readonly onToggle: () => void;
}) {
  return (
    <input
      type="checkbox"
      className="friend-check"
      aria-label={label}
      checked={checked}
      disabled={disabled}
      onChange={onToggle}
    />
  );
}

/** "Select All" and the action it prepares, in a panel's header. */
export function BulkTools({
  selectAllTitle,
  everySelected,
  selectAllDisabled,
  onSelectAll,
  actionLabel,
  actionDisabled,
  onAction,
}: {
  readonly selectAllTitle: string;
  readonly everySelected: boolean;
  readonly selectAllDisabled: boolean;
  readonly onSelectAll: () => void;
  readonly actionLabel: string;
  readonly actionDisabled: boolean;
  readonly onAction: () => void;
}) {
  return (
    <>
      <button
        type="button"
        className="button"
        title={selectAllTitle}
        aria-pressed={everySelected}
        disabled={selectAllDisabled}
        onClick={onSelectAll}
      >
        Select All
      </button>
      <button type="button" className="button button--primary" disabled={actionDisabled} onClick={onAction}>
        {actionLabel}
      </button>
    </>
  );
}

export function EmptyPanel({ title, detail }: { readonly title: string; readonly detail?: string }) {
  return (
    <div className="friends-empty">
      <p className="friends-empty-title">{title}</p>
      {detail && <p className="friends-empty-detail">{detail}</p>}
    </div>
  );
}

export function FriendsPanel({
  title,
  description,
  tools,
  children,
}: {
  readonly title: string;
  readonly description?: string;
  readonly tools?: ReactNode;
  readonly children: ReactNode;
}) {
  const id = `friends-panel-${title.replace(/\W+/g, "-").toLowerCase()}`;
  return (
    <section className="friends-panel" aria-labelledby={id}>
      <header className="friends-panel-header">
        <div>
          <h2 id={id}>{title}</h2>
          {description && <p className="friends-panel-description">{description}</p>}
        </div>
        {tools && <div className="friends-panel-tools">{tools}</div>}
      </header>
      {children}
    </section>
  );
}

/** The one empty list a panel reads without a dashboard: a fresh one per render would look like a change. */
export const NO_ENTRIES = [] as const;
