import { useShellStore } from "../storeContext";
import { LegalDialog } from "./LegalDialog";
import { MAKERS_NOTE } from "./makersNote";
import "./about.css";

/** The maker's note, the legal texts and the way to the donation page. */
export function AboutView() {
  const legalDialog = useShellStore((state) => state.legalDialog);
  const openLegal = useShellStore((state) => state.openLegalDialog);
  const closeLegal = useShellStore((state) => state.closeLegalDialog);
  const openDonationPage = useShellStore((state) => state.openDonationPage);
  return (
    <div className="about-panel">
      <div className="about-note">
        {MAKERS_NOTE.map((paragraph) => (
          <p key={paragraph}>{paragraph}</p>
        ))}
      </div>
      <div className="about-links">
        <button type="button" className="link-button" onClick={() => openLegal("privacy")}>
          Privacy Policy
        </button>
        <button type="button" className="button button--primary" onClick={() => void openDonationPage()}>
          Buy Me a Coffee ❤️
        </button>
        <button type="button" className="link-button" onClick={() => openLegal("terms")}>
          Terms of Service
        </button>
      </div>
      {legalDialog && <LegalDialog key={legalDialog} text={legalDialog} onClose={closeLegal} />}
    </div>
  );
}
