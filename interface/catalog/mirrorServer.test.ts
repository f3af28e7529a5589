// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { mirrorFileFor, startMirrorServer, type RunningMirror } from "../../tools/catalog-server/server.mjs";
import { FIXTURE_MIRROR } from "./testing/mirrorFiles.mjs";

let mirror: RunningMirror;

beforeAll(async () => {
  mirror = await startMirrorServer({ root: `${FIXTURE_MIRROR}/ddragon`, port: 0 });
});
afterAll(() => mirror.close());

describe("catalog mirror server", () => {
  it.each([
    ["/api/versions.json", 200, "application/json; charset=utf-8"],
    ["/nothing/here.json", 404, "text/plain; charset=utf-8"],
    ["/api", 404, "text/plain; charset=utf-8"],
  ])("answers GET %s with %i and CORS headers", async (path, status, type) => {
    const response = await fetch(mirror.url + path);
    expect(response.status).toBe(status);
    expect(response.headers.get("content-type")).toBe(type);
    expect(response.headers.get("access-control-allow-origin")).toBe("*");
  });

  it("answers preflights, allowing the Authorization header", async () => {
    const response = await fetch(`${mirror.url}/api/versions.json`, {
      method: "OPTIONS",
      headers: { "Access-Control-Request-Method": "GET", "Access-Control-Request-Headers": "authorization" },
    });
    expect(response.status).toBe(204);
    expect(response.headers.get("access-control-allow-origin")).toBe("*");
    expect(response.headers.get("access-control-allow-headers")).toMatch(/Authorization/);
  });

  it("refuses other methods", async () => {
    const response = await fetch(`${mirror.url}/api/versions.json`, { method: "POST", body: "x" });
    expect(response.status).toBe(405);
    expect(response.headers.get("access-control-allow-origin")).toBe("*");
  });

  it.each([
    "/../cdragon/latest/plugins/rcp-fe-lol-collections/global/default/trans.json",
    "/..%2Fcdragon%2Flatest%2Fplugins%2Frcp-fe-lol-collections%2Fglobal%2Fdefault%2Ftrans.json",
    "/api/..%2F..%2FREADME.md",
    "/%2e%2e/README.md",
    "/api/..\\..\\README.md",
    "/%00",
    "/%E0%A4%A",
  ])("never serves files outside the mirror folder (%s)", async (path) => {
    expect(await mirrorFileFor(`${FIXTURE_MIRROR}/ddragon`, path)).toBeUndefined();
  });

  it("finds files with their size inside the folder", async () => {
    const found = await mirrorFileFor(FIXTURE_MIRROR, "/ddragon/api/versions.json");
    expect(found?.file).toMatch(/versions\.json$/);
    expect(found?.size).toBeGreaterThan(0);
  });
});
