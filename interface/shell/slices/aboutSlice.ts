import type { LegalTextName } from "../about/legalTexts";
import { deployment } from "../host";
import { openWebPage } from "../opener";
import type { ShellSlice } from "../shellState";

/** The About tab's legal dialog and its link out to the donation page. */
export interface AboutSlice {
  /** Which legal text the dialog shows, or null while it is closed. */
  readonly legalDialog: LegalTextName | null;
  openLegalDialog(text: LegalTextName): void;
  closeLegalDialog(): void;
  /** Opens the maker's donation page in the user's browser. */
  openDonationPage(): Promise<void>;
}

export const createAboutSlice: ShellSlice<AboutSlice> = (set) => ({
  legalDialog: null,
  openLegalDialog: (text) => set({ legalDialog: text }),
  closeLegalDialog: () => set({ legalDialog: null }),
  openDonationPage: async () => {
    await openWebPage(deployment().donationUrl);
  },
});
