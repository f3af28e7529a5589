/*
 * The interface's cloud module against the local cloud (the real functions, rules and seed
 * documents on the Firebase emulators), through the official web SDK. scripts/test starts one
 * local cloud per run and sets DRAVOLIN_CLOUD_URL; without it this file is skipped.
 */
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { Catalog } from "../catalog/catalogTypes";
import type { CollectionSnapshot } from "../shell/hostRecords";
import { summonerOf } from "../shell/testing/fixtures";
import { storeFromStorage } from "../app/testing/storeFixture";
import type { AppStore } from "../app/appState";
import type { CloudGateway } from "./cloudGateway";
import { cloudTarget } from "./model/cloudTarget";
import { createFirebaseGateway } from "./firebaseGateway";
import { accountKeyOf } from "./model/accountKey";
import { readEnrichmentOnce } from "./readEnrichment";
import { simulatorProof } from "./testing/simulatorProof";
import { runningStatus } from "../shell/testing/fixtures";

const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";
const puuid = `it-${crypto.randomUUID()}`;
const snapshot: CollectionSnapshot = {
  summoner: summonerOf(puuid, { display_name: "Integration#EUW" }),
  owned_skin_ids: [103001, 103002],
  owned_chroma_ids_by_skin_id: { "103002": [103010] },
  champion_mastery_levels: { "103": 7 },
};

let gateway: CloudGateway;
let app: AppStore;
const stops: Array<() => void> = [];

describe.skipIf(cloudUrl === "")("the cloud module on the local cloud", () => {
  beforeAll(() => {
    localStorage.clear();
    vi.spyOn(console, "error").mockImplementation(() => {});
    gateway = createFirebaseGateway(cloudTarget(cloudUrl, undefined));
    app = storeFromStorage({ cloud: gateway, proof: () => simulatorProof(puuid) });
    app.setState({
      catalog: { version: "15.23.1" } as Catalog,
      clientStatus: runningStatus(snapshot.summoner),
    });
  });
  afterAll(() => stops.forEach((stop) => stop()));

  it("signs in anonymously and reads the seeded store list and lore index", async () => {
    stops.push(
      app.getState().followCloudSignIn(),
      readEnrichmentOnce(app, gateway, () => true),
    );
    await vi.waitFor(() => expect(app.getState().cloudUser?.isAnonymous).toBe(true), { timeout: 30_000 });
    await vi.waitFor(() => expect([app.getState().storeList, app.getState().loreIndex]).not.toContain(null), {
      timeout: 30_000,
    });
    expect(app.getState().connectionSettled).toBe(true);
    expect(app.getState().storeList?.size).toBeGreaterThan(1000);
    expect(app.getState().loreIndex?.tags.find((tag) => tag.id === "region:ionia")?.championIds).toContain(
      "Ahri",
    );
  });

  it("uploads a collection, claiming the account with the client's proof first, which the owner can then read back", async () => {
    await app.getState().uploadCollection(snapshot, "Updated 2 skins");
    expect(app.getState()).toMatchObject({
      syncCounter: 1,
      lastSyncError: null,
      statusMessage: "Updated 2 skins. Synced Integration#EUW.",
    });
    const key = await accountKeyOf(puuid);
    const stored = await gateway.readDocument(`riotCollections/${key}`);
    expect(stored).toMatchObject({
      ok: true,
      value: { ownerUid: app.getState().cloudUser?.uid, ownedSkinIds: [103001, 103002] },
    });
    // The database's timestamp arrives as ISO text.
    expect(stored.ok && stored.value?.syncedAt).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  }, 60_000);

  it("reports a refused call with the service's code", async () => {
    const refused = await gateway.call("loadVisibleCollections", { viewerRiotAccountId: "not a key" });
    expect(refused).toMatchObject({ ok: false, failure: { code: "functions/invalid-argument" } });
    // An account this session has not claimed: the one "claim needed" refusal.
    const foreign = await gateway.call("loadVisibleCollections", {
      viewerRiotAccountId: await accountKeyOf("someone-else"),
    });
    expect(foreign).toMatchObject({ ok: false, failure: { code: "functions/permission-denied" } });
  }, 60_000);
});
