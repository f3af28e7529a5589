// Lint rules for the interface. Besides the usual TypeScript and React hook checks, this file
// encodes the layering that keeps features easy to change:
//   - a feature's `model/` folder holds pure functions: it imports nothing outside itself except
//     types and the catalog's pure rule modules (no React, no store, no shell);
//   - features (builder, catalog, cloud) reach the shell only through its public modules.
import js from "@eslint/js";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import tseslint from "typescript-eslint";

// The shell's public surface for features: the store and its context, the host and cloud-facing
// gateways, the clipboard, languages, deployment settings, persistence keys and the start-up hooks features
// register with. Everything else in shell/ is private to the shell.
const shellPublic = [
  "store",
  "storeContext",
  "selectors",
  "host",
  "hostCommands",
  "hostCommandMap",
  "hostRecords",
  "deployment",
  "legalNotice",
  "latestAnswer",
  "i18n",
  // The clipboard gateway, and the font family canvas drawings share with the page.
  "platform/clipboard",
  "theme/typeface",
  "persistence/accountState",
  "persistence/keys",
  "persistence/storage",
  // When the last collection read started, which the cloud's sync flow keeps.
  "persistence/syncAttempt",
  // The account identity and the stored collection record, which the cloud exchanges.
  "persistence/accountIdentity",
  "persistence/accountState",
  "startup/launch",
  "testing/fixtures",
];

const privateShellPatterns = {
  regex: String.raw`^(\.\./)+shell/(?!(${shellPublic.join("|")})(\.tsx?)?$)`,
  message: "Features use the shell's public modules only (see eslint.config.js).",
};

export default tseslint.config(
  { ignores: ["dist/**", "node_modules/**", "**/*.mjs", "**/*.d.mts"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ["**/*.{ts,tsx}"],
    languageOptions: { globals: { ...globals.browser } },
    plugins: { "react-hooks": reactHooks },
    rules: {
      ...reactHooks.configs.recommended.rules,
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
    },
  },
  {
    files: ["builder/**/*.{ts,tsx}", "catalog/**/*.{ts,tsx}", "cloud/**/*.{ts,tsx}"],
    ignores: ["**/model/**"],
    rules: { "no-restricted-imports": ["error", { patterns: [privateShellPatterns] }] },
  },
  {
    files: ["**/model/**/*.ts"],
    // Tests and their fixtures build real catalogs and may use anything.
    ignores: ["**/model/**/*.test.ts", "**/model/testing/**"],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          paths: [
            { name: "react", message: "model/ holds pure functions." },
            { name: "react-dom", message: "model/ holds pure functions." },
            { name: "zustand", message: "model/ holds pure functions." },
          ],
          patterns: [
            {
              // The catalog's own pure rules (base skin, skin ids, lanes, rarity order, lore tags,
              // text order) are the vocabulary every model matches on; copying them would let two
              // versions of one rule drift apart.
              regex: String.raw`^\.\./(?!\.\./catalog/(skinQueries|skinIds|lanes|rarity|compareText|enrichment)$)`,
              allowTypeImports: true,
              message: "model/ imports nothing outside itself but types and the catalog's pure rules.",
            },
          ],
        },
      ],
    },
  },
);
