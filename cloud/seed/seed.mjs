#!/usr/bin/env node
// Writes the reference documents every signed-in user reads: meta/storeSkinCatalog (the skins on
// sale) and meta/championLoreIndex (regions, species and factions behind the Lore filter), from
// the data files beside this script.
//
// Local cloud: scripts/cloud runs it at every start (FIRESTORE_EMULATOR_HOST set).
// Real project: GOOGLE_APPLICATION_CREDENTIALS=<service account key> GCLOUD_PROJECT=<project id>
//               node cloud/seed/seed.mjs
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { initializeApp } from "firebase-admin/app";
import { FieldValue, getFirestore } from "firebase-admin/firestore";
import { loreIndexDocument } from "./loreIndex.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const readJson = async (name) => JSON.parse(await readFile(path.join(here, name), "utf8"));

const projectId = process.env.GCLOUD_PROJECT ?? process.env.GOOGLE_CLOUD_PROJECT;
if (!projectId) {
  console.error("seed: set GCLOUD_PROJECT to the Firebase project id");
  process.exit(2);
}
initializeApp({ projectId });
const db = getFirestore();

const store = await readJson("store-skin-catalog.json");
const lore = loreIndexDocument(await readJson("champion-lore.json"));
await db.doc("meta/storeSkinCatalog").set({ ...store, updatedAt: FieldValue.serverTimestamp() });
await db.doc("meta/championLoreIndex").set({ ...lore, updatedAt: FieldValue.serverTimestamp() });
console.error(`seed: ${store.skinIds.length} store skins, ${lore.tags.length} lore tags written to ${projectId}`);
