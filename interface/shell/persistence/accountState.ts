/** One account's collection as the interface holds it. */
export interface LocalCollection {
  readonly summonerId: number;
  readonly puuid: string | null;
  readonly gameName: string | null;
  readonly tagLine: string | null;
  readonly profileIconId: number | null;
  readonly displayName: string;
  /** ISO-8601 UTC with milliseconds. */
  readonly updatedAt: string;
  readonly ownedSkinIds: readonly number[];
  /** Skin id in decimal → owned chroma ids. Older records may lack it: read it as empty. */
  readonly ownedChromaIdsBySkinId?: Readonly<Record<string, readonly number[]>>;
  /** Champion key in decimal → mastery level. Older records may lack it: read it as empty. */
  readonly championMasteryLevels?: Readonly<Record<string, number>>;
}

/**
 * How a feature keeps its part of the per-account record (the builder: slots and saved
 * loadouts). The shell stores the record; the feature decides what its part looks like.
 */
export interface AccountRecordCodec<Part extends object> {
  /** The feature's part of an empty record. */
  empty(): Part;
  /** The feature's part of a stored record, from its fields as read; never fails. */
  decode(fields: Readonly<Record<string, unknown>>): Part;
}

/** What is stored per Riot account: the collection and the feature's part. */
export type RiotAccountState<Part extends object> = { readonly collection: LocalCollection | null } & Part;

export function emptyAccountState<Part extends object>(
  codec: AccountRecordCodec<Part>,
): RiotAccountState<Part> {
  return { collection: null, ...codec.empty() };
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/**
 * A stored collection is taken as it is; only something that is not a record at all (which
 * every view would trip over) counts as no collection.
 */
function normaliseCollection(stored: unknown): LocalCollection | null {
  return isRecord(stored) ? (stored as unknown as LocalCollection) : null;
}

/** A `RiotAccountState` as read from storage, made safe to use. */
export function normaliseAccountState<Part extends object>(
  stored: unknown,
  codec: AccountRecordCodec<Part>,
): RiotAccountState<Part> {
  const fields = isRecord(stored) ? stored : {};
  return { collection: normaliseCollection(fields.collection), ...codec.decode(fields) };
}
