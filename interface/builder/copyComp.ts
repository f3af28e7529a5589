import type { ClipboardPicture, ClipboardResult } from "../shell/platform/clipboard";
import type { AppState } from "../app/appState";
import { compTextTable } from "./model/compText";
import type { Pairing } from "./model/pairings";
import type { PictureResult } from "./picture/renderCompPicture";

/** What a copy reports: the status line and the toast. */
export interface CopyOutcome {
  readonly status: string;
  readonly toast: NonNullable<AppState["toast"]>;
}

/** The outside systems a copy uses. */
export interface CopyGateways {
  /** Null while no catalog is loaded. */
  renderPicture: (() => Promise<PictureResult>) | null;
  writePicture(picture: ClipboardPicture): Promise<ClipboardResult>;
  writeText(text: string): Promise<ClipboardResult>;
}

export const RENDERING_STATUS = "Rendering builder image for clipboard.";

const plural = (count: number, one: string, many: string) => (count === 1 ? one : many);

async function copyPicture(gateways: CopyGateways): Promise<{ ok: true } | { ok: false; message: string }> {
  if (!gateways.renderPicture) return { ok: false, message: "Catalog is not loaded." };
  const picture = await gateways.renderPicture();
  if (!picture.ok) return picture;
  return gateways.writePicture(picture.picture);
}

/**
 * Copies the comp: as a picture when it can, else as the text table with the picture's failure
 * in the status line. `onRendering` is told once the work starts, so the status can say so.
 */
export async function copyComp(
  input: { readonly pairings: readonly Pairing[]; readonly ratingScore: number | null },
  gateways: CopyGateways,
  onRendering: (status: string) => void,
): Promise<CopyOutcome> {
  const count = input.pairings.length;
  if (count === 0) {
    return {
      status: "Select at least one skin before copying.",
      toast: { kind: "error", message: "Nothing to copy" },
    };
  }
  const text = compTextTable(input.pairings, input.ratingScore);
  onRendering(RENDERING_STATUS);

  const picture = await copyPicture(gateways);
  if (picture.ok) {
    return {
      status: `Copied ${count} ${plural(count, "selected pick", "selected picks")} as an image.`,
      toast: { kind: "success", message: "Copied image" },
    };
  }
  const reason = picture.message || "unknown image clipboard error";
  const copied = await gateways.writeText(text);
  if (copied.ok) {
    return {
      status: `Image clipboard failed, so Dravolin copied text instead: ${reason}`,
      toast: { kind: "success", message: "Copied text fallback" },
    };
  }
  return { status: copied.message || "Copy failed", toast: { kind: "error", message: "Copy failed" } };
}
