// Anonymous players of the local cloud, each with its own web SDK app, as the interface has one.
import { createHash, randomUUID } from "node:crypto";
import { proofFor } from "./proofs.mjs";
import { initializeApp, deleteApp } from "firebase/app";
import { connectAuthEmulator, inMemoryPersistence, initializeAuth, signInAnonymously } from "firebase/auth";
import { connectFunctionsEmulator, getFunctions, httpsCallable } from "firebase/functions";
import { connectFirestoreEmulator, doc, getDoc, getFirestore, setLogLevel } from "firebase/firestore/lite";
import { localCloud } from "./localCloud.mjs";

export const APP_VERSION = "0.5.5";
// Refused reads are expected in these tests; the SDK would log each one.
setLogLevel("silent");
const apps = [];

/** A Riot account made up for one test: unique, so tests never see each other's data. */
export function riotAccount(name = "Player") {
  const puuid = randomUUID();
  return {
    summoner: {
      summoner_id: Math.floor(Math.random() * 1e9) + 1,
      puuid,
      display_name: `${name}#EUW`,
      game_name: name,
      tag_line: "EUW",
      profile_icon_id: 29,
    },
    key: accountKey(puuid),
  };
}

export function accountKey(identity) {
  return createHash("sha256").update(`riot:${String(identity).toLowerCase()}`).digest("hex");
}

export function friendCode(key) {
  const head = key.slice(0, 12).toUpperCase();
  return `DQ-${head.slice(0, 4)}-${head.slice(4, 8)}-${head.slice(8, 12)}`;
}

/** A web SDK app on the local cloud; signed in anonymously unless told otherwise. */
export async function player({ signedIn = true } = {}) {
  const cloud = localCloud();
  const app = initializeApp({ apiKey: "local-cloud-key", projectId: cloud.projectId, appId: "dravolin-tests" }, randomUUID());
  apps.push(app);
  const auth = initializeAuth(app, { persistence: inMemoryPersistence });
  connectAuthEmulator(auth, `http://${cloud.host}:${cloud.authPort}`, { disableWarnings: true });
  const functions = getFunctions(app);
  connectFunctionsEmulator(functions, cloud.host, cloud.functionsPort);
  const firestore = getFirestore(app);
  connectFirestoreEmulator(firestore, cloud.host, cloud.firestorePort);
  const user = signedIn ? (await signInAnonymously(auth)).user : null;
  const functionsUrl = (name) => `http://${cloud.host}:${cloud.functionsPort}/${cloud.projectId}/us-central1/${name}`;
  return {
    uid: user?.uid ?? null,
    /** Posts `body` to a callable exactly as given; resolves with the HTTP status and the parsed answer. */
    async post(name, body) {
      const headers = { "Content-Type": "application/json" };
      if (user) headers.Authorization = `Bearer ${await user.getIdToken()}`;
      const response = await fetch(functionsUrl(name), { method: "POST", headers, body });
      return { status: response.status, body: await response.json() };
    },
    /** Calls a function with appVersion added, as the interface does; resolves with its data. */
    async call(name, data = {}) {
      const result = await httpsCallable(functions, name)({ appVersion: APP_VERSION, ...data });
      return result.data;
    },
    /** Calls a function with exactly the data given. */
    async callRaw(name, data) {
      return (await httpsCallable(functions, name)(data)).data;
    },
    async read(path) {
      const snapshot = await getDoc(doc(firestore, path));
      return snapshot.exists() ? snapshot.data() : undefined;
    },
  };
}

/** Claims an account with a valid simulator token for its puuid (or the proof given). */
export function claim(who, account, ownershipProof = proofFor(account.summoner.puuid)) {
  return who.call("claimAccount", { summoner: account.summoner, ownershipProof });
}

/** Claims an account and uploads a small collection for it, as a new player's first sync does. */
export async function register(who, account, collection = {}) {
  await claim(who, account);
  return sync(who, account, collection);
}

/** Uploads a small collection for an account and returns the call's answer. */
export function sync(who, account, collection = {}) {
  return who.call("syncCollection", {
    summoner: account.summoner,
    ownedSkinIds: [1001, 1002],
    ownedChromaIdsBySkinId: { 1002: [1003] },
    championMasteryLevels: { 1: 7 },
    catalogVersion: "15.23.1",
    ...collection,
  });
}

/** The code and message a failed call carried, or ["resolved"] when it worked. */
export async function refusal(promise) {
  try {
    await promise;
    return ["resolved"];
  } catch (error) {
    // The web SDK adds the HTTP status (" [403]") to the server's message.
    return [error.code ?? String(error), String(error.message).replace(/ \[\d+\]$/, "")];
  }
}

/** The code a failed call carried ("functions/permission-denied"), or "resolved" when it worked. */
export async function outcome(promise) {
  try {
    await promise;
    return "resolved";
  } catch (error) {
    return error.code ?? String(error);
  }
}

export async function closePlayers() {
  await Promise.all(apps.splice(0).map((app) => deleteApp(app)));
}
