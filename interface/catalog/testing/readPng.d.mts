export interface ReadPng {
  width: number;
  height: number;
  pixel(x: number, y: number): [number, number, number];
}

export function readPng(bytes: Uint8Array | ArrayBuffer): ReadPng;
