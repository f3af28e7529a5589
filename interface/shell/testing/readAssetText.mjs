// Tests run in Node; the type-checked sources only see browser types, so file reading lives here.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const assets = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "assets");

/** The text of a file under interface/assets. */
export function readAssetText(name) {
  return readFileSync(join(assets, name), "utf8");
}
