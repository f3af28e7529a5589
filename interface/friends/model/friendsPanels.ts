import type { Friendship, SharingDashboard } from "./sharingDashboard";

/** The friends whose name contains the trimmed search text, in any letter case. */
export function matchingFriends(friends: readonly Friendship[], search: string): readonly Friendship[] {
  const needle = search.trim().toLocaleLowerCase();
  if (needle === "") return friends;
  return friends.filter((friend) => friend.ownerDisplayName.toLocaleLowerCase().includes(needle));
}

/** "Select All": selects every entry, or clears the selection when every entry is selected already. */
export function toggledAll(selected: readonly string[], all: readonly string[]): readonly string[] {
  return allSelected(selected, all) ? [] : [...all];
}

export function allSelected(selected: readonly string[], all: readonly string[]): boolean {
  return all.length > 0 && all.every((entry) => selected.includes(entry));
}

export function toggledOne(selected: readonly string[], entry: string): readonly string[] {
  return selected.includes(entry) ? selected.filter((other) => other !== entry) : [...selected, entry];
}

/**
 * The selections that still name a League friend or an incoming request of the dashboard; the
 * same lists come back when nothing was dropped, so unchanged state stays unchanged.
 */
export function keptSelections(
  dashboard: SharingDashboard | null,
  leagueFriends: readonly string[],
  incoming: readonly string[],
): { leagueFriends: readonly string[]; incoming: readonly string[] } {
  const keys = new Set(dashboard?.leagueFriends.map((candidate) => candidate.accountKey));
  const ids = new Set(dashboard?.incomingRequests.map((request) => request.id));
  const keptKeys = leagueFriends.filter((key) => keys.has(key));
  const keptIds = incoming.filter((id) => ids.has(id));
  return {
    leagueFriends: keptKeys.length === leagueFriends.length ? leagueFriends : keptKeys,
    incoming: keptIds.length === incoming.length ? incoming : keptIds,
  };
}

/** The avatar's letters: the name's first two characters in upper case. */
export function avatarLetters(name: string): string {
  return Array.from(name).slice(0, 2).join("").toLocaleUpperCase();
}

const TIME_FORMAT = new Intl.DateTimeFormat(undefined, {
  month: "short",
  day: "numeric",
  hour: "numeric",
  minute: "2-digit",
});

/** A time as the Friends tab writes it (the system's locale), or null when there is none to read. */
export function friendTime(iso: string | null): string | null {
  if (iso === null) return null;
  const date = new Date(iso);
  return Number.isNaN(date.getTime()) ? null : TIME_FORMAT.format(date);
}
