import { expect, it } from "vitest";
import { launchOrder } from "../shell/startup/launch";
import { APP_LAUNCH_STEPS } from "./appParts";

it("the app's launch starts every step once, in an order that keeps each step's constraints", () => {
  const order = launchOrder(APP_LAUNCH_STEPS).map((step) => step.name);
  const at = (name: string) => order.indexOf(name);
  expect(new Set(order).size).toBe(APP_LAUNCH_STEPS.length);
  // Account tracking sees the client poll's first answer; the update check follows the catalog
  // request; the friends' loads follow the cloud sign-in and the account's own cloud collection.
  expect(at("collection-sync-follow")).toBeLessThan(at("client-poll"));
  expect(at("catalog-load")).toBeLessThan(at("update-check"));
  expect(at("friends-follow")).toBeGreaterThan(at("own-cloud-collection"));
  expect(at("own-cloud-collection")).toBeGreaterThan(at("cloud-sign-in"));
  expect(order[0]).toBe("settle-preferences");
});
