/**
 * Release version numbers and their order (MAJOR.MINOR.PATCH, optional "-prerelease" and
 * "+build"), the same rules the desktop host applies, so that the feed offers a release exactly
 * when the host would take it as newer.
 */
export interface SemanticVersion {
  readonly core: readonly [bigint, bigint, bigint];
  readonly prerelease: readonly string[];
}

const NUMBER = /^(0|[1-9][0-9]*)$/;
const IDENTIFIER = /^[0-9A-Za-z-]+$/;
const MAX_PART = (1n << 64n) - 1n;

export function parseSemanticVersion(text: string): SemanticVersion | null {
  let rest = text.startsWith("v") ? text.slice(1) : text;
  const plus = rest.indexOf("+");
  if (plus >= 0) {
    if (
      !rest
        .slice(plus + 1)
        .split(".")
        .every((part) => IDENTIFIER.test(part))
    )
      return null;
    rest = rest.slice(0, plus);
  }
  let prerelease: string[] = [];
  const dash = rest.indexOf("-");
  if (dash >= 0) {
    prerelease = rest.slice(dash + 1).split(".");
    const valid = prerelease.every(
      (part) => IDENTIFIER.test(part) && (!/^[0-9]+$/.test(part) || NUMBER.test(part)),
    );
    if (!valid) return null;
    rest = rest.slice(0, dash);
  }
  const parts = rest.split(".");
  if (parts.length !== 3 || !parts.every((part) => NUMBER.test(part))) return null;
  const [major, minor, patch] = parts.map(BigInt) as [bigint, bigint, bigint];
  if (major > MAX_PART || minor > MAX_PART || patch > MAX_PART) return null;
  return { core: [major, minor, patch], prerelease };
}

function compareIdentifiers(a: string, b: string): number {
  const aNumeric = /^[0-9]+$/.test(a);
  const bNumeric = /^[0-9]+$/.test(b);
  if (aNumeric && bNumeric) return Math.sign(Number(BigInt(a) - BigInt(b)));
  if (aNumeric !== bNumeric) return aNumeric ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

/** Negative, zero or positive as `a` ranks below, with or above `b`. */
export function compareVersions(a: SemanticVersion, b: SemanticVersion): number {
  for (let i = 0; i < 3; i++) {
    if (a.core[i] !== b.core[i]) return a.core[i]! < b.core[i]! ? -1 : 1;
  }
  // A release ranks above any of its prereleases.
  if (a.prerelease.length === 0 || b.prerelease.length === 0) {
    return Math.sign(b.prerelease.length - a.prerelease.length);
  }
  const common = Math.min(a.prerelease.length, b.prerelease.length);
  for (let i = 0; i < common; i++) {
    const order = compareIdentifiers(a.prerelease[i]!, b.prerelease[i]!);
    if (order !== 0) return order;
  }
  return Math.sign(a.prerelease.length - b.prerelease.length);
}
