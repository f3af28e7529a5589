import { builderRecordCodec, type BuilderRecord } from "../builder/accountRecordCodec";
import { loadStartupAccount, type AccountInUse } from "../shell/persistence/accountRecords";
import { readPreferences, type Preferences } from "../shell/persistence/preferences";

/** What the store starts from, read from storage before the first drawing. */
export interface StoredState {
  readonly preferences: Preferences;
  readonly account: AccountInUse<BuilderRecord>;
}

export function readStoredState(): StoredState {
  return { preferences: readPreferences(), account: loadStartupAccount(builderRecordCodec) };
}
