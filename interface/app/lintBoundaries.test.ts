// @vitest-environment node
import { ESLint } from "eslint";
import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, describe, expect, it } from "vitest";

/*
 * The layering eslint.config.js encodes, checked on small probes linted as if they were files
 * of the interface: a rule that stopped matching would otherwise pass silently.
 */
const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const eslint = new ESLint({ cwd: root });

async function rulesBroken(code: string, file: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath: join(root, file) });
  return (result?.messages ?? []).map((message) => message.ruleId ?? message.message);
}

describe("interface boundaries", () => {
  it.each<[string, string, string, string[]]>([
    [
      "the shell imports a feature",
      "shell/view/Probe.ts",
      `import "../../builder/builderSlice";`,
      ["import-x/no-restricted-paths"],
    ],
    [
      "the shell imports app/",
      "shell/Probe.ts",
      `import "../app/appParts";`,
      ["import-x/no-restricted-paths"],
    ],
    [
      "a feature imports one it has not declared",
      "catalog/Probe.ts",
      `import "../friends/friendsSlice";`,
      ["import-x/no-restricted-paths"],
    ],
    ["a feature imports one it declares", "builder/Probe.ts", `import "../catalog/catalogSlice";`, []],
    [
      "a feature imports the shell's private parts",
      "builder/Probe.ts",
      `import "../shell/shellSlices";`,
      ["no-restricted-imports"],
    ],
    [
      "a feature imports the composition root",
      "builder/Probe.ts",
      `import "../app/appParts";`,
      ["no-restricted-imports"],
    ],
    [
      "a feature imports the state's types",
      "builder/Probe.ts",
      `import type { AppState } from "../app/appState";\nexport type S = AppState;`,
      [],
    ],
    ["a model imports React", "builder/model/Probe.ts", `import "react";`, ["no-restricted-imports"]],
  ])(
    "%s",
    async (_name, file, code, expected) => {
      expect(await rulesBroken(code, file)).toEqual(expected);
    },
    120_000,
  );

  const probe = join(root, "shell", "cycleProbe");
  afterAll(() => rmSync(probe, { recursive: true, force: true }));

  it("an import cycle", async () => {
    mkdirSync(probe, { recursive: true });
    writeFileSync(
      join(probe, "first.ts"),
      `import { second } from "./second";\nexport const first = () => second;\n`,
    );
    writeFileSync(
      join(probe, "second.ts"),
      `import { first } from "./first";\nexport const second = () => first;\n`,
    );
    expect(
      await rulesBroken(
        `import { second } from "./second";\nexport const first = () => second;\n`,
        "shell/cycleProbe/first.ts",
      ),
    ).toContain("import-x/no-cycle");
  }, 120_000);
});
