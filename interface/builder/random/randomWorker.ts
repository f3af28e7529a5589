// The Random search, off the interface thread: several "Any Collection" slots can keep it
// busy for a while, and the app must stay responsive meanwhile.
import { randomWorkerHandler } from "./randomWorkerHandler";
import type { RandomWorkerReply, RandomWorkerRequest } from "./randomWorkerProtocol";

interface WorkerScope {
  onmessage: ((event: MessageEvent<RandomWorkerRequest>) => void) | null;
  postMessage(message: RandomWorkerReply): void;
}

const scope = self as unknown as WorkerScope;
const handle = randomWorkerHandler((reply) => scope.postMessage(reply));
scope.onmessage = (event) => handle(event.data);
