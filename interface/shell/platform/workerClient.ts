/*
 * The one gateway to a dedicated worker that does slow work off the interface thread. A worker
 * is a speed-up, never a requirement: where it cannot be started, refuses a message, fails to
 * load or says it cannot do the work, every job waiting on it and every later one runs on the
 * page instead. The interface stalls for that while; the answer is the same.
 */

/** The parts of a Worker the client uses. */
export interface WorkerPort<Request, Reply> {
  postMessage(message: Request): void;
  onmessage: ((event: MessageEvent<Reply>) => void) | null;
  onerror: ((event: Event) => void) | null;
  terminate(): void;
}

/**
 * What one reply from the worker means. "answer" and "failed" settle the job sent under `id`;
 * "unusable": this worker cannot do the work at all, so everything runs on the page from now on.
 */
export type WorkerReading<Answer> =
  | { readonly kind: "answer"; readonly id: number; readonly answer: Answer }
  | { readonly kind: "failed"; readonly id: number; readonly message: string }
  | { readonly kind: "unusable" };

export interface WorkerClientOptions<Job, Answer, Request, Reply> {
  /** Starts the worker on the first job; null where the platform has none. */
  readonly start: (() => WorkerPort<Request, Reply>) | null;
  /** The same work on the page. */
  readonly onPage: (job: Job) => Promise<Answer>;
  /** The messages that carry one job to the worker, which answers it under `id`. */
  readonly requests: (job: Job, id: number) => readonly Request[];
  readonly read: (reply: Reply) => WorkerReading<Answer>;
  /** The reason the jobs still waiting on the worker fail with when the client is disposed. */
  readonly stoppedMessage: string;
}

export interface WorkerClient<Job, Answer> {
  run(job: Job): Promise<Answer>;
  /** Stops the worker; waiting jobs fail, later ones run on the page. */
  dispose(): void;
}

interface Pending<Job, Answer> {
  readonly job: Job;
  readonly resolve: (answer: Answer) => void;
  readonly reject: (error: Error) => void;
}

export function createWorkerClient<Job, Answer, Request, Reply>(
  options: WorkerClientOptions<Job, Answer, Request, Reply>,
): WorkerClient<Job, Answer> {
  const { start, onPage, requests, read } = options;
  let port: WorkerPort<Request, Reply> | null = null;
  // Once a worker has failed, another would most likely fail the same way.
  let broken = start === null;
  let nextId = 1;
  const pending = new Map<number, Pending<Job, Answer>>();

  const stopWorker = () => {
    broken = true;
    port?.terminate();
    port = null;
  };

  const fallBack = () => {
    stopWorker();
    const waiting = [...pending.values()];
    pending.clear();
    for (const item of waiting) onPage(item.job).then(item.resolve, item.reject);
  };

  const settle = (reply: Reply) => {
    const reading = read(reply);
    if (reading.kind === "unusable") {
      fallBack();
      return;
    }
    const item = pending.get(reading.id);
    if (!item) return;
    pending.delete(reading.id);
    if (reading.kind === "answer") item.resolve(reading.answer);
    else item.reject(new Error(reading.message));
  };

  const ensurePort = (): WorkerPort<Request, Reply> | null => {
    if (broken || !start) return null;
    if (port) return port;
    try {
      port = start();
    } catch {
      broken = true;
      return null;
    }
    port.onmessage = (event) => settle(event.data);
    port.onerror = (event) => {
      // Handled here: the page's console need not report it as an uncaught error.
      event.preventDefault?.();
      fallBack();
    };
    return port;
  };

  return {
    run(job) {
      const worker = ensurePort();
      if (!worker) return onPage(job);
      const id = nextId++;
      return new Promise<Answer>((resolve, reject) => {
        pending.set(id, { job, resolve, reject });
        try {
          for (const request of requests(job, id)) worker.postMessage(request);
        } catch {
          // A message the worker cannot take (one that does not clone, say) is as good as no worker.
          fallBack();
        }
      });
    },
    dispose() {
      stopWorker();
      const waiting = [...pending.values()];
      pending.clear();
      for (const item of waiting) item.reject(new Error(options.stoppedMessage));
    },
  };
}
