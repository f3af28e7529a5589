import type { CatalogSources } from "../buildCatalog";

export const FIXTURE_MIRROR: string;
export const REAL_MIRROR: string;

export interface MirrorTexts {
  version: string;
  championData: string;
  skinLines: string;
  skins: string;
  collectionTexts: string | undefined;
  statisticsText: string;
}

export function hasMirror(root: string): boolean;
export function readMirrorTexts(root: string, language?: string): MirrorTexts;
export function parseMirrorTexts(texts: MirrorTexts, language?: string): CatalogSources;
export function readMirrorSources(root: string, language?: string): CatalogSources;

export function readLocalizedSkinsText(root: string, language: string): string | undefined;
