// @vitest-environment node
import { describe, expect, it } from "vitest";
import { bestCompFills } from "../model/bestCompFill";
import type { RandomInput } from "../model/randomTypes";
import { noFilters, player, skinId, slotsWith, smallCatalog, toggles } from "../model/testing/smallCatalog";
import { createRandomSearcher, randomInputChange, type RandomWorkerPort } from "./randomSearchClient";
import { randomWorkerHandler } from "./randomWorkerHandler";
import type { RandomWorkerReply, RandomWorkerRequest } from "./randomWorkerProtocol";

const CHAMPIONS = ["Garen", "LeeSin", "Ahri", "Jinx", "Leona", "Lux"];
const catalog = smallCatalog(
  CHAMPIONS.map((id, index) => ({ id, key: index + 1 })),
  CHAMPIONS.map((champion) => ({ champion, num: 1, themes: ["Arcade"] })),
);
const owner = player(
  catalog,
  "a",
  CHAMPIONS.map((champion) => skinId(catalog, champion, 1)),
  { kind: "self" },
);

// The store hands Random the same players list until a collection changes.
const players = [owner];

function input(overrides: Partial<RandomInput> = {}): RandomInput {
  return {
    catalog,
    slots: slotsWith(["a", "a", "a", "a", "a"]),
    players,
    filters: noFilters(),
    toggles: toggles(),
    mode: "skin",
    hideLegacyFromRandom: true,
    storeList: new Set([1001]),
    loreIndex: null,
    ...overrides,
  };
}

/** A worker in this process: messages are copied as postMessage copies them, and answered later. */
class InProcessWorker implements RandomWorkerPort {
  onmessage: ((event: MessageEvent<RandomWorkerReply>) => void) | null = null;
  onerror: ((event: Event) => void) | null = null;
  readonly received: RandomWorkerRequest[] = [];
  private readonly handle = randomWorkerHandler((reply) =>
    setTimeout(() => this.onmessage?.({ data: structuredClone(reply) } as MessageEvent<RandomWorkerReply>)),
  );

  postMessage(message: RandomWorkerRequest): void {
    const copy = structuredClone(message);
    this.received.push(copy);
    setTimeout(() => this.handle(copy));
  }

  terminate(): void {}
}

