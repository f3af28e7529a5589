import { compareText } from "../../catalog/compareText";
import type { Candidate, RankedComp } from "./bestCompTypes";
import type { RandomTarget } from "./randomTypes";

/** The Dravolin Rating's score of a total in thousandths: nearest integer, halves up, 0–100. */
export function scoreOf(totalMilli: number): number {
  return Math.min(100, Math.max(0, Math.floor((totalMilli + 500) / 1000)));
}

/** Targets by name, so a tie between two lines goes to the one listed first. */
export function compareTargets(a: RandomTarget, b: RandomTarget): number {
  return compareText(a.label, b.label) || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}

/** Picks in slot order: the first slot whose picks differ decides. */
export function comparePicks(a: readonly Candidate[], b: readonly Candidate[]): number {
  for (let index = 0; index < Math.min(a.length, b.length); index += 1) {
    const difference = a[index]!.order - b[index]!.order;
    if (difference !== 0) return difference;
  }
  return a.length - b.length;
}

/**
 * Negative when `a` ranks before `b`: the higher score, then more rarity points, then more
 * mastery points, then the target's name, then the picks in slot order. Two comps never tie.
 */
export function compareRanked(a: RankedComp, b: RankedComp): number {
  return (
    b.score - a.score ||
    b.rarity - a.rarity ||
    b.mastery - a.mastery ||
    compareTargets(a.target, b.target) ||
    comparePicks(a.picks, b.picks)
  );
}

/**
 * What makes two comps the same for the player: the same players on the same skins and chromas.
 * Where each sits is left out: the rating does not depend on it, and the same five picks moved
 * between lanes are not a next-best comp to offer. Of such arrangements the first ranked is kept.
 */
export function compIdentity(picks: readonly Candidate[]): string {
  return picks
    .map((pick) => `${pick.player.id}\u0001${pick.option.skin.id}\u0001${pick.option.chromaName ?? ""}`)
    .sort()
    .join("\u0000");
}

/** The best `limit` distinct comps offered so far, best first. */
export class TopComps {
  private readonly comps: RankedComp[] = [];

  constructor(private readonly limit: number) {}

  get full(): boolean {
    return this.comps.length >= this.limit;
  }

  /** The comp a newcomer must beat once the list is full. */
  get worst(): RankedComp | undefined {
    return this.full ? this.comps[this.comps.length - 1] : undefined;
  }

  /** Keeps the comp when it ranks among the best; the same comp is kept once, at its best. */
  offer(comp: RankedComp): void {
    const same = this.comps.findIndex((held) => held.identity === comp.identity);
    if (same >= 0) {
      if (compareRanked(comp, this.comps[same]!) >= 0) return;
      this.comps.splice(same, 1);
    }
    const worst = this.worst;
    if (worst && compareRanked(comp, worst) >= 0) return;
    let at = this.comps.length;
    while (at > 0 && compareRanked(comp, this.comps[at - 1]!) < 0) at -= 1;
    this.comps.splice(at, 0, comp);
    if (this.comps.length > this.limit) this.comps.pop();
  }

  list(): readonly RankedComp[] {
    return this.comps;
  }
}
