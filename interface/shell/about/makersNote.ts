/** The maker's note on the About tab, one entry per paragraph. */
export const MAKERS_NOTE: readonly string[] = [
  "Dravolin started on voice chat: my friends and I kept trying to colour-coordinate our team comps, " +
    "scrolling through five skin collections at once to find a skin line everyone could field. " +
    "A spreadsheet did not survive the first evening, so this app took its place.",
  "It is built and looked after by one person. The aim is simple: something fun to use, genuinely " +
    "useful before a game, and easy to pass around your group.",
  "Keeping collections synced between friends runs on a cloud service that costs real money every " +
    "month. If Dravolin earns a place in your routine, a donation through the linked page helps cover " +
    "that, but it is never expected.",
  "The best support is sharing Dravolin with your friends. Every connected collection adds options to " +
    "everyone's comps, so the more of you there are, the more fun it gets.",
  "Thank you for trying it, and have fun matching your squad.",
];
