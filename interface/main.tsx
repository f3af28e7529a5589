import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
// The page's own style sheet comes first, so the features' sheets can refine it.
import "./assets/style.css";
import { APP_LAUNCH_STEPS, APP_PARTS } from "./app/appParts";
import { createAppStore } from "./app/createAppStore";
import { readStoredState } from "./app/storedState";
import { DravolinApp } from "./shell/view/DravolinApp";
import { ROOT_OPTIONS } from "./shell/view/rootOptions";

// Stored preferences and the account's record are read before anything is drawn, so the
// first frame already shows the user's own state.
const store = createAppStore(readStoredState());

const root = document.getElementById("root");
if (!root) throw new Error("The page has no #root element.");

createRoot(root, ROOT_OPTIONS).render(
  <StrictMode>
    <DravolinApp store={store} parts={APP_PARTS} launchSteps={APP_LAUNCH_STEPS} />
  </StrictMode>,
);
