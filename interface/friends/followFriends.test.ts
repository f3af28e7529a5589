import { beforeEach, expect, it, vi } from "vitest";
import { succeeded } from "../cloud/model/cloudFailure";
import { FakeGateway } from "../cloud/testing/fakeGateway";
import { collectionOf } from "../shell/testing/fixtures";
import { followFriends } from "./followFriends";
import { OWN_PUUID, readyStore } from "./testing";

let gateway: FakeGateway;

beforeEach(() => {
  localStorage.clear();
  gateway = new FakeGateway();
  gateway.answers.loadSharingDashboard = () => succeeded({ isCloudRegistered: true });
  gateway.answers.loadVisibleCollections = () =>
    succeeded({ collections: [{ accountKey: "k", displayName: "Vi" }] });
});

const count = (name: string) => gateway.calls.filter((call) => call.name === name).length;

it("loads both at start, the dashboard again after each upload, and nothing for unrelated changes", async () => {
  const app = readyStore(gateway);
  const stop = followFriends(app, () => true);
  await vi.waitFor(() => expect(app.getState().sharingDashboard).not.toBeNull());
  await vi.waitFor(() => expect(app.getState().sharedCollections).toHaveLength(1));
  expect([count("loadSharingDashboard"), count("loadVisibleCollections")]).toEqual([1, 1]);

  app.setState({ statusMessage: "anything", friendSearchText: "x" });
  app.setState({ syncCounter: app.getState().syncCounter + 1 });
  await vi.waitFor(() => expect(count("loadSharingDashboard")).toBe(2));
  expect(count("loadVisibleCollections")).toBe(1);
  stop();
});

it("waits for a ready collection, and empties the friends' collections without a cloud user", async () => {
  const app = readyStore(gateway);
  app.setState({ localCollection: collectionOf("someone-else") });
  const stop = followFriends(app, () => true);
  await vi.waitFor(() => expect(count("loadVisibleCollections")).toBe(1));
  expect(count("loadSharingDashboard")).toBe(0);

  app.setState({ localCollection: collectionOf(OWN_PUUID) });
  await vi.waitFor(() => expect(count("loadSharingDashboard")).toBe(1));
  await vi.waitFor(() => expect(app.getState().sharedCollections).toHaveLength(1));

  app.setState({ cloudUser: null });
  await vi.waitFor(() => expect(app.getState().sharedCollections).toEqual([]));
  stop();
});
