import type { FirebaseWebConfig } from "../../shell/deployment";
import type { CloudFailure } from "./cloudFailure";

/** Where the gateway connects: the hosted project, or the local cloud's emulators. */
export type CloudTarget =
  | { readonly kind: "project"; readonly config: FirebaseWebConfig }
  | {
      readonly kind: "emulators";
      readonly config: FirebaseWebConfig;
      readonly host: string;
      readonly authPort: number;
      readonly functionsPort: number;
      readonly firestorePort: number;
    }
  | { readonly kind: "unusable"; readonly failure: CloudFailure };

/** The emulators accept any key without a colon; the SDK only insists that there is one. */
const LOCAL_API_KEY = "local-cloud";

function unusable(message: string): CloudTarget {
  return { kind: "unusable", failure: { code: "cloud/not-configured", message } };
}

function port(url: URL, name: string): number | undefined {
  const text = url.searchParams.get(name) ?? "";
  const value = Number(text);
  return /^\d{1,5}$/.test(text) && value >= 1 && value <= 65535 ? value : undefined;
}

/**
 * The target for the deployment settings. A local cloud address reads
 * `http://127.0.0.1/?project=<demo id>&auth=<port>&functions=<port>&firestore=<port>`
 * (scripts/cloud prints it as DRAVOLIN_CLOUD_URL); without one the project's web configuration
 * is used, which a deployment must fill in.
 */
export function cloudTarget(cloudUrl: string, config: Partial<FirebaseWebConfig> | undefined): CloudTarget {
  if (cloudUrl !== "") {
    let url: URL;
    try {
      url = new URL(cloudUrl);
    } catch {
      return unusable(`The local cloud address ${cloudUrl} is not a URL.`);
    }
    const projectId = url.searchParams.get("project") ?? "";
    const [authPort, functionsPort, firestorePort] = ["auth", "functions", "firestore"].map((name) =>
      port(url, name),
    );
    if (url.protocol !== "http:" || projectId === "" || !authPort || !functionsPort || !firestorePort) {
      return unusable(
        `The local cloud address ${cloudUrl} does not name a project and the auth, functions and firestore ports.`,
      );
    }
    return {
      kind: "emulators",
      config: {
        apiKey: LOCAL_API_KEY,
        authDomain: "",
        projectId,
        storageBucket: "",
        messagingSenderId: "",
        appId: "",
      },
      host: url.hostname,
      authPort,
      functionsPort,
      firestorePort,
    };
  }
  const apiKey = config?.apiKey ?? "";
  const projectId = config?.projectId ?? "";
  if (apiKey === "" || projectId === "") {
    return unusable("This build has no cloud project configured (config/deployment.json, firebase).");
  }
  return {
    kind: "project",
    config: {
      apiKey,
      authDomain: config?.authDomain ?? "",
      projectId,
      storageBucket: config?.storageBucket ?? "",
      messagingSenderId: config?.messagingSenderId ?? "",
      appId: config?.appId ?? "",
    },
  };
}
