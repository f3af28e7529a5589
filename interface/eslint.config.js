// Lint rules for the interface. Besides the usual TypeScript and React hook checks, this file
// encodes the layering that keeps features easy to change. The interface is made of:
//   - shell/: the window's frame and the platform (host, storage, languages, settings, launch);
//   - app/:   the composition root, the only place that knows every feature;
//   - every other folder with code: a feature (catalog, builder, cloud, friends, data, ...).
// The rules, by folder pattern, so a new feature folder is covered the day it appears:
//   - the shell imports no feature and nothing of app/;
//   - a feature imports the shell's public modules, app/'s state types and store hook, and only
//     the features it declares in FEATURE_DEPENDENCIES below (none when it is not listed); its
//     tests may also drive other features, as integration tests do;
//   - a feature's `model/` folder holds pure functions: it imports nothing outside model folders
//     except types and the catalog's pure rule modules (no React, no store, no shell);
//   - no module imports itself back through a chain of imports (type-only imports aside: they
//     vanish from the build, and the store's whole-state type is composed from every feature).
import js from "@eslint/js";
import { createNodeResolver, importX } from "eslint-plugin-import-x";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import { readdirSync } from "node:fs";
import tseslint from "typescript-eslint";

/** Which features each feature may import. A feature not listed may import none. */
const FEATURE_DEPENDENCIES = {
  catalog: [],
  builder: ["catalog"],
  cloud: ["catalog", "builder"],
  friends: ["catalog", "builder", "cloud"],
  data: ["catalog", "cloud"],
};

/** Folders that hold no feature. */
const NOT_FEATURES = new Set(["app", "shell", "assets", "dist", "node_modules", "public"]);

const FEATURES = readdirSync(new URL(".", import.meta.url), { withFileTypes: true })
  .filter((entry) => entry.isDirectory() && !entry.name.startsWith(".") && !NOT_FEATURES.has(entry.name))
  .map((entry) => entry.name);

// The shell's public surface for features: the store's context and the shell's state, the host
// and cloud-facing gateways, the clipboard, languages, deployment settings, persistence keys,
// the launch machinery and the view pieces features reuse. Everything else in shell/ is private.
const shellPublic = [
  "shellState",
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
  "platform/workerClient",
  "theme/typeface",
  "persistence/accountState",
  "persistence/accountRecords",
  "persistence/keys",
  "persistence/storage",
  // When the last collection read started, which the cloud's sync flow keeps.
  "persistence/syncAttempt",
  // The account identity and the stored collection record, which the cloud exchanges.
  "persistence/accountIdentity",
  "startup/launch",
  "update/updateGateway",
  "view/ModalDialog",
  "view/icons",
  "view/shellParts",
  "settings/CheckRow",
  "testing/fixtures",
];

const privateShell = {
  regex: String.raw`^(\.\./)+shell/(?!(${shellPublic.join("|")})(\.tsx?)?$)`,
  message: "Features use the shell's public modules only (see eslint.config.js).",
};

/** Of app/, features see the state's types, the store hook, their descriptor's type and (tests) the store fixture. */
const privateApp = {
  regex: String.raw`^(\.\./)+app/(?!(appState|useAppStore|feature|testing/storeFixture)$)`,
  message: "Features reach app/ only for the store's types and hook (see eslint.config.js).",
};

/** A zone per feature: from its files, no feature it has not declared. Tests may drive other features. */
const featureZones = FEATURES.map((feature) => {
  const allowed = [
    "shell",
    "app",
    "assets",
    "node_modules",
    feature,
    ...(FEATURE_DEPENDENCIES[feature] ?? []),
  ];
  return {
    target: `./${feature}/**/*`,
    from: `./!(${allowed.join("|")})/**/*`,
    message: `${feature} may import only the features it declares in FEATURE_DEPENDENCIES (eslint.config.js).`,
  };
});

export default tseslint.config(
  { ignores: ["dist/**", "node_modules/**", "**/*.mjs", "**/*.d.mts"] },
  { files: ["*.config.js"], languageOptions: { globals: { ...globals.node } } },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ["**/*.{ts,tsx}"],
    languageOptions: { globals: { ...globals.browser } },
    plugins: { "react-hooks": reactHooks, "import-x": importX },
    settings: {
      "import-x/resolver-next": [createNodeResolver({ extensions: [".ts", ".tsx", ".js", ".json"] })],
      // The modules an import chain is followed through, and how they are read.
      "import-x/extensions": [".ts", ".tsx", ".js"],
      "import-x/parsers": { "@typescript-eslint/parser": [".ts", ".tsx"] },
    },
    rules: {
      ...reactHooks.configs.recommended.rules,
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
      "import-x/no-cycle": "error",
    },
  },
  {
    files: ["shell/**/*.{ts,tsx}"],
    rules: {
      "import-x/no-restricted-paths": [
        "error",
        {
          zones: [
            {
              target: "./shell/**/*",
              from: "./!(shell|assets|node_modules)/**/*",
              message: "The shell imports no feature and nothing of app/ (see eslint.config.js).",
            },
          ],
        },
      ],
    },
  },
  {
    files: FEATURES.map((feature) => `${feature}/**/*.{ts,tsx}`),
    ignores: ["**/model/**", "**/*.test.{ts,tsx}"],
    rules: {
      "no-restricted-imports": ["error", { patterns: [privateShell, privateApp] }],
    },
  },
  {
    // A feature's tests may render the shell's pages around its parts.
    files: FEATURES.map((feature) => `${feature}/**/*.test.{ts,tsx}`),
    ignores: ["**/model/**"],
    rules: { "no-restricted-imports": ["error", { patterns: [privateApp] }] },
  },
  {
    files: FEATURES.map((feature) => `${feature}/**/*.{ts,tsx}`),
    ignores: ["**/*.test.{ts,tsx}", "**/testing/**"],
    rules: { "import-x/no-restricted-paths": ["error", { zones: featureZones }] },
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
              // text order) are the vocabulary every model matches on, and another feature's
              // model is pure by this same rule; copying them would let two versions drift apart.
              regex: String.raw`^\.\./(?!\.\./(catalog/(skinQueries|skinIds|lanes|rarity|compareText|enrichment)|[a-z]+/model/[A-Za-z]+)$)`,
              allowTypeImports: true,
              message: "model/ imports nothing outside model folders but types and the catalog's pure rules.",
            },
          ],
        },
      ],
    },
  },
);
