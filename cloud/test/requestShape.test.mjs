// Bodies that the callable decoder mishandles (it assigns "__proto__" as a prototype, recurses into
// any depth, passes lone surrogates on) are refused as invalid-argument, naming what is wrong.
import assert from "node:assert/strict";
import { after, describe, it } from "node:test";
import { closePlayers, player, riotAccount } from "./support/players.mjs";

after(closePlayers);

const summoner = JSON.stringify(riotAccount().summoner);
const sync = (extra = "", summonerText = summoner) =>
  `{"data":{"appVersion":"0.5.5","summoner":${summonerText},"ownedSkinIds":[1],"ownedChromaIdsBySkinId":{},"championMasteryLevels":{},"catalogVersion":"15.1.1"${extra}}}`;

const cases = [
  ["a lone surrogate in a text", "syncCollection", sync(',"catalogVersion":"\\ud800"'), /Unicode/],
  ["a lone surrogate in a field name", "syncCollection", sync(',"\\udc00":1'), /Unicode/],
  ["arrays nested 3,000 deep", "syncCollection", sync(`,"ownedSkinIds":${"[".repeat(3000)}${"]".repeat(3000)}`), /nested/],
  ["a __proto__ key", "syncCollection", sync("", summoner.replace("{", '{"__proto__":{"x":1},')), /__proto__/],
  ["a constructor key", "loadSharingDashboard", `{"data":{"appVersion":"0.5.5","viewerRiotAccountId":"${"a".repeat(64)}","constructor":1}}`, /constructor/],
  ["an unknown field", "syncCollection", sync(',"ownerUid":"me"'), /Unknown field ownerUid/],
  ["an unknown summoner field", "claimAccount", `{"data":{"appVersion":"0.5.5","summoner":${summoner.replace("{", '{"key":"x",')},"ownershipProof":"x"}}`, /Unknown field summoner\.key/],
  // The callable framework itself refuses this one, before the function runs.
  ["a field beside data", "loadVisibleCollections", `{"data":{"appVersion":"0.5.5","viewerRiotAccountId":"${"a".repeat(64)}"},"extra":1}`, /Unknown field extra|Bad Request/],
];

describe("raw request bodies", () => {
  for (const [name, fn, body, message] of cases) {
    it(`refuses ${name} with invalid-argument`, async () => {
      const session = await player();
      const answer = await session.post(fn, body);
      assert.equal(answer.status, 400, JSON.stringify(answer.body));
      assert.equal(answer.body.error.status, "INVALID_ARGUMENT");
      assert.match(answer.body.error.message, message);
    });
  }

  it("serves a well-formed body", async () => {
    const session = await player();
    const answer = await session.post("loadVisibleCollections", `{"data":{"appVersion":"0.5.5","viewerRiotAccountId":"${"a".repeat(64)}"}}`);
    assert.equal(answer.body.error.status, "PERMISSION_DENIED");
  });
});
