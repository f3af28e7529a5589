import { describe, expect, it } from "vitest";
import { cloudTarget } from "./cloudTarget";

const project = {
  apiKey: "AIzaSyD-EXAMPLE-EXAMPLE-EXAMPLE-EXAMPL",
  authDomain: "dravolin-desktop.firebaseapp.com",
  projectId: "dravolin-desktop",
  storageBucket: "dravolin-desktop.firebasestorage.app",
  messagingSenderId: "123456789012",
  appId: "1:123456789012:web:abcdef",
};

describe("cloud target", () => {
  it("a local cloud address names the project and the three emulator ports", () => {
    expect(
      cloudTarget("http://127.0.0.1/?project=demo-dravolin&auth=9099&functions=5001&firestore=8080", project),
    ).toMatchObject({
      kind: "emulators",
      host: "127.0.0.1",
      authPort: 9099,
      functionsPort: 5001,
      firestorePort: 8080,
      config: { projectId: "demo-dravolin" },
    });
  });

  it.each([
    ["not a URL", "127.0.0.1:9099"],
    ["no project", "http://127.0.0.1/?auth=9099&functions=5001&firestore=8080"],
    ["a missing port", "http://127.0.0.1/?project=demo-dravolin&auth=9099&functions=5001"],
    [
      "a port out of range",
      "http://127.0.0.1/?project=demo-dravolin&auth=99999&functions=5001&firestore=8080",
    ],
    [
      "a port that is not a number",
      "http://127.0.0.1/?project=demo-dravolin&auth=x&functions=5001&firestore=8080",
    ],
    ["another scheme", "ftp://127.0.0.1/?project=demo-dravolin&auth=9099&functions=5001&firestore=8080"],
  ])("a local cloud address with %s is refused with its reason", (_, url) => {
    const target = cloudTarget(url, project);
    expect(target.kind).toBe("unusable");
    expect(target.kind === "unusable" && target.failure.message).toContain(url);
  });

  it("without a local cloud the project's web configuration is used", () => {
    expect(cloudTarget("", project)).toEqual({ kind: "project", config: project });
  });

  it("a deployment without an API key cannot reach a cloud, and says so", () => {
    const target = cloudTarget("", { ...project, apiKey: "" });
    expect(target).toMatchObject({ kind: "unusable", failure: { code: "cloud/not-configured" } });
  });
});
