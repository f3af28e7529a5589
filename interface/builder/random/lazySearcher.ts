import { createRandomSearcher, type RandomSearcher } from "./randomSearchClient";

/**
 * The searcher Random and "Best comp" share (one worker holds the catalog and players for
 * both), made on the first press, so a launch that never uses them starts no worker.
 */
export function lazySearcher(): () => RandomSearcher {
  let searcher: RandomSearcher | null = null;
  return () => (searcher ??= createRandomSearcher());
}
