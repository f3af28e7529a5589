import { requestLocalLoadScreen } from "../shell/hostCommands";
import type { FormRecord, SkinRecord } from "./catalogTypes";

/** The web view's scheme for files on this machine, limited by the host to the League install. */
const ASSET_URL_PREFIX = "asset://localhost/";

/** One art per skin and form: "skin id:form id", the skin id again for a skin shown without a form. */
export function localArtKey(skin: Pick<SkinRecord, "id">, form: Pick<FormRecord, "id"> | undefined): string {
  return `${skin.id}:${form?.id ?? skin.id}`;
}

/** The image source for what the host answered, or null when it found no picture. */
export function localArtSource(answer: unknown): string | null {
  if (typeof answer !== "string" || answer === "") return null;
  if (answer.startsWith("data:")) return answer;
  return ASSET_URL_PREFIX + encodeURIComponent(answer);
}

// Reading a picture from the game files costs the host a whole-file read and a Base64 copy,
// so each art is asked for once per run, whatever the answer.
const pending = new Map<string, Promise<string | null>>();
const answered = new Map<string, string | null>();

/** What is already known for an art: its source, null for none, undefined while not asked/answered. */
export function knownLocalArt(key: string): string | null | undefined {
  return answered.get(key);
}

/** Asks the host for a skin's (or form's) load-screen picture from the local game files. */
export function resolveLocalArt(
  skin: Pick<SkinRecord, "id" | "championId" | "championKey" | "num" | "loadScreenPath">,
  form: Pick<FormRecord, "id" | "num" | "loadScreenPath"> | undefined,
): Promise<string | null> {
  const key = localArtKey(skin, form);
  const known = pending.get(key);
  if (known) return known;

  const request = (async () => {
    try {
      const answer = await requestLocalLoadScreen({
        championSlug: skin.championId,
        championKey: skin.championKey,
        skinNum: form?.num ?? skin.num,
        loadScreenPath: (form ? form.loadScreenPath : skin.loadScreenPath) ?? null,
      });
      return localArtSource(answer);
    } catch {
      // Local art is a bonus over the remote picture; a failed read just keeps the remote one.
      return null;
    }
  })();
  pending.set(key, request);
  void request.then((source) => answered.set(key, source));
  return request;
}
