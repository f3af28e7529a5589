import { onRequest } from "firebase-functions/v2/https";
import { db } from "../db";
import { PACKAGE_PARTS, PACKAGES } from "./releases";

const PACKAGE_ID = /^[0-9a-f]{64}$/;

/**
 * An update package by its SHA-256: GET /appPackage?id=<hex>. The bytes are stored in parts (see
 * releases.ts) and sent in order, so memory holds one part at a time. The package's signature,
 * not this transport, is what the host trusts.
 */
export const appPackage = onRequest(async (request, response) => {
  if (request.method !== "GET") {
    response.set("Allow", "GET").status(405).send("Only GET is answered here.");
    return;
  }
  const id = typeof request.query.id === "string" ? request.query.id : "";
  if (!PACKAGE_ID.test(id)) {
    response.status(400).send("id must be the package's SHA-256 in lower-case hex.");
    return;
  }
  const packageRef = db().collection(PACKAGES).doc(id);
  const manifest = (await packageRef.get()).data();
  const size = manifest?.size;
  const parts = manifest?.parts;
  if (typeof size !== "number" || typeof parts !== "number") {
    response.status(404).send("No such package.");
    return;
  }
  response.set({
    "Content-Type": "application/octet-stream",
    "Content-Length": String(size),
    "Cache-Control": "public, max-age=31536000, immutable",
  });
  for (let index = 0; index < parts; index++) {
    const part = (await packageRef.collection(PACKAGE_PARTS).doc(String(index)).get()).data();
    const bytes: unknown = part?.bytes;
    if (!(bytes instanceof Uint8Array)) {
      // The head is sent; cutting the body short makes the download fail instead of installing
      // a partial package (its signature would not verify either).
      response.destroy();
      return;
    }
    response.write(Buffer.from(bytes));
  }
  response.end();
});
