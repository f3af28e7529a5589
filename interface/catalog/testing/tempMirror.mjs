// A throwaway mirror folder holding the given files, for tests that need files the fixture lacks.
// Never imported by the app. (Plain JavaScript: the type-checked sources do not see Node's modules.)
import { mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";

export async function makeTempMirror(files) {
  const root = await mkdtemp(path.join(tmpdir(), "dravolin-mirror-"));
  for (const [relative, content] of Object.entries(files)) {
    const file = path.join(root, relative);
    await mkdir(path.dirname(file), { recursive: true });
    await writeFile(file, content);
  }
  return { root, remove: () => rm(root, { recursive: true, force: true }) };
}
