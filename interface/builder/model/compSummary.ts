/**
 * What the option lists read from the comp model (the per-player skin-line synergy model that
 * exists while "Dravolinistic Only" is on and a slot has a player). Field names follow that model.
 */
export interface CompOptionsSource {
  readonly themes: ReadonlySet<string>;
  readonly withinReachThemes: ReadonlySet<string>;
  readonly chromas: ReadonlySet<string>;
  readonly withinReachChromas: ReadonlySet<string>;
  readonly championIds: ReadonlySet<string>;
}
