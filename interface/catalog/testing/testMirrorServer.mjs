// An in-process catalog mirror for loader tests: serves a mirror folder through the project's
// mirror server handler, records every request path, and answers chosen paths with a fault
// (a status, or a hold until the test releases it) instead.
import { createServer } from "node:http";
import { createMirrorHandler } from "../../../tools/catalog-server/server.mjs";
import { FIXTURE_MIRROR } from "./mirrorFiles.mjs";

function matches(rule, path) {
  return typeof rule.path === "string" ? rule.path === path : rule.path.test(path);
}

export async function startTestMirror(root = FIXTURE_MIRROR) {
  const handler = createMirrorHandler(root);
  const requests = [];
  const rules = [];
  const server = createServer(async (req, res) => {
    const path = new URL(req.url ?? "/", "http://mirror.invalid").pathname;
    requests.push(path);
    const rule = rules.find((candidate) => matches(candidate, path));
    if (rule?.wait) await rule.wait;
    if (rule?.status !== undefined) {
      res.writeHead(rule.status, { "Access-Control-Allow-Origin": "*", "Content-Type": "text/plain" });
      res.end(rule.body ?? "");
      return;
    }
    if (rule?.rewrite) req.url = rule.rewrite(path);
    await handler(req, res);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const url = `http://127.0.0.1:${server.address().port}`;
  return {
    ddragonUrl: `${url}/ddragon`,
    cdragonUrl: `${url}/cdragon`,
    requests,
    rules,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections?.();
        server.close(() => resolve());
      }),
  };
}
