// The admin SDK on the local cloud's Firestore, for checking what clients may not read.
import { getApps, initializeApp } from "firebase-admin/app";
import { getFirestore } from "firebase-admin/firestore";
import { localCloud } from "./localCloud.mjs";

export function adminDb() {
  const cloud = localCloud();
  process.env.FIRESTORE_EMULATOR_HOST = `${cloud.host}:${cloud.firestorePort}`;
  if (getApps().length === 0) initializeApp({ projectId: cloud.projectId });
  return getFirestore();
}