describe("Random searcher", () => {
  it("answers through the worker, sending the catalog and the players once each", async () => {
    const worker = new InProcessWorker();
    const searcher = createRandomSearcher(() => worker);
    const first = await searcher.search(input());
    const second = await searcher.search(input());
    expect(first.ok && second.ok).toBe(true);
    if (!first.ok) return;
    expect(first.status).toBe("Randomized Arcade comp with lanes locked.");
    expect(new Set(first.slots.map((slot) => slot.selectedSkinId)).size).toBe(5);
    expect(worker.received.map((message) => message.kind)).toEqual([
      "catalog",
      "players",
      "search",
      "search",
    ]);

    const other = smallCatalog(
      [{ id: "Garen", key: 1 }],
      [{ champion: "Garen", num: 1, themes: ["PROJECT"] }],
    );
    const outcome = await searcher.search(
      input({ catalog: other, slots: slotsWith(["a"]), players: [player(other, "a", [1001])] }),
    );
    expect(outcome.ok && outcome.target.id).toBe("PROJECT");
    expect(worker.received.map((message) => message.kind)).toEqual([
      "catalog",
      "players",
      "search",
      "search",
      "catalog",
      "players",
      "search",
    ]);
  });

  it("answers a best request with the ranked comps, sharing the catalog and players Random sent", async () => {
    const worker = new InProcessWorker();
    const searcher = createRandomSearcher(() => worker);
    expect((await searcher.search(input())).ok).toBe(true);
    const lanesFree = input({ toggles: toggles({ lockLanes: false }) });
    const best = await searcher.best(lanesFree);
    if (!best.ok) throw new Error(best.status);
    // The same comps, in the same order, as the search on this thread finds.
    expect(best).toEqual(bestCompFills(lanesFree));
    expect(best.fills[0]!.slots.every((slot) => slot.selectedSkinId !== null)).toBe(true);
    expect(worker.received.map((message) => message.kind)).toEqual([
      "catalog",
      "players",
      "search",
      "search",
    ]);
    expect(worker.received.map((message) => message.kind === "search" && message.want)).toEqual([
      false,
      false,
      "random",
      "best",
    ]);
    // A refusal comes back as Random words it.
    expect(await searcher.best(input({ slots: slotsWith([]) }))).toMatchObject({
      ok: false,
      status: "Assign at least one player before randomizing.",
    });
  });

  it("ranks and fills skins with forms in the worker as on this thread: at their highest form", async () => {
    // A quest skin is worth more at its last form, which the worker must know of to rank it.
    const forms = smallCatalog(
      CHAMPIONS.map((id, index) => ({ id, key: index + 1 })),
      CHAMPIONS.map((champion, index) => ({
        champion,
        num: 1,
        themes: ["Arcade"],
        ...(index === 0 ? { forms: 3, questSkinProductType: "kQuestSkin" } : {}),
      })),
    );
    const all = player(forms, "all", null, { kind: "all" });
    const withForms = input({
      catalog: forms,
      players: [all],
      slots: slotsWith(["all", "all", "all", "all", "all"]),
    });
    const best = await createRandomSearcher(() => new InProcessWorker()).best(withForms);
    expect(best).toEqual(bestCompFills(withForms));
    if (!best.ok) throw new Error(best.status);
    const quest = best.fills[0]!.slots.find((slot) => slot.selectedSkinId === skinId(forms, "Garen", 1));
    expect(quest?.selectedSkinFormIndex).toBe(2);
  });

  it("searches with the players of the latest list, not the ones sent first", async () => {
    const worker = new InProcessWorker();
    const searcher = createRandomSearcher(() => worker);
    expect((await searcher.search(input())).ok).toBe(true);
    // The collection changed: the same player now owns nothing.
    const emptied = await searcher.search(input({ players: [player(catalog, "a", [], { kind: "self" })] }));
    expect(emptied).toMatchObject({
      ok: false,
      status:
        "No Results Found for the current assigned players and filters. The filters leave no champion for slot 1.",
    });
    expect(worker.received.map((message) => message.kind)).toEqual([
      "catalog",
      "players",
      "search",
      "players",
      "search",
    ]);
  });

  it("runs on this thread when the worker's script fails", async () => {
    const worker = new InProcessWorker();
    worker.postMessage = () => setTimeout(() => worker.onerror?.(new Event("error")));
    const searcher = createRandomSearcher(() => worker);
    const outcome = await searcher.search(input());
    expect(outcome.ok).toBe(true);
  });

  it("runs on this thread when the worker refuses a message as it is sent", async () => {
    const worker = new InProcessWorker();
    let terminated = false;
    worker.terminate = () => {
      terminated = true;
    };
    worker.postMessage = () => {
      throw new DOMException("The object could not be cloned.", "DataCloneError");
    };
    const searcher = createRandomSearcher(() => worker);
    // A throw here would escape the store's press and leave Random busy for good.
    const first = await searcher.search(input());
    const second = await searcher.search(input({ slots: slotsWith([]) }));
    expect(first.ok).toBe(true);
    expect(second).toMatchObject({ ok: false, status: "Assign at least one player before randomizing." });
    expect(terminated).toBe(true);
  });

  it("runs on this thread where workers are not available", async () => {
    const outcome = await createRandomSearcher(null).search(input({ slots: slotsWith([]) }));
    expect(outcome).toMatchObject({ ok: false, status: "Assign at least one player before randomizing." });
  });
});

describe("randomInputChange", () => {
  const started = input();
  it.each<[string, RandomInput, string]>([
    ["nothing changed", { ...started }, "same"],
    ["the same toggles in a new record", { ...started, toggles: { ...started.toggles } }, "same"],
    ["the slots changed", { ...started, slots: [...started.slots] }, "choices"],
    ["the filters changed", { ...started, filters: noFilters() }, "choices"],
    ["Within Reach turned on", { ...started, toggles: { ...started.toggles, withinReach: true } }, "choices"],
    ["a champion typed into a slot", { ...started, effectiveChampionLocks: { "slot-1": "Ahri" } }, "choices"],
    ["the mode changed", { ...started, mode: "chroma" }, "choices"],
    [
      "the slots and the players changed (another account)",
      { ...started, slots: [], players: [] },
      "choices",
    ],
    ["a friend's collection arrived", { ...started, players: [...started.players] }, "data"],
    ["the store list arrived", { ...started, storeList: new Set([1001, 2002]) }, "data"],
  ])("%s", (_name, now, expected) => {
    expect(randomInputChange(started, now)).toBe(expected);
  });
});
