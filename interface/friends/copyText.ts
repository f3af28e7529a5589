/**
 * Puts text on the clipboard. Where the asynchronous clipboard is missing (an insecure origin,
 * an older web view) a hidden read-only field is selected and the platform's copy command used.
 * Rejects with the reason when neither works.
 */
export async function copyText(text: string): Promise<void> {
  if (typeof navigator !== "undefined" && navigator.clipboard?.writeText) {
    await navigator.clipboard.writeText(text);
    return;
  }
  const field = document.createElement("textarea");
  field.value = text;
  field.readOnly = true;
  field.setAttribute("aria-hidden", "true");
  field.style.position = "fixed";
  field.style.opacity = "0";
  document.body.append(field);
  try {
    field.select();
    // The old command is the only way left when the clipboard interface is missing.
    if (!document.execCommand("copy")) throw new Error("Copy failed");
  } finally {
    field.remove();
  }
}
