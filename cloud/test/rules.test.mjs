import { readFile } from "node:fs/promises";
import { after, before, describe, it } from "node:test";
import { assertFails, assertSucceeds, initializeTestEnvironment } from "@firebase/rules-unit-testing";
import { collection, doc, getDoc, getDocs, setDoc, deleteDoc, setLogLevel } from "firebase/firestore";
import { localCloud } from "./support/localCloud.mjs";

setLogLevel("silent");
const cloud = localCloud();
let env;

before(async () => {
  env = await initializeTestEnvironment({
    projectId: cloud.projectId,
    firestore: {
      host: cloud.host,
      port: cloud.firestorePort,
      rules: await readFile(new URL("../firestore.rules", import.meta.url), "utf8"),
    },
  });
  await env.withSecurityRulesDisabled(async (context) => {
    const db = context.firestore();
    await setDoc(doc(db, "riotAccounts/rules-owned"), { ownerUid: "owner", shareId: "DQ-0000-0000-0001" });
    await setDoc(doc(db, "riotCollections/rules-owned"), { ownerUid: "owner", ownedSkinIds: [1001] });
    await setDoc(doc(db, "riotAccounts/rules-owned/claims/one"), { fromUid: "earlier", toUid: "owner" });
    await setDoc(doc(db, "shareRequests/rules-request"), { requesterUid: "owner", targetOwnerUid: "other" });
    await setDoc(doc(db, "friendships/rules-friendship"), { members: ["rules-owned", "rules-other"] });
    await setDoc(doc(db, "blocks/rules-block"), { blockerUid: "owner" });
    await setDoc(doc(db, "rateLimits/sync-caller:owner"), { count: 1 });
    await setDoc(doc(db, "meta/rulesProbe"), { skinIds: [1001] });
  });
});

after(() => env?.cleanup());

const owner = () => env.authenticatedContext("owner").firestore();
const stranger = () => env.authenticatedContext("stranger").firestore();
const nobody = () => env.unauthenticatedContext().firestore();

describe("reads", () => {
  const cases = [
    ["the owner reads its account", owner, "riotAccounts/rules-owned", true],
    ["the owner reads its collection", owner, "riotCollections/rules-owned", true],
    ["another user cannot read the account", stranger, "riotAccounts/rules-owned", false],
    ["another user cannot read the collection", stranger, "riotCollections/rules-owned", false],
    ["a signed-out client cannot read the account", nobody, "riotAccounts/rules-owned", false],
    ["a signed-in user cannot ask about a missing account", stranger, "riotAccounts/rules-missing", false],
    ["nor about a missing collection", stranger, "riotCollections/rules-missing", false],
    ["a signed-out client cannot ask about missing accounts", nobody, "riotAccounts/rules-missing", false],
    ["a signed-in user reads meta documents", stranger, "meta/rulesProbe", true],
    ["a signed-out client cannot read meta documents", nobody, "meta/rulesProbe", false],
    ["not even the owner reads the claim history", owner, "riotAccounts/rules-owned/claims/one", false],
    ["not even the requester reads a share request", owner, "shareRequests/rules-request", false],
    ["not even a member reads a friendship", owner, "friendships/rules-friendship", false],
    ["not even the blocker reads a block", owner, "blocks/rules-block", false],
    ["nobody reads rate-limit counters", owner, "rateLimits/sync-caller:owner", false],
  ];
  for (const [name, who, path, allowed] of cases) {
    it(name, async () => {
      const read = getDoc(doc(who(), path));
      await (allowed ? assertSucceeds(read) : assertFails(read));
    });
  }

  it("no one lists accounts or collections, not even their own", async () => {
    for (const path of ["riotAccounts", "riotCollections", "shareRequests", "friendships"]) {
      await assertFails(getDocs(collection(owner(), path)));
    }
  });
});

describe("writes", () => {
  const targets = [
    "riotAccounts/rules-owned",
    "riotAccounts/rules-new",
    "riotCollections/rules-owned",
    "riotAccounts/rules-owned/claims/two",
    "meta/storeSkinCatalog",
    "shareRequests/rules-request",
    "friendships/rules-friendship",
    "blocks/rules-block",
    "rateLimits/sync-caller:owner",
  ];
  for (const path of targets) {
    it(`clients cannot write or delete ${path}`, async () => {
      for (const who of [owner, stranger, nobody]) {
        await assertFails(setDoc(doc(who(), path), { ownerUid: "owner" }));
        await assertFails(deleteDoc(doc(who(), path)));
      }
    });
  }
});

