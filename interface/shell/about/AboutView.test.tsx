import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import defaults from "../../../config/deployment.json";
import { LEGAL_NOTICE } from "../legalNotice";
import { AppStoreProvider } from "../storeContext";
import { shellStoreFromStorage } from "../testing/shellStore";
import { AboutView } from "./AboutView";

beforeEach(() => {
  localStorage.clear();
  // jsdom has no <dialog> methods; the platform's own behaviour is what the app relies on.
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) {
    this.open = true;
  };
  HTMLDialogElement.prototype.close ??= function (this: HTMLDialogElement) {
    this.open = false;
  };
  render(
    <AppStoreProvider store={shellStoreFromStorage()}>
      <AboutView />
    </AppStoreProvider>,
  );
});

afterEach(() => {
  cleanup();
  delete window.__DRAVOLIN__;
  vi.restoreAllMocks();
});

describe("About tab", () => {
  it("has the five-paragraph note, then the three links in order", () => {
    expect(document.querySelectorAll(".about-note p")).toHaveLength(5);
    expect([...document.querySelectorAll(".about-links button")].map((b) => b.textContent)).toEqual([
      "Privacy Policy",
      "Buy Me a Coffee ❤️",
      "Terms of Service",
    ]);
  });

  it.each([
    ["Privacy Policy", "Dravolin Privacy Policy", 6],
    ["Terms of Service", "Dravolin Terms of Service", 10],
  ])("%s opens its text in the dialog", (button, title, paragraphs) => {
    fireEvent.click(screen.getByRole("button", { name: button }));
    const dialog = screen.getByRole("dialog", { name: title });
    expect(dialog.querySelector(".eyebrow")?.textContent).toBe(button);
    const texts = [...dialog.querySelectorAll(".legal-text p")];
    expect(texts[0]?.innerHTML).toBe("<strong>Effective date:</strong> May 2026");
    // The effective-date line, then the text's own paragraphs.
    expect(texts).toHaveLength(1 + paragraphs);
    if (button === "Terms of Service") expect(texts.at(-1)?.textContent).toBe(LEGAL_NOTICE);

    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("a click outside the legal dialog closes it", () => {
    fireEvent.click(screen.getByRole("button", { name: "Privacy Policy" }));
    const dialog = screen.getByRole("dialog");
    fireEvent.click(dialog.querySelector("p")!);
    expect(screen.getByRole("dialog")).toBeTruthy();
    fireEvent.click(dialog);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  describe("Buy Me a Coffee", () => {
    const donation = defaults.donationUrl;

    it("opens the donation page through the host's opener", async () => {
      const bridge = vi.fn(async () => null);
      window.__DRAVOLIN__ = { invoke: bridge };
      const open = vi.spyOn(window, "open").mockImplementation(() => null);
      fireEvent.click(screen.getByRole("button", { name: "Buy Me a Coffee ❤️" }));
      await waitFor(() => expect(bridge).toHaveBeenCalledWith("opener:open_url", { url: donation }));
      expect(open).not.toHaveBeenCalled();
    });

    it.each([
      [
        "the host cannot open it",
        () => (window.__DRAVOLIN__ = { invoke: vi.fn(() => Promise.reject("No browser.")) }),
      ],
      ["there is no host", () => undefined],
    ])("falls back to a new window without opener access when %s", async (_name, setUp) => {
      setUp();
      const open = vi.spyOn(window, "open").mockImplementation(() => null);
      fireEvent.click(screen.getByRole("button", { name: "Buy Me a Coffee ❤️" }));
      await waitFor(() => expect(open).toHaveBeenCalledWith(donation, "_blank", "noopener,noreferrer"));
    });
  });
});
