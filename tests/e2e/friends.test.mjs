// The Friends tab in the real app against lcu-sim and the local cloud. The app's player and one
// of the simulator's League friends both sync with Dravolin; the friend is played by a second
// cloud user from Node (the same web SDK the interface uses). The app finds the friend among its
// League friends, sends a request, sees the friend after they accept, builds with the friend's
// collection, and blocking the friend takes that collection away again.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { randomUUID } from "node:crypto";
import { access, mkdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { ROOT, startApp, tempDir, until } from "./harness.mjs";

const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";
const SIM_BINARY = path.join(ROOT, "build", "lcu-sim");

async function startSimulator(lockfile, fixture) {
  const sim = spawn(SIM_BINARY, ["--lockfile", lockfile, "--fixture", fixture], { stdio: ["ignore", "pipe", "inherit"] });
  await until(
    () =>
      access(lockfile).then(
        () => true,
        () => sim.exitCode !== null && Promise.reject(new Error("lcu-sim did not start")),
      ),
    "lcu-sim's lockfile",
  );
  return sim;
}

/** Clicks the button named `name` inside the Friends tab row of `who`. */
function clickInRow(app, who, name) {
  return app.run(
    `const row = [...document.querySelectorAll(".friend-row")].find((li) => li.querySelector(".friend-name")?.textContent === arguments[0]);
     const button = row && [...row.querySelectorAll("button")].find((b) => b.textContent === arguments[1] && !b.disabled);
     if (button) button.click();
     return !!button;`,
    who,
    name,
  );
}

/** The names listed in a Friends tab panel, by its title. */
function panelNames(app, title) {
  return app.run(
    `const panel = [...document.querySelectorAll(".friends-panel")].find((p) => p.querySelector("h2")?.textContent === arguments[0]);
     return panel ? [...panel.querySelectorAll(".friend-name")].map((n) => n.textContent) : null;`,
    title,
  );
}

describe("friends in the real app", { skip: cloudUrl === "" && "no local cloud (run through scripts/test)" }, () => {
  let mirror;
  let sim;
  let app;
  let friend;
  let closePlayers;

  before(async () => {
    mirror = await startMirrorServer({ port: 0 });
  });
  after(async () => {
    await app?.stop({ clean: true });
    if (sim && sim.exitCode === null) sim.kill("SIGTERM");
    await closePlayers?.();
    await mirror?.close();
  });

  test("A finds B among League friends, B accepts, A builds with B's collection, A blocks B", async () => {
    const players = await import("../../cloud/test/support/players.mjs");
    closePlayers = players.closePlayers;

    // Fresh ids for both accounts, so every run starts with accounts nobody has claimed.
    const fixture = JSON.parse(await readFile(path.join(ROOT, "tools", "lcu-sim", "demo-fixture.json"), "utf8"));
    fixture.summoner.puuid = randomUUID();
    const leagueFriend = fixture.friends[0];
    leagueFriend.puuid = randomUUID();
    const friendName = `${leagueFriend.gameName}#${leagueFriend.gameTag}`;
    const machine = await tempDir("dravolin-friends-");
    const fixtureFile = path.join(machine, "fixture.json");
    await writeFile(fixtureFile, JSON.stringify(fixture));
    const lockfile = path.join(machine, "League of Legends", "lockfile");
    await mkdir(path.dirname(lockfile), { recursive: true });
    sim = await startSimulator(lockfile, fixtureFile);

    // B: the League friend, synced with a small collection.
    friend = await players.player();
    const friendAccount = {
      summoner: {
        summoner_id: 77,
        puuid: leagueFriend.puuid,
        display_name: friendName,
        game_name: leagueFriend.gameName,
        tag_line: leagueFriend.gameTag,
        profile_icon_id: 1,
      },
      key: players.accountKey(leagueFriend.puuid),
    };
    await players.sync(friend, friendAccount, { ownedSkinIds: [1001, 103001] });

    // A: the app reads its collection from the simulator and uploads it; on the next start it
    // takes that collection from the cloud, which makes it ready for the Friends tab.
    const env = {
      DRAVOLIN_CLOUD_URL: cloudUrl,
      DRAVOLIN_DDRAGON_URL: mirror.ddragonUrl,
      DRAVOLIN_CDRAGON_URL: mirror.cdragonUrl,
      DRAVOLIN_LCU_LOCKFILE: lockfile,
    };
    app = await startApp({ env });
    const state = () => app.run("return window.__DRAVOLIN_AUTOMATION__?.state() ?? null");
    await until(async () => {
      const current = await state();
      return current?.cloudUser && current.catalogVersion;
    }, "the cloud sign-in and the catalog");
    const read = await app.invoke("sync_local_collection");
    assert.equal(read.ok, true, read.error);
    await app.runAsync(
      "const done = arguments[arguments.length - 1]; window.__DRAVOLIN_AUTOMATION__.uploadCollection(arguments[0], 'Loaded').then(() => done(true));",
      read.value,
    );
    assert.equal((await state()).lastSyncError, null);
    const home = app.home;
    await app.stop();
    app = await startApp({ env, home });
    await until(async () => (await state())?.collectionName, "the collection taken from the cloud");

    await app.run(`[...document.querySelectorAll(".tab-button")].find((b) => b.textContent.trim() === "Friends")?.click();`);
    await until(
      async () => (await panelNames(app, "League Friends on Dravolin"))?.includes(friendName),
      `${friendName} under League Friends on Dravolin`,
    );
    assert.ok(await clickInRow(app, friendName, "Send"));
    await until(async () => (await panelNames(app, "Outgoing Requests"))?.includes(friendName), "the outgoing request");

    // B accepts from Incoming Requests.
    const board = await friend.call("loadSharingDashboard", {
      viewerRiotAccountId: friendAccount.key,
      leagueFriendAccountIds: [],
    });
    assert.equal(board.incomingRequests.length, 1);
    await friend.call("acceptShareRequest", { requestId: board.incomingRequests[0].id });

    await app.run(`document.querySelector('button[aria-label="Refresh Friends"]').click();`);
    await until(async () => (await panelNames(app, "Friends"))?.includes(friendName), `${friendName} under Friends`);
    await until(async () => (await state()).sharedPlayers?.includes(friendName), "the friend as a builder player");
    await app.screenshot(path.join(machine, "friends.png"));

    assert.ok(await clickInRow(app, friendName, "Block"));
    await until(
      () =>
        app.run(
          `const dialog = document.querySelector("dialog[open]");
           const block = dialog && [...dialog.querySelectorAll("button")].find((b) => b.textContent === "Block");
           if (block) block.click();
           return !!block;`,
        ),
      "the block confirmation",
    );
    await until(async () => (await panelNames(app, "Blocked Accounts"))?.includes(friendName), "the blocked account");
    await until(async () => (await state()).sharedPlayers?.length === 0, "the friend gone from the builder players");
  });
});
