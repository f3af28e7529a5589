import { describe, expect, it } from "vitest";
import { LEGAL_NOTICE, SHORT_LEGAL_NOTICE } from "./legalNotice";

describe("the legal notice", () => {
  it("drops only the first sentence for the short form and keeps the quoted policy name", () => {
    expect(SHORT_LEGAL_NOTICE).toBe(
      'Dravolin was created under Riot Games\' "Legal Jibber Jabber" policy using assets owned by Riot Games. Riot Games, and all associated properties are trademarks or registered trademarks of Riot Games, Inc',
    );
    expect(LEGAL_NOTICE.endsWith(SHORT_LEGAL_NOTICE)).toBe(true);
    expect(LEGAL_NOTICE.endsWith(".")).toBe(false);
  });
});
