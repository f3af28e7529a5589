import { initializeApp } from "firebase/app";
import {
  browserLocalPersistence,
  browserSessionPersistence,
  connectAuthEmulator,
  indexedDBLocalPersistence,
  initializeAuth,
  onAuthStateChanged,
  signInAnonymously,
  signOut,
  type User,
} from "firebase/auth";
import { connectFunctionsEmulator, getFunctions, httpsCallable } from "firebase/functions";
import { Timestamp, connectFirestoreEmulator, doc, getDoc, getFirestore } from "firebase/firestore/lite";
import { failed, failureFrom, succeeded, type CloudResult } from "./model/cloudFailure";
import type {
  CloudDocument,
  CloudFunctionBody,
  CloudFunctionResponse,
  CloudGateway,
  CloudUser,
} from "./cloudGateway";
import type { CloudTarget } from "./model/cloudTarget";
import { version } from "../package.json";

/** The app version every call carries: the package's, which the host build checks against its own. */
export const APP_VERSION = version;

function cloudUser(user: User | null): CloudUser | null {
  return user ? { uid: user.uid, isAnonymous: user.isAnonymous } : null;
}

/** Timestamps become ISO-8601 text, so nothing past the gateway sees SDK types. */
function plain(value: unknown): unknown {
  if (value instanceof Timestamp) return value.toDate().toISOString();
  if (Array.isArray(value)) return value.map(plain);
  if (typeof value === "object" && value !== null) {
    return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, plain(item)]));
  }
  return value;
}

async function attempt<T>(work: () => Promise<T>): Promise<CloudResult<T>> {
  try {
    return succeeded(await work());
  } catch (error) {
    return failed(failureFrom(error));
  }
}

/** A gateway that cannot reach any cloud and says why on every call. */
function unusableGateway(target: Extract<CloudTarget, { kind: "unusable" }>): CloudGateway {
  return {
    onUserChanged(listener) {
      queueMicrotask(() => listener(null));
      return () => {};
    },
    signInAnonymously: async () => failed(target.failure),
    signOut: async () => succeeded(undefined),
    call: async () => failed(target.failure),
    readDocument: async () => failed(target.failure),
  };
}

/**
 * The gateway over the official Firebase web SDK. The sign-in persists in the web view's indexed
 * database, else its local storage, else the window's session storage. Firestore is used in its
 * lite form: single document reads over plain HTTPS, no streaming channel.
 */
export function createFirebaseGateway(target: CloudTarget, appName = "dravolin"): CloudGateway {
  if (target.kind === "unusable") return unusableGateway(target);
  // The app has one gateway; a test that plays two users gives each its own app (and sign-in).
  const app = initializeApp(target.config, appName);
  const auth = initializeAuth(app, {
    persistence: [indexedDBLocalPersistence, browserLocalPersistence, browserSessionPersistence],
  });
  const functions = getFunctions(app);
  const firestore = getFirestore(app);
  if (target.kind === "emulators") {
    connectAuthEmulator(auth, `http://${target.host}:${target.authPort}`, { disableWarnings: true });
    connectFunctionsEmulator(functions, target.host, target.functionsPort);
    connectFirestoreEmulator(firestore, target.host, target.firestorePort);
  }
  return {
    onUserChanged: (listener) => onAuthStateChanged(auth, (user) => listener(cloudUser(user))),
    signInAnonymously: () => attempt(async () => cloudUser((await signInAnonymously(auth)).user)!),
    signOut: () => attempt(() => signOut(auth)),
    call: (name, data) =>
      attempt(async () => {
        const callable = httpsCallable<CloudFunctionBody<typeof name>, CloudFunctionResponse<typeof name>>(
          functions,
          name,
        );
        return (await callable({ ...data, appVersion: APP_VERSION })).data;
      }),
    readDocument: (path) =>
      attempt(async () => {
        const snapshot = await getDoc(doc(firestore, path));
        return snapshot.exists() ? (plain(snapshot.data()) as CloudDocument) : null;
      }),
  };
}
