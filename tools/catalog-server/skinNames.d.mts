// Types for the interface's tests.

export function createNameBook(
  ddragonDir: string,
): (fileId: string, num: number) => Promise<{ championName: string; skinName: string }>;
