import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it } from "vitest";
import { storeFromStorage } from "../../app/testing/storeFixture";
import { SettingsView } from "../../shell/settings/SettingsView";
import { AppStoreProvider } from "../../shell/storeContext";
import { collectionOf } from "../../shell/testing/fixtures";
import { ShellPartsProvider } from "../../shell/view/shellParts";
import { IncludeBaseSetting } from "./IncludeBaseSetting";

const A = "aaaaaaaa-0000-0000-0000-000000000001";

/** Every stored key and its text. */
function storage(): Record<string, string | null> {
  const entries: Record<string, string | null> = {};
  for (let i = 0; i < localStorage.length; i += 1) {
    const key = localStorage.key(i)!;
    entries[key] = localStorage.getItem(key);
  }
  return entries;
}

const checkbox = (name: string) => screen.getByRole("checkbox", { name }) as HTMLInputElement;

beforeEach(() => localStorage.clear());
afterEach(cleanup);

it("Include Base in Settings switches the Build tab's base skins and is never stored", () => {
  // With an account in use, so its stored record is written on changes too.
  const app = storeFromStorage();
  app.setState({ accountIdentity: A, localCollection: collectionOf(A) });
  app.getState().setPreference("showMastery", false);
  render(
    <AppStoreProvider store={app}>
      <ShellPartsProvider
        parts={{ headerItems: [], banners: [], settingsItems: [IncludeBaseSetting], tabs: {} }}
      >
        <SettingsView />
      </ShellPartsProvider>
    </AppStoreProvider>,
  );
  const before = storage();
  expect(Object.keys(before)).toEqual(
    expect.arrayContaining(["dravolin:show-mastery:v1", `dravolin:riot-account-state:v1:${A}`]),
  );
  // After the language menu, before the Dravolin Rating.
  const boxes = screen.getAllByRole("checkbox").map((box) => box.getAttribute("id"));
  expect(boxes.indexOf(checkbox("Include Base").id)).toBe(0);
  expect(checkbox("Include Base").checked).toBe(false);
  fireEvent.click(checkbox("Include Base"));
  expect(app.getState().filters.excludeBase).toBe(false);
  expect(checkbox("Include Base").checked).toBe(true);
  expect(storage()).toEqual(before);

  // Reset Filters (and so an account switch or a restart) unticks it again.
  act(() => app.getState().resetFilters());
  expect(checkbox("Include Base").checked).toBe(false);
});
