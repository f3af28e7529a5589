import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./assets/style.css";
import logoUrl from "./assets/logo.svg";

function App() {
  return (
    <main className="boot">
      <img src={logoUrl} alt="Dravolin" width={168} height={40} />
    </main>
  );
}

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
