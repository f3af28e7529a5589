// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import type { PictureImage } from "./drawCompPicture";
import { canvasSize } from "./pictureLayout";
import { type LoadImages, PictureFailure } from "./pictureImages";
import type { PictureJob, PictureRun } from "./pictureJob";
import { type PictureWorkerPort, createPictureRenderer } from "./pictureRenderer";
import {
  type EncodingCanvas,
  type PictureWorkerPlatform,
  pictureWorkerHandler,
} from "./pictureWorkerHandler";
import type { PictureWorkerReply, PictureWorkerRequest } from "./pictureWorkerProtocol";

const job: PictureJob = {
  title: "Arcade",
  rating: { score: 91, tier: "perfect" },
  cards: [0, 1].map((positionIndex) => ({
    positionIndex,
    sourceName: "Me",
    skinName: `Arcade ${positionIndex}`,
    needsAcquire: false,
    imageUrl: `http://art.test/${positionIndex}.jpg`,
  })),
  colors: {},
  notice: "A notice",
  fontFamily: "Inter",
  scale: 1.5,
  output: "png",
};

const readBack = (_x: number, _y: number, width: number, height: number) => ({
  width,
  height,
  data: new Uint8ClampedArray(width * height * 4),
});

/**
 * A canvas whose 2D context accepts every drawing call, measures every text 10 px wide and reads
 * back blank pixels.
 */
function quietCanvas(encode: () => Promise<Blob>, getImageData: typeof readBack = readBack): EncodingCanvas {
  const ctx = new Proxy({} as Record<string | symbol, unknown>, {
    get(target, key) {
      if (key in target) return target[key];
      if (key === "measureText") return () => ({ width: 10 });
      if (key === "getImageData") return getImageData;
      if (key === "createLinearGradient") return () => ({ addColorStop() {} });
      return () => undefined;
    },
    set(target, key, value) {
      target[key] = value;
      return true;
    },
  });
  return {
    width: 1,
    height: 1,
    getContext: () => ctx as unknown as CanvasRenderingContext2D,
    convertToBlob: encode,
  };
}

const png = new Blob([new Uint8Array([137, 80, 78, 71])], { type: "image/png" });
const released: string[] = [];
const servedArt: LoadImages = async (urls) =>
  urls.map((url) => ({
    image: { width: 308, height: 560 } as unknown as PictureImage,
    release: () => released.push(url),
  }));

function platform(fields: Partial<PictureWorkerPlatform> = {}): PictureWorkerPlatform {
  return {
    loadFonts: async () => true,
    makeCanvas: () => quietCanvas(async () => png),
    loadImages: servedArt,
    ...fields,
  };
}

/** A worker in this process: requests are copied as postMessage copies them, answers come later. */
class InProcessWorker implements PictureWorkerPort {
  onmessage: ((event: MessageEvent<PictureWorkerReply>) => void) | null = null;
  onerror: ((event: Event) => void) | null = null;
  readonly received: PictureWorkerRequest[] = [];
  terminated = false;
  private readonly handle: (request: PictureWorkerRequest) => Promise<void>;

  constructor(workerPlatform: PictureWorkerPlatform) {
    this.handle = pictureWorkerHandler(
      (reply) => setTimeout(() => this.onmessage?.({ data: reply } as MessageEvent<PictureWorkerReply>)),
      workerPlatform,
    );
  }

  postMessage(message: PictureWorkerRequest): void {
    const copy = structuredClone(message);
    this.received.push(copy);
    setTimeout(() => void this.handle(copy));
  }

  terminate(): void {
    this.terminated = true;
  }
}

const onThisThread = () =>
  vi.fn(async (): Promise<PictureRun> => ({
    result: { ok: true, picture: { kind: "png", png: new Blob(["here"]) } },
    steps: [],
  }));

const drawnSize = canvasSize(job.cards.length, job.scale);

