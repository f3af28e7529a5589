/** A weight that marks a pair as not allowed. */
export const FORBIDDEN = Number.NEGATIVE_INFINITY;

/**
 * The largest total weight of giving every row its own column (rows ≤ columns), or null when
 * no such assignment avoids the forbidden pairs. The Hungarian algorithm with potentials,
 * O(rows² × columns); weights are integers, so the total is exact.
 */
export function maxAssignment(weights: readonly (readonly number[])[], columns: number): number | null {
  const rows = weights.length;
  if (rows === 0) return 0;
  if (rows > columns) return null;
  // A forbidden pair costs more than any assignment of allowed pairs can, so the minimum uses
  // one only when nothing else is possible; that is then reported as no assignment.
  let largest = 0;
  for (const row of weights)
    for (const weight of row) if (weight !== FORBIDDEN) largest = Math.max(largest, Math.abs(weight));
  const blocked = (largest + 1) * (rows + 1) * 2;
  const cost = (row: number, column: number) => {
    const weight = weights[row]![column]!;
    return weight === FORBIDDEN ? blocked : -weight;
  };

  // 1-based rows and columns; column 0 is the virtual start of each augmenting path.
  const u = new Array<number>(rows + 1).fill(0);
  const v = new Array<number>(columns + 1).fill(0);
  const rowOf = new Array<number>(columns + 1).fill(0);
  const way = new Array<number>(columns + 1).fill(0);
  for (let row = 1; row <= rows; row += 1) {
    rowOf[0] = row;
    let column0 = 0;
    const minimum = new Array<number>(columns + 1).fill(Number.POSITIVE_INFINITY);
    const used = new Array<boolean>(columns + 1).fill(false);
    do {
      used[column0] = true;
      const row0 = rowOf[column0]!;
      let delta = Number.POSITIVE_INFINITY;
      let column1 = 0;
      for (let column = 1; column <= columns; column += 1) {
        if (used[column]) continue;
        const reduced = cost(row0 - 1, column - 1) - u[row0]! - v[column]!;
        if (reduced < minimum[column]!) {
          minimum[column] = reduced;
          way[column] = column0;
        }
        if (minimum[column]! < delta) {
          delta = minimum[column]!;
          column1 = column;
        }
      }
      for (let column = 0; column <= columns; column += 1) {
        if (used[column]) {
          u[rowOf[column]!]! += delta;
          v[column]! -= delta;
        } else minimum[column]! -= delta;
      }
      column0 = column1;
    } while (rowOf[column0] !== 0);
    do {
      const column1 = way[column0]!;
      rowOf[column0] = rowOf[column1]!;
      column0 = column1;
    } while (column0 !== 0);
  }

  let total = 0;
  for (let column = 1; column <= columns; column += 1) {
    const row = rowOf[column]!;
    if (row === 0) continue;
    const weight = weights[row - 1]![column - 1]!;
    if (weight === FORBIDDEN) return null;
    total += weight;
  }
  return total;
}
