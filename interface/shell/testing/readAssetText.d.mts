/** The text of a file under interface/assets. */
export function readAssetText(name: string): string;
