import type { Catalog } from "../../catalog/catalogTypes";
import { formAt } from "../../catalog/skinQueries";
import { SHORT_LEGAL_NOTICE } from "../../shell/legalNotice";
import { CANVAS_FONT_FAMILY } from "../../shell/theme/typeface";
import { byPosition, compTitle } from "../model/compText";
import type { Pairing } from "../model/pairings";
import type { RatingTier } from "../model/rating";
import type { PictureColors } from "./drawCompPicture";
import type { PictureOutput, PictureResult, PictureStep } from "./pictureJob";
import { pixelScale } from "./pictureLayout";
import { type PictureRenderer, createPictureRenderer } from "./pictureRenderer";

export type { PictureResult } from "./pictureJob";

/*
 * The steps are marked on the page's performance timeline ("dravolin:copy-fetch", "-draw",
 * "-encode" or "-pixels" and "-send"), wherever they ran, so the copy benchmark can tell where
 * the time goes without a test hook.
 */
function markSteps(steps: readonly PictureStep[]) {
  for (const step of steps) {
    try {
      performance.measure(`dravolin:copy-${step.name}`, {
        start: step.start - performance.timeOrigin,
        end: step.end - performance.timeOrigin,
      });
    } catch {
      // A timeline without measures only loses the figures.
    }
  }
}

function themeColors(): PictureColors {
  if (typeof document === "undefined") return {};
  const style = getComputedStyle(document.documentElement);
  const token = (name: string) => style.getPropertyValue(name).trim() || undefined;
  return {
    appBackground: token("--app-bg"),
    surfaceSolid: token("--surface-solid"),
    accent: token("--accent"),
    accentStrong: token("--accent-strong"),
  };
}

let sharedRenderer: PictureRenderer | null = null;

/** One renderer (and so one worker) for the app's life, started at the first copy. */
function pictureRenderer(): PictureRenderer {
  sharedRenderer ??= createPictureRenderer();
  return sharedRenderer;
}

/** Renders the comp's picture from the catalog's remote load-screen art, as `output` asks. */
export async function renderCompPicture(input: {
  readonly pairings: readonly Pairing[];
  readonly rating: { readonly score: number; readonly tier: RatingTier } | null;
  readonly catalog: Catalog;
  readonly output: PictureOutput;
  /** See PictureJob.hostCalls. */
  readonly hostCalls?: string | null;
}): Promise<PictureResult> {
  try {
    await document.fonts?.ready;
    const picks = byPosition(input.pairings).flatMap((pairing) => {
      const skin = input.catalog.skinById.get(pairing.skinId);
      return skin ? [{ pairing, skin }] : [];
    });
    if (picks.length === 0)
      return { ok: false, message: "No selected skins were available for image export." };

    const run = await pictureRenderer().render({
      title: compTitle(input.pairings, input.catalog),
      rating: input.rating,
      cards: picks.map(({ pairing, skin }) => ({
        positionIndex: pairing.positionIndex,
        sourceName: pairing.sourceName,
        skinName: pairing.skinName,
        needsAcquire: pairing.needsAcquire,
        imageUrl: formAt(skin, pairing.skinFormIndex)?.loadScreenUrl ?? skin.loadScreenUrl,
      })),
      colors: themeColors(),
      notice: SHORT_LEGAL_NOTICE,
      fontFamily: CANVAS_FONT_FAMILY,
      scale: pixelScale(window.devicePixelRatio),
      output: input.output,
      hostCalls: input.hostCalls ?? null,
    });
    markSteps(run.steps);
    return run.result;
  } catch (error) {
    return { ok: false, message: error instanceof Error && error.message ? error.message : String(error) };
  }
}
