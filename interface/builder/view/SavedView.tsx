import "./saved.css";
import { SkinArt } from "../../catalog/SkinArt";
import { isLanguage, languageTag } from "../../shell/i18n";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectSavedLoadouts } from "../exportSelectors";
import { type SavedLoadoutRecord, savedLoadoutTitle, savedPairingNote } from "../model/savedLoadouts";

function SavedCard({ saved, locale }: { saved: SavedLoadoutRecord; locale: string }) {
  const common = useAppStore((state) => selectDictionary(state).common);
  const skinById = useAppStore((state) => state.catalog?.skinById);
  const loadSaved = useAppStore((state) => state.loadSaved);
  const deleteSaved = useAppStore((state) => state.deleteSaved);
  return (
    <li className="saved-card" data-saved-id={saved.id}>
      <div className="saved-card-head">
        <h2 className="saved-card-title">{savedLoadoutTitle(saved, locale)}</h2>
        <div className="saved-card-actions">
          <button type="button" className="button button--primary" onClick={() => loadSaved(saved.id)}>
            {common.load}
          </button>
          <button type="button" className="button" onClick={() => deleteSaved(saved.id)}>
            {common.delete}
          </button>
        </div>
      </div>
      <ul className="saved-pairings">
        {saved.pairings.map((pairing, index) => {
          const skin = skinById?.get(pairing.skinId);
          return (
            <li key={`${pairing.slotId}-${index}`} className="saved-pairing">
              <span className="saved-pairing-art">
                {skin && (
                  <SkinArt skin={skin} formIndex={pairing.skinFormIndex} className="saved-pairing-image" />
                )}
              </span>
              <span className="saved-pairing-text">
                <span className="saved-pairing-player">{pairing.sourceName}</span>
                <span className="saved-pairing-skin">{pairing.skinName}</span>
                <small className="saved-pairing-note">{savedPairingNote(pairing)}</small>
              </span>
            </li>
          );
        })}
      </ul>
    </li>
  );
}

/** The Saved tab: one card per saved comp, newest first. */
export function SavedView() {
  const saved = useAppStore(selectSavedLoadouts);
  const language = useAppStore((state) => state.preferences.language);
  const locale = isLanguage(language) ? languageTag(language) : "en-US";
  if (saved.length === 0) return <p className="saved-empty">No saved builds yet</p>;
  return (
    <ul className="saved-list">
      {saved.map((record) => (
        <SavedCard key={record.id} saved={record} locale={locale} />
      ))}
    </ul>
  );
}
