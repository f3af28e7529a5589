/** What decides whether a collection read starts by itself when an account shows up in the client. */
export interface AutomaticReadInput {
  /** The client's account identity, "" when none. */
  readonly clientIdentity: string;
  /** The identity an automatic read was last started for, "" for none. */
  readonly lastAutomatic: string;
  /** "Auto sync on launch". */
  readonly enabled: boolean;
  /** The local collection exists and belongs to the client's account. */
  readonly collectionReady: boolean;
  readonly cloudUser: boolean;
  readonly catalog: boolean;
  /** A read or an upload is under way. */
  readonly busy: boolean;
}

export interface AutomaticReadDecision {
  readonly lastAutomatic: string;
  readonly start: boolean;
}

/**
 * One automatic read each time an account appears in the client, and only for an account whose
 * collection was loaded before; the account must leave the client before it gets another.
 */
export function automaticRead(input: AutomaticReadInput): AutomaticReadDecision {
  if (input.clientIdentity === "") return { lastAutomatic: "", start: false };
  const start =
    input.enabled &&
    input.collectionReady &&
    input.cloudUser &&
    input.catalog &&
    !input.busy &&
    input.clientIdentity !== input.lastAutomatic;
  return { lastAutomatic: start ? input.clientIdentity : input.lastAutomatic, start };
}
