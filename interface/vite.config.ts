import { readFileSync } from "node:fs";
import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { firstPaintScript } from "./shell/theme/firstPaintAppearance";

// The host embeds exactly what this build emits: index.html, the page's script, the cloud SDK's
// script (loaded after the first screen is drawn), the worker scripts of Random and of the comp
// picture, one stylesheet, the header logo, the page icon (public/) and the three font files.
// Everything stays at stable names under /assets/ and /fonts/ so the host's path table stays small
// and obvious.

// The picture worker loads the same font files as the page, so its build names them the same way.
const assetFileNames = (info: { names: string[] }) => {
  const name = info.names[0] ?? "asset";
  if (/\.(woff2?|ttf)$/.test(name)) return "fonts/[name][extname]";
  return "assets/[name][extname]";
};

const kebabCase = (name: string) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

export default defineConfig({
  plugins: [
    react(),
    {
      // The stored colour mode and accent theme go on the document before the first paint.
      name: "dravolin-first-paint-appearance",
      transformIndexHtml: () => [{ tag: "script", children: firstPaintScript(), injectTo: "head" }],
    },
    {
      // The body text's two Inter files are fetched with the page instead of once the first layout
      // asks for them, so the first frame is laid out in its own font rather than laid out twice.
      name: "dravolin-preload-body-fonts",
      transformIndexHtml: {
        order: "post",
        handler: (_html, context) =>
          Object.keys(context.bundle ?? {})
            .filter((fileName) => /^fonts\/inter-latin-\d+-normal\.woff2$/.test(fileName))
            .sort()
            .map((fileName) => ({
              tag: "link",
              attrs: {
                rel: "preload",
                href: `/${fileName}`,
                as: "font",
                type: "font/woff2",
                crossorigin: "",
              },
              injectTo: "head" as const,
            })),
      },
    },
  ],
  root: ".",
  publicDir: "public",
  base: "/",
  build: {
    outDir: "dist",
    emptyOutDir: true,
    target: "safari16",
    assetsInlineLimit: 0,
    cssCodeSplit: false,
    modulePreload: false,
    rollupOptions: {
      output: {
        entryFileNames: "assets/index.js",
        chunkFileNames: "assets/[name].js",
        assetFileNames,
      },
    },
  },
  // Random's search and the comp picture's drawing and encoding each run in a worker of their own,
  // emitted beside the page's script under stable names like everything else the host embeds
  // (randomWorker.ts becomes assets/random-worker.js).
  worker: {
    format: "es",
    rollupOptions: {
      output: { entryFileNames: (chunk) => `assets/${kebabCase(chunk.name)}.js`, assetFileNames },
    },
  },
  server: { host: "127.0.0.1", port: 1420, strictPort: true },
  test: {
    environment: "jsdom",
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["node_modules/**", "dist/**"],
    // A guard against hangs, not a speed check: jsdom tests on a loaded two-core machine can take
    // several seconds each.
    testTimeout: 30_000,
    env: {
      // React's development build is the one that reports unstable store snapshots and update
      // loops; a NODE_ENV=production left in the shell would silently swap in the production build.
      NODE_ENV: "test",
      // The tests on the local cloud sign ownership tokens with the League client simulator's test
      // key (not a secret), kept beside the simulator (cloud/testing/simulatorProof.ts).
      DRAVOLIN_SIMULATOR_KEY: readFileSync(
        new URL("../tools/lcu-sim/test-signing-key.pem", import.meta.url),
        "utf8",
      ),
    },
    setupFiles: ["./shell/testing/failOnReactWarnings.ts"],
  },
});
