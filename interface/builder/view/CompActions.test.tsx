import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { AppStoreProvider } from "../../shell/storeContext";
import { storeFromStorage } from "../../app/testing/storeFixture";
import { catalog, slotsWith } from "../model/testing/fixtureCatalog";
import { CompActions } from "./CompActions";

beforeEach(() => localStorage.clear());
afterEach(cleanup);

describe("Copy and Save", () => {
  it("say why they are off without a pick, and what they do once there is one", () => {
    const app = storeFromStorage();
    app.setState({ catalog, slots: slotsWith({ 0: { sourceId: "all" } }) });
    render(
      <AppStoreProvider store={app}>
        <CompActions />
      </AppStoreProvider>,
    );
    const copy = screen.getByRole("button", { name: "Copy selected picks" }) as HTMLButtonElement;
    const save = screen.getByRole("button", { name: "Save" }) as HTMLButtonElement;
    expect([copy.disabled, copy.title, copy.dataset.tooltip]).toEqual([
      true,
      "Select at least one skin before copying.",
      "Copy to Clipboard",
    ]);
    expect([save.disabled, save.title, save.dataset.tooltip]).toEqual([
      true,
      "Select at least one skin before saving.",
      "Save",
    ]);

    act(() => app.setState({ slots: slotsWith({ 0: { sourceId: "all", selectedSkinId: 103015 } }) }));
    expect([copy.disabled, copy.title]).toEqual([false, ""]);
    expect([save.disabled, save.title]).toEqual([false, "Save this builder."]);
  });
});
