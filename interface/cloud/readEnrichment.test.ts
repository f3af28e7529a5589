import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { storeFromStorage } from "../app/testing/storeFixture";
import type { AppStore } from "../app/appState";
import { failed, succeeded } from "./model/cloudFailure";
import { readEnrichmentOnce } from "./readEnrichment";
import { FakeGateway } from "./testing/fakeGateway";

let gateway: FakeGateway;
let app: AppStore;
let stop: () => void;

beforeEach(() => {
  localStorage.clear();
  gateway = new FakeGateway();
  app = storeFromStorage({ cloud: gateway });
});

afterEach(() => stop?.());

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("store list and lore index", () => {
  it("are read once, when the first cloud user arrives", async () => {
    gateway.documents["meta/storeSkinCatalog"] = succeeded({ skinIds: [1001, "x", 1002] });
    gateway.documents["meta/championLoreIndex"] = succeeded({
      tags: [{ id: "region:ionia", label: "Ionia", championIds: ["Ahri", " ", "Yasuo"] }],
    });
    stop = readEnrichmentOnce(app, gateway, () => true);
    expect(gateway.reads).toEqual([]);
    app.setState({ cloudUser: { uid: "a", isAnonymous: true } });
    app.setState({ cloudUser: { uid: "b", isAnonymous: true } });
    await settle();
    expect(gateway.reads).toEqual(["meta/storeSkinCatalog", "meta/championLoreIndex"]);
    expect([...app.getState().storeList!]).toEqual([1001, 1002]);
    expect(app.getState().loreIndex?.tags).toEqual([
      { id: "region:ionia", label: "Ionia", championIds: ["Ahri", "Yasuo"] },
    ]);
  });

  it("a failed or missing document leaves the value absent and says nothing", async () => {
    gateway.documents["meta/storeSkinCatalog"] = failed({ code: "permission-denied", message: "no" });
    app.setState({ cloudUser: { uid: "a", isAnonymous: true } });
    stop = readEnrichmentOnce(app, gateway, () => true);
    await settle();
    expect(app.getState()).toMatchObject({
      storeList: null,
      loreIndex: null,
      statusMessage: "Idle",
      toast: null,
    });
  });
});
