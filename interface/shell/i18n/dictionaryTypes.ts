/** Every label the interface shows in the user's language, by section. */
export interface Dictionary {
  readonly tabs: {
    readonly builder: string;
    readonly access: string;
    readonly saved: string;
    readonly data: string;
    readonly about: string;
    readonly settings: string;
  };
  readonly common: {
    readonly accept: string;
    readonly block: string;
    readonly cancel: string;
    readonly copy: string;
    readonly decline: string;
    readonly delete: string;
    readonly load: string;
    readonly remove: string;
    readonly save: string;
    readonly send: string;
    readonly unblock: string;
  };
  readonly filters: {
    readonly anyLane: string;
    readonly anyLevel: string;
    readonly champion: string;
    readonly chroma: string;
    readonly includeBase: string;
    readonly laneFit: string;
    readonly lockLanes: string;
    readonly lore: string;
    readonly masteryLevel: string;
    readonly role: string;
    readonly search: string;
    /** The button that shows the filter fields where a short window folds them away. */
    readonly showFilters: string;
    readonly requireFit: string;
    readonly skinRarity: string;
    readonly dravolinisticOnly: string;
    readonly skinLine: string;
    readonly withinReach: string;
  };
  readonly placeholders: {
    readonly addChroma: string;
    readonly addLoreTag: string;
    readonly addSkinLine: string;
    readonly searchSkins: string;
    readonly typeOrSelect: string;
  };
  readonly builder: {
    readonly assignPlayer: string;
    /** The button that fills the comp of the highest Dravolin Rating. */
    readonly bestComp: string;
    readonly noSourceSelected: string;
    readonly random: string;
    readonly withinReachSuffix: string;
  };
  readonly settings: {
    readonly autoSync: string;
    readonly found: string;
    readonly hideLegacyFromRandom: string;
    readonly hideLegacyFromRandomDescription: string;
    readonly language: string;
    readonly leagueChecking: string;
    readonly leagueFound: string;
    readonly leagueMissing: string;
    readonly manualLeagueLocation: string;
    readonly missing: string;
    readonly scanForLocation: string;
    readonly scanning: string;
    readonly showMastery: string;
    readonly showMasteryDescription: string;
    readonly theme: string;
  };
  readonly access: {
    readonly addFriend: string;
    readonly addFriendDescription: string;
    readonly blockedAccounts: string;
    readonly friendCode: string;
    readonly friendCodeDescription: string;
    readonly friends: string;
    readonly incomingRequests: string;
    readonly leagueFriends: string;
    readonly leagueFriendsDescription: string;
    readonly noBlockedAccounts: string;
    readonly noFriends: string;
    readonly noFriendsDescription: string;
    readonly noLeagueFriends: string;
    readonly noLeagueFriendsDescription: string;
    readonly noOutgoingRequests: string;
    readonly noPendingRequests: string;
    readonly outgoingRequests: string;
    readonly pendingApproval: string;
    readonly refreshFriends: string;
    readonly searchFriends: string;
  };
}

export type Section = keyof Dictionary;

export type LabelKey<S extends Section> = keyof Dictionary[S] & string;

/** Labels that read in English whatever the language (no translation file carries them). */
export const ENGLISH_ONLY = {
  filters: ["laneFit", "lore", "requireFit", "skinRarity"],
  placeholders: ["addLoreTag"],
  settings: [
    "hideLegacyFromRandom",
    "hideLegacyFromRandomDescription",
    "showMastery",
    "showMasteryDescription",
  ],
  access: ["friendCodeDescription"],
} as const satisfies { readonly [S in Section]?: readonly LabelKey<S>[] };

export type EnglishOnlyKey<S extends Section> = S extends keyof typeof ENGLISH_ONLY
  ? (typeof ENGLISH_ONLY)[S][number]
  : never;

/**
 * What one translation supplies: every label except the English-only ones. Declaring a
 * translation with this type makes the compiler reject a missing label as well as a
 * translated English-only one.
 */
export type Translation = {
  readonly [S in Section]: Omit<Dictionary[S], EnglishOnlyKey<S>>;
};

/** Any set of labels a lookup may be handed: a full dictionary, a translation, or part of one. */
export type PartialDictionary = {
  readonly [S in Section]?: Partial<Dictionary[S]>;
};
