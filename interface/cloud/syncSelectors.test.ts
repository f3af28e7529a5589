import { beforeEach, describe, expect, it } from "vitest";
import { catalog } from "../builder/model/testing/fixtureCatalog";
import type { AppState } from "../app/appState";
import { collectionOf, runningStatus, summonerOf } from "../shell/testing/fixtures";
import { storeFromStorage } from "../app/testing/storeFixture";
import { selectCollectionButton } from "./syncSelectors";

const client = summonerOf("client-puuid", { display_name: "Bo#NA1" });
const offline = { ...runningStatus(null), is_running: false, install_dir: null, message: "No lockfile." };

/** A state where every check passes: client signed in to the collection's account, cloud and catalog in. */
function ready(): Partial<AppState> {
  return {
    clientStatus: runningStatus(client),
    cloudUser: { uid: "u", isAnonymous: true },
    catalog,
    localCollection: collectionOf("client-puuid"),
    accountIdentity: "client-puuid",
    statusMessage: "Loaded local Dravolin state for Bo#NA1.",
  };
}

let state: () => AppState;
let patch: (fields: Partial<AppState>) => void;
beforeEach(() => {
  localStorage.clear();
  const app = storeFromStorage();
  app.setState(ready());
  state = () => app.getState();
  patch = (fields) => app.setState(fields);
});

describe("the collection button's tooltip: the first that applies", () => {
  it.each<[string, Partial<AppState>, string]>([
    ["no client status yet", { clientStatus: null, cloudUser: null }, "Checking League client"],
    ["client not running", { clientStatus: offline, cloudUser: null }, "No lockfile."],
    [
      "no cloud user yet",
      { clientStatus: runningStatus(null), cloudUser: null, connectionSettled: false },
      "Dravolin is connecting.",
    ],
    [
      "no cloud user after a failed sign-in",
      { clientStatus: runningStatus(null), cloudUser: null, connectionSettled: true },
      "Dravolin is offline and keeps trying to connect.",
    ],
    [
      "nobody signed in",
      { clientStatus: runningStatus(null) },
      "Sign in to the League client before loading a collection.",
    ],
    [
      "the client's account differs from the collection's",
      { localCollection: collectionOf("other-puuid") },
      "League is signed in as Bo#NA1. Load Collection to switch the local collection to this Riot account.",
    ],
    ["otherwise the status message", {}, "Loaded local Dravolin state for Bo#NA1."],
  ])("%s", (_, fields, tooltip) => {
    patch(fields);
    expect(selectCollectionButton(state()).tooltip).toBe(tooltip);
  });
});

describe("the collection button's label and state", () => {
  it.each<[string, Partial<AppState>, { text: string; enabled: boolean; attention: boolean }]>([
    ["collection of the client's account", {}, { text: "Sync Collection", enabled: true, attention: false }],
    [
      "no collection",
      { localCollection: null },
      { text: "Load Collection", enabled: true, attention: false },
    ],
    [
      "another account's collection",
      { localCollection: collectionOf("other-puuid") },
      { text: "Load Collection", enabled: true, attention: true },
    ],
    [
      "reading, label was Sync",
      { readingCollection: true },
      { text: "Syncing", enabled: false, attention: false },
    ],
    [
      "reading, label was Load",
      { readingCollection: true, localCollection: null },
      { text: "Loading", enabled: false, attention: false },
    ],
    ["no catalog", { catalog: null }, { text: "Sync Collection", enabled: false, attention: false }],
    ["no cloud user", { cloudUser: null }, { text: "Sync Collection", enabled: false, attention: false }],
    [
      "nobody signed in",
      { clientStatus: runningStatus(null) },
      { text: "Load Collection", enabled: false, attention: false },
    ],
  ])("%s", (_, fields, expected) => {
    patch(fields);
    expect(selectCollectionButton(state())).toMatchObject(expected);
  });
});
