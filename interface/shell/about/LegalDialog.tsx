import { ModalDialog } from "../view/ModalDialog";
import { LEGAL_TEXTS, type LegalTextName } from "./legalTexts";

/** One of the legal texts; closed by its button, Escape or a click outside it. */
export function LegalDialog({ text, onClose }: { text: LegalTextName; onClose(): void }) {
  const { heading, title, effectiveDate, paragraphs } = LEGAL_TEXTS[text];
  return (
    <ModalDialog className="legal-dialog" labelledBy="legal-dialog-title" onClose={onClose}>
      <p className="eyebrow">{heading}</p>
      <h2 id="legal-dialog-title">{title}</h2>
      <div className="legal-text">
        <p>
          <strong>Effective date:</strong>
          {effectiveDate}
        </p>
        {paragraphs.map((paragraph) => (
          <p key={paragraph}>{paragraph}</p>
        ))}
      </div>
      <div className="modal-actions">
        <button type="button" className="button button--primary" onClick={onClose}>
          Close
        </button>
      </div>
    </ModalDialog>
  );
}
