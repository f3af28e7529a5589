/*
 * The Friend Code field: what a player types or pastes is shown in the "DQ-XXXX-XXXX-XXXX" form
 * while they type, and the caret stays where they were typing.
 */

export interface FieldText {
  readonly text: string;
  /** Where the caret goes in `text`. */
  readonly caret: number;
}

const PREFIX = "DQ";
const GROUP = 4;

const significant = (character: string) => /[0-9A-Z]/.test(character);

/**
 * The field's text in code form: upper case; once it starts with "DQ" (spaces and dashes
 * anywhere are ignored), the rest falls into groups of four after "DQ-". No dash is added after
 * the last character typed, so deleting one backwards works as expected. Anything else is only
 * upper-cased: the send check then says what is wrong with it.
 */
export function friendCodeText(typed: string): string {
  const upper = typed.toUpperCase();
  const characters = [...upper].filter(significant).join("");
  if (!characters.startsWith(PREFIX) || characters.length === PREFIX.length) {
    return characters.startsWith(PREFIX) ? PREFIX : upper;
  }
  const body = characters.slice(PREFIX.length);
  const groups: string[] = [];
  for (let start = 0; start < body.length; start += GROUP) groups.push(body.slice(start, start + GROUP));
  return [PREFIX, ...groups].join("-");
}

/** Where the caret goes after the same number of letters and digits as before it in the typed text. */
function caretAfter(text: string, count: number): number {
  if (count === 0) return 0;
  let seen = 0;
  for (let index = 0; index < text.length; index += 1) {
    if (significant(text[index]!)) seen += 1;
    if (seen === count) return index + 1;
  }
  return text.length;
}

/** The field after a change: the code form, and the caret kept after the same character. */
export function friendCodeInput(typed: string, caret: number): FieldText {
  const text = friendCodeText(typed);
  if (text === typed.toUpperCase()) return { text, caret };
  const before = [...typed.slice(0, caret).toUpperCase()].filter(significant).length;
  return { text, caret: caretAfter(text, before) };
}
