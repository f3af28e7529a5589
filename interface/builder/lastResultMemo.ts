/**
 * Remembers a derived value for the last inputs it was computed from (compared by identity),
 * so views that read it on every store change get the same object until an input changes.
 */
export function lastResultMemo<Inputs extends readonly unknown[], Result>(
  compute: (...inputs: Inputs) => Result,
): (...inputs: Inputs) => Result {
  let lastInputs: Inputs | null = null;
  let lastResult: Result;
  return (...inputs: Inputs) => {
    if (
      lastInputs &&
      lastInputs.length === inputs.length &&
      lastInputs.every((input, index) => input === inputs[index])
    ) {
      return lastResult;
    }
    lastResult = compute(...inputs);
    lastInputs = inputs;
    return lastResult;
  };
}

/**
 * One last-result memo per key, for selectors that views call with an argument (a filter field,
 * a slot). A single memo shared by every caller recomputes whenever two callers take turns, so
 * each view would get a new object on every read: React then re-renders them without end.
 */
export function keyedResultMemo<Key, Inputs extends readonly unknown[], Result>(
  compute: (...inputs: Inputs) => Result,
): (key: Key, ...inputs: Inputs) => Result {
  const memos = new Map<Key, (...inputs: Inputs) => Result>();
  return (key: Key, ...inputs: Inputs) => {
    let memo = memos.get(key);
    if (!memo) memos.set(key, (memo = lastResultMemo(compute)));
    return memo(...inputs);
  };
}
