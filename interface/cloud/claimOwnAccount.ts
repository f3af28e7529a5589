import { errorText } from "../shell/host";
import type { SummonerIdentity } from "../shell/hostRecords";
import { selectActiveSummoner } from "../shell/selectors";
import type { AppState } from "../app/appState";
import type { CloudFeatureState } from "./cloudFeature";
import type { CloudGateway } from "./cloudGateway";
import { NO_PUUID_CLAIM, claimAnswerFrom, previousUseNotice, type ClaimAnswer } from "./model/accountClaim";
import { failed, succeeded, type CloudResult } from "./model/cloudFailure";

/** Writes the cloud feature's own fields. */
type Set = (patch: Partial<CloudFeatureState>) => void;
type Get = () => AppState;

/** The League client's access token for its signed-in account; rejects with the host's text. */
export type ProofSource = () => Promise<string>;

/**
 * Claims the signed-in League account for this cloud session with the client's proof. The token
 * goes straight into the call and is dropped with it: it is never put in state, storage, the
 * console or a message. When another installation held the account, the status says so once.
 */
export async function claimWithProof(
  set: Set,
  get: Get,
  gateway: CloudGateway,
  proof: ProofSource,
  summoner: SummonerIdentity,
): Promise<CloudResult<ClaimAnswer>> {
  if (!summoner.puuid) return failed({ code: "", message: NO_PUUID_CLAIM });
  let answer: CloudResult<unknown>;
  try {
    answer = await gateway.call("claimAccount", { summoner, ownershipProof: await proof() });
  } catch (error) {
    const text = error === undefined || error === null ? "" : errorText(error);
    return failed({ code: "", message: text || "The League client did not prove this Riot account." });
  }
  if (!answer.ok) return answer;
  const claim = claimAnswerFrom(answer.value);
  if (claim.previousUseAt) {
    const notice = previousUseNotice(claim.previousUseAt);
    get().setStatusMessage(notice);
    set({ ownershipNotice: notice });
  }
  return succeeded(claim);
}

/**
 * One claim at a time per account: the dashboard, the friends' collections and the upload may all
 * be refused at once, and one proof answers them all.
 */
export function createAccountClaims(get: Get, set: Set, gateway: () => CloudGateway, proof: ProofSource) {
  const inFlight = new Map<string, Promise<CloudResult<ClaimAnswer>>>();
  return (): Promise<CloudResult<ClaimAnswer>> => {
    const state = get();
    const summoner = selectActiveSummoner(state);
    if (!summoner)
      return Promise.resolve(
        failed({ code: "", message: "Sign in to the League client to connect this Riot account." }),
      );
    const key = `${state.cloudUser?.uid ?? ""}:${summoner.puuid ?? summoner.summoner_id}`;
    const running = inFlight.get(key);
    if (running) return running;
    const claim = claimWithProof(set, get, gateway(), proof, summoner).finally(() => inFlight.delete(key));
    inFlight.set(key, claim);
    return claim;
  };
}
