// Types for the interface's tests.

export function wrapWords(text: string, limit: number, maxLines: number): string[];
export function drawStandInPicture(options: {
  width: number;
  height: number;
  championName: string;
  skinName: string;
}): Uint8Array;
