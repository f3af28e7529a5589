import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./assets/style.css";
import { createAppStore, readStoredState } from "./shell/store";
import { DravolinApp } from "./shell/view/DravolinApp";
import { ROOT_OPTIONS } from "./shell/view/rootOptions";

// Stored preferences and the account's record are read before anything is drawn, so the
// first frame already shows the user's own state.
const store = createAppStore(readStoredState());

const root = document.getElementById("root");
if (!root) throw new Error("The page has no #root element.");

createRoot(root, ROOT_OPTIONS).render(
  <StrictMode>
    <DravolinApp store={store} />
  </StrictMode>,
);
