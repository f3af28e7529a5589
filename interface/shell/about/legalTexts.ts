import { LEGAL_NOTICE } from "../legalNotice";

/** The two legal texts the About tab opens in its dialog. */
export type LegalTextName = "privacy" | "terms";

export interface LegalText {
  /** Small heading above the title. */
  readonly heading: string;
  readonly title: string;
  /** Shown after the bold "Effective date:". */
  readonly effectiveDate: string;
  readonly paragraphs: readonly string[];
}

const EFFECTIVE_DATE = " May 2026";

const PRIVACY: LegalText = {
  heading: "Privacy Policy",
  title: "Dravolin Privacy Policy",
  effectiveDate: EFFECTIVE_DATE,
  paragraphs: [
    "What we collect and store: your Riot account's display identifiers (Riot ID, summoner id, player " +
      "id and profile icon), which skins and chromas you own, your champion mastery levels, information " +
      "from your League friends list used to find friends who also use Dravolin, your friend sharing " +
      "connections, records of accounts you have blocked, and basic app version and security records. " +
      "Builds you save stay on your own device.",
    "Why we use it: to sync your collection, to show your collection to the friends you have approved and " +
      "theirs to you, to produce the builder's results, to protect the service against abuse, and to " +
      "deliver updates and answer support requests.",
    "We do not sell or rent your data, and we do not use it for advertising. Donations are handled " +
      "outside the app by the donation service you choose to use; Dravolin never sees your payment details.",
    "Your collection is shared only according to the friend-access choices you make. Dravolin signs you in " +
      "to its cloud automatically with an anonymous account, used for the security of the service: it never " +
      "asks for your Riot password and does not use Google sign-in. Your data is processed by our cloud " +
      "provider's authentication, hosting, functions and document-database services.",
    "Removing a friend stops sharing between you. We may keep limited records where they are needed for " +
      "security, abuse prevention, troubleshooting or to comply with the law.",
    "Access to your data is limited to what the sharing features need: the people you connect with see " +
      "your synced collection, and nothing more is exposed to other users.",
  ],
};

const TERMS: LegalText = {
  heading: "Terms of Service",
  title: "Dravolin Terms of Service",
  effectiveDate: EFFECTIVE_DATE,
  paragraphs: [
    "Dravolin is an unofficial companion made by a fan. It is not endorsed by Riot Games, and it is meant " +
      "for personal, non-commercial use.",
    "By using Dravolin you allow it to sync, store and process your skin collection, chroma ownership, " +
      "champion mastery and the Riot account identifiers that go with them.",
    "Friend access is always mutual: when you and a friend are connected, each of you can see the other's " +
      "synced collection.",
    "Changes to who can see your collection may take some time to take effect after you remove a friend.",
    "If you are not comfortable sharing your collection this way, please do not use Dravolin. Loading your " +
      "collection is required before any friend features can be used.",
    "Use Dravolin lawfully. Do not try to exploit the app or its cloud back end, do not interfere with other " +
      "users, and do not use it in any way that breaks Riot Games' rules.",
    "We may limit, block or remove access to Dravolin for abuse or to keep the service secure.",
    "Dravolin is a beta and is provided without warranties of any kind. Its features and cloud services " +
      "may change or stop at any time.",
    "Donations are voluntary. They support the project and do not buy any special rights, features or " +
      "treatment.",
    LEGAL_NOTICE,
  ],
};

export const LEGAL_TEXTS: Readonly<Record<LegalTextName, LegalText>> = { privacy: PRIVACY, terms: TERMS };
