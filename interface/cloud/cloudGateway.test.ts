import { describe, expectTypeOf, it } from "vitest";
import type { CloudFunctionResponse, CloudGateway } from "./cloudGateway";
import type { CloudResult } from "./model/cloudFailure";
import { FakeGateway } from "./testing/fakeGateway";

/*
 * The gateway calls functions through the functions' own contracts: a call that names a function,
 * a field or a type the functions do not take fails to compile. The type checker runs this file;
 * the `@ts-expect-error` lines turn into errors themselves when the gateway stops catching them.
 */
describe("the gateway's calls", () => {
  it("take only what a function's contract names, and answer its response type", async () => {
    const gateway: CloudGateway = new FakeGateway();
    const refused = [
      // @ts-expect-error a function the cloud does not have
      gateway.call("loadEverything", {}),
      // @ts-expect-error a field the function does not take
      gateway.call("loadVisibleCollections", { viewerRiotAccountId: "k", viewer: "k" }),
      // @ts-expect-error a field the function needs is missing
      gateway.call("removeFriend", { currentRiotAccountId: "k" }),
      // @ts-expect-error a field of the wrong type
      gateway.call("unblockAccount", { blockerRiotAccountId: "k", blockedRiotAccountId: 7 }),
    ];
    await Promise.all(refused);
    expectTypeOf(gateway.call("loadVisibleCollections", { viewerRiotAccountId: "k" })).resolves.toEqualTypeOf<
      CloudResult<CloudFunctionResponse<"loadVisibleCollections">>
    >();
  });
});
