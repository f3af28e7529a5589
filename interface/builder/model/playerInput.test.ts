import { describe, expect, it } from "vitest";
import {
  playerFieldChange,
  playerFieldCommit,
  playerFieldFocus,
  playerLabel,
  resolvePlayerText,
} from "./playerInput";
import { buildPlayers } from "./players";

const players = buildPlayers({ displayName: "Ahri Main#EUW", ownedSkinIds: [] }, [
  { id: "f1", displayName: "Zed Fan", ownedSkinIds: [] },
]);
const alone = buildPlayers(null, []);

describe("player field", () => {
  it.each([
    ["none", players, ""],
    [" NONE ", players, ""],
    ["all champions", players, "all"],
    ["All Skins", players, "all"],
    ["any collection", players, "__any-friend"],
    ["Any Collection", alone, undefined],
    ["zed fan", players, "f1"],
    ["Zed", players, undefined],
  ])("%j resolves to %s", (text, who, expected) => {
    expect(resolvePlayerText(who, text)).toBe(expected);
  });

  it.each([
    ["unassigned", { sourceId: "", resolvedSourceId: null }, ""],
    ["a friend", { sourceId: "f1", resolvedSourceId: null }, "Zed Fan"],
    ["Any Collection before Random", { sourceId: "__any-friend", resolvedSourceId: null }, "Any Collection"],
    ["Any Collection resolved", { sourceId: "__any-friend", resolvedSourceId: "self" }, "Ahri Main#EUW"],
  ])("label of %s", (_name, slot, label) => {
    expect(playerLabel(players, slot)).toBe(label);
  });

  it.each([
    [
      "focus on an assigned slot empties the field",
      () => playerFieldFocus(players, { sourceId: "f1", resolvedSourceId: null }),
      { typing: "" },
    ],
    [
      "focus on an unassigned slot starts from its (empty) label",
      () => playerFieldFocus(players, { sourceId: "", resolvedSourceId: null }),
      { typing: "" },
    ],
    ["a change to a partial name keeps it typed", () => playerFieldChange(players, "Ze"), { typing: "Ze" }],
    [
      "a change to a player's name assigns and ends editing",
      () => playerFieldChange(players, "Zed Fan"),
      { typing: null, assign: "f1" },
    ],
    ["a change to none unassigns", () => playerFieldChange(players, "None"), { typing: null, assign: "" }],
    [
      "leaving with all champions assigns All Skins",
      () => playerFieldCommit(players, "all champions"),
      { typing: null, assign: "all" },
    ],
    ["leaving with empty text keeps the player", () => playerFieldCommit(players, "  "), { typing: null }],
    [
      "leaving with an unknown name restores the label",
      () => playerFieldCommit(players, "Nobody"),
      { typing: null },
    ],
    ["leaving with none unassigns", () => playerFieldCommit(players, "none"), { typing: null, assign: "" }],
  ])("%s", (_name, run, expected) => {
    expect(run()).toEqual(expected);
  });
});
