import { LEGAL_NOTICE } from "../legalNotice";

export function Footer() {
  return (
    <footer className="app-footer">
      <p>{LEGAL_NOTICE}</p>
    </footer>
  );
}
