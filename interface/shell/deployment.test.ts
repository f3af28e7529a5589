import { describe, expect, it } from "vitest";
import defaults from "../../config/deployment.json";
import { resolveDeployment } from "./deployment";

describe("resolveDeployment", () => {
  it("uses the committed defaults without a host", () => {
    expect(resolveDeployment(undefined)).toEqual({
      ddragonUrl: defaults.ddragonUrl,
      cdragonUrl: defaults.cdragonUrl,
      cloudUrl: defaults.cloudUrl,
      updateUrl: defaults.updateUrl,
      donationUrl: defaults.donationUrl,
      firebase: defaults.firebase,
    });
  });

  it("takes the host's non-empty texts and drops trailing slashes", () => {
    const resolved = resolveDeployment({
      ddragonUrl: "http://127.0.0.1:9000/ddragon/",
      cdragonUrl: "",
      cloudUrl: 42,
    });
    expect(resolved.ddragonUrl).toBe("http://127.0.0.1:9000/ddragon");
    expect(resolved.cdragonUrl).toBe(defaults.cdragonUrl);
    expect(resolved.cloudUrl).toBe(defaults.cloudUrl);
  });
});
