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
