// Figures for the local cloud (run by scripts/bench-cloud with a local cloud up): callable
// timings through the web SDK and the memory of the emulator processes. Prints, asserts nothing.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { Timestamp } from "firebase-admin/firestore";
import { adminDb } from "../test/support/admin.mjs";
import { closePlayers, claim, friendCode, player, register, riotAccount, sync } from "../test/support/players.mjs";

const [firebasePid, firestorePid] = process.argv.slice(2).map(Number);
const RUNS = 15;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function timings(work, runs = RUNS) {
  await work(); // the first call starts a function worker; not counted
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const start = performance.now();
    await work();
    times.push(performance.now() - start);
  }
  return { median: median(times), max: Math.max(...times) };
}

const print = (what, { median: mid, max }, runs = RUNS) => console.log(`${what}: median ${mid.toFixed(1)} ms, max ${max.toFixed(1)} ms (${runs} runs)`);

// syncCollection: 1,500 skins, 300 of them with chromas (3 each), 170 mastery entries.
const uploader = await player();
const account = riotAccount("Bench");
const skins = Array.from({ length: 1500 }, (_, i) => 1000 * (1 + (i % 170)) + Math.floor(i / 170) + 1);
const chromas = Object.fromEntries(skins.slice(0, 300).map((id) => [id, [id * 10 + 1, id * 10 + 2, id * 10 + 3]]));
const mastery = Object.fromEntries(Array.from({ length: 170 }, (_, i) => [i + 1, (i % 7) + 1]));
print("claimAccount, a fresh simulator token each time", await timings(() => claim(uploader, account)));
print(
  "syncCollection, 1,500 skins and 300 chroma entries",
  await timings(() => sync(uploader, account, { ownedSkinIds: skins, ownedChromaIdsBySkinId: chromas, championMasteryLevels: mastery })),
);

// loadSharingDashboard: 200 friends and 50 incoming requests, written straight to Firestore.
const viewer = await player();
const me = riotAccount("Viewer");
await register(viewer, me);
const db = adminDb();
const now = Date.now();
let batch = db.batch();
let pending = 0;
const flush = async () => {
  if (pending > 0) await batch.commit();
  batch = db.batch();
  pending = 0;
};
for (let i = 0; i < 250; i += 1) {
  const other = riotAccount(`Other ${i}`);
  batch.set(db.doc(`riotAccounts/${other.key}`), { ownerUid: `bench-${i}`, riotDisplayName: `Other ${i}#EUW`, shareId: friendCode(other.key) });
  if (i < 200) {
    const pair = [me.key, other.key].sort();
    batch.set(db.doc(`friendships/${pair.join("_")}`), { members: pair, since: Timestamp.fromMillis(now - i * 1000) });
  } else {
    batch.set(db.doc(`shareRequests/${other.key}_${me.key}`), {
      requesterUid: `bench-${i}`,
      requesterRiotAccountId: other.key,
      requesterDisplayName: `Other ${i}#EUW`,
      targetOwnerUid: viewer.uid,
      targetRiotAccountId: me.key,
      targetDisplayName: "Viewer#EUW",
      status: "pending",
      createdAt: Timestamp.fromMillis(now - i * 1000),
      respondedAt: null,
    });
  }
  pending += 2;
  if (pending >= 400) await flush();
}
await flush();
const board = await viewer.call("loadSharingDashboard", { viewerRiotAccountId: me.key, leagueFriendAccountIds: [] });
console.log(`dashboard holds ${board.friends.length} friends and ${board.incomingRequests.length} requests`);
print(
  "loadSharingDashboard, 200 friends and 50 requests",
  await timings(() => viewer.call("loadSharingDashboard", { viewerRiotAccountId: me.key, leagueFriendAccountIds: [] })),
);

// A blocked player's request to the blocker and to an unknown Friend Code must take the same time
// (both run the same transaction), so that timing tells the two apart no better than the answers.
const [blocked, blocker] = [await player(), await player()];
const [blockedAccount, blockerAccount] = [riotAccount("Blocked"), riotAccount("Blocker")];
await register(blocked, blockedAccount);
await register(blocker, blockerAccount);
await blocker.call("blockAccount", { blockerRiotAccountId: blockerAccount.key, blockedRiotAccountId: blockedAccount.key });
const request = (targetShareId) => () =>
  blocked.call("createShareRequest", { requesterRiotAccountId: blockedAccount.key, targetShareId }).catch(() => undefined);
// Taken in turns, so that a change of load on the machine weighs on both alike.
const [blockerTimes, nobodyTimes] = [[], []];
const toBlockerCall = request(friendCode(blockerAccount.key));
const toNobodyCall = request("DQ-0000-0000-0000");
await toBlockerCall();
await toNobodyCall();
for (let run = 0; run < 41; run += 1) {
  for (const [call, times] of run % 2 ? [[toBlockerCall, blockerTimes], [toNobodyCall, nobodyTimes]] : [[toNobodyCall, nobodyTimes], [toBlockerCall, blockerTimes]]) {
    const start = performance.now();
    await call();
    times.push(performance.now() - start);
  }
}
const toBlocker = { median: median(blockerTimes), max: Math.max(...blockerTimes) };
const toNobody = { median: median(nobodyTimes), max: Math.max(...nobodyTimes) };
print("createShareRequest to a blocker's code", toBlocker, 41);
print("createShareRequest to an unknown code", toNobody, 41);
console.log(`blocker / unknown median ratio: ${(toBlocker.median / toNobody.median).toFixed(2)} (the aim: within 0.8 to 1.2)`);
await closePlayers();

// Memory: resident size of each emulator process and of the function workers firebase-tools runs.
function rssMb(pid) {
  const line = readFileSync(`/proc/${pid}/status`, "utf8").split("\n").find((l) => l.startsWith("VmRSS:"));
  return Number(line.split(/\s+/)[1]) / 1024;
}
function descendants(pid) {
  let children = [];
  try {
    children = execFileSync("ps", ["-o", "pid=", "--ppid", String(pid)], { encoding: "utf8" }).split("\n").filter(Boolean).map(Number);
  } catch {
    children = [];
  }
  return children.flatMap((child) => [child, ...descendants(child)]);
}
const workers = descendants(firebasePid).map(rssMb);
console.log(
  `memory: firebase-tools (auth, functions) ${rssMb(firebasePid).toFixed(0)} MB; ` +
    `${workers.length} function worker process(es) ${workers.map((mb) => mb.toFixed(0)).join(" + ") || "0"} MB; ` +
    `Firestore emulator ${rssMb(firestorePid).toFixed(0)} MB`,
);
process.exit(0);