describe("comp picture renderer", () => {
  it.each<[PictureJob["output"], object, string]>([
    ["png", { kind: "png", png }, "encode"],
    [
      "pixels",
      {
        kind: "pixels",
        width: drawnSize.width,
        height: drawnSize.height,
        pixels: new Uint8ClampedArray(drawnSize.width * drawnSize.height * 4).buffer,
      },
      "pixels",
    ],
  ])("draws in the worker and hands back the %s, reporting each step", async (output, picture, lastStep) => {
    released.length = 0;
    const worker = new InProcessWorker(platform());
    const here = onThisThread();
    const run = await createPictureRenderer(() => worker, here).render({ ...job, output });

    expect(run.result).toEqual({ ok: true, picture });
    expect(run.steps.map((step) => step.name)).toEqual(["fetch", "draw", lastStep]);
    for (const step of run.steps) expect(step.end).toBeGreaterThanOrEqual(step.start);
    expect(released).toEqual(["http://art.test/0.jpg", "http://art.test/1.jpg"]);
    expect(here).not.toHaveBeenCalled();
  });

  it.each<[string, Partial<PictureWorkerPlatform>, string, PictureJob["output"]?]>([
    [
      "an image the host refuses",
      {
        loadImages: async () => {
          throw new PictureFailure("Image request failed (404).");
        },
      },
      "Image request failed (404).",
    ],
    [
      "an encoding that throws",
      { makeCanvas: () => quietCanvas(() => Promise.reject(new Error("EncodingError"))) },
      "Unable to render clipboard image.",
    ],
    [
      "an encoding that gives nothing",
      { makeCanvas: () => quietCanvas(async () => null as unknown as Blob) },
      "Unable to render clipboard image.",
    ],
    [
      "pixels that cannot be read back",
      {
        makeCanvas: () =>
          quietCanvas(
            async () => png,
            () => {
              throw new DOMException("The canvas is too large.", "IndexSizeError");
            },
          ),
      },
      "Unable to render clipboard image.",
      "pixels",
    ],
  ])(
    "reports %s with the user's message, without rendering again here",
    async (_case, fields, message, output = "png") => {
      const here = onThisThread();
      const renderer = createPictureRenderer(() => new InProcessWorker(platform(fields)), here);
      const run = await renderer.render({ ...job, output });
      expect(run.result).toEqual({ ok: false, message });
      expect(here).not.toHaveBeenCalled();
    },
  );

  it.each<[string, Partial<PictureWorkerPlatform>]>([
    ["fonts that do not load", { loadFonts: async () => false }],
    ["a font load that throws", { loadFonts: () => Promise.reject(new Error("NetworkError")) }],
    ["no canvas", { makeCanvas: () => null }],
  ])("renders here when the worker has %s, and keeps doing so", async (_case, fields) => {
    const worker = new InProcessWorker(platform(fields));
    const here = onThisThread();
    const renderer = createPictureRenderer(() => worker, here);

    expect((await renderer.render(job)).result.ok).toBe(true);
    expect((await renderer.render(job)).result.ok).toBe(true);
    expect(here).toHaveBeenCalledTimes(2);
    expect(worker.received).toHaveLength(1);
    expect(worker.terminated).toBe(true);
  });

  it("renders the waiting picture here when the worker's script fails to load", async () => {
    const worker = new InProcessWorker(platform());
    worker.postMessage = (message) => {
      worker.received.push(message);
      setTimeout(() => worker.onerror?.(new Event("error")));
    };
    const here = onThisThread();
    const run = await createPictureRenderer(() => worker, here).render(job);

    expect(run.result.ok).toBe(true);
    expect(here).toHaveBeenCalledWith(job);
    expect(worker.terminated).toBe(true);
  });

  it("renders here when no worker can be started", async () => {
    const here = onThisThread();
    const failing = () => {
      throw new Error("SecurityError");
    };
    await createPictureRenderer(failing, here).render(job);
    await createPictureRenderer(null, here).render(job);
    expect(here).toHaveBeenCalledTimes(2);
  });

  it.each<[string, () => Promise<Response>, PictureRun["result"]]>([
    [
      "puts the picture on the clipboard",
      async () => new Response("null", { status: 200 }),
      { ok: true, picture: { kind: "written" } },
    ],
    [
      "reports the host's refusal in its words",
      async () => new Response(JSON.stringify("The system clipboard could not be taken."), { status: 400 }),
      { ok: false, message: "The system clipboard could not be taken." },
    ],
    [
      "reports a call that never reached the host",
      async () => {
        throw new TypeError("Load failed");
      },
      { ok: false, message: "Load failed" },
    ],
  ])("the worker hands the pixels to the host itself, which %s", async (_case, answer, result) => {
    const fetch = vi.fn(answer);
    vi.stubGlobal("fetch", fetch);
    try {
      const here = onThisThread();
      const run = await createPictureRenderer(() => new InProcessWorker(platform()), here).render({
        ...job,
        output: "pixels",
        hostCalls: "dravolin://localhost/.host-call",
      });
      expect(run.result).toEqual(result);
      expect(run.steps.map((step) => step.name)).toEqual(["fetch", "draw", "pixels", "send"]);
      const [url, init] = fetch.mock.calls[0] as unknown as [string, RequestInit];
      const sent = new URL(url);
      expect(`${sent.protocol}//${sent.host}${sent.pathname}`).toBe("dravolin://localhost/.host-call");
      expect(sent.searchParams.get("command")).toBe("clipboard:write_png");
      expect(JSON.parse(sent.searchParams.get("args") ?? "")).toEqual(drawnSize);
      expect(init.method).toBe("POST");
      expect((init.body as ArrayBuffer).byteLength).toBe(drawnSize.width * drawnSize.height * 4);
      expect(here).not.toHaveBeenCalled();
    } finally {
      vi.unstubAllGlobals();
    }
  });
});
