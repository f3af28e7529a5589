import { LANE_LABELS, LANES } from "../../catalog/lanes";
import { SkinArt } from "../../catalog/SkinArt";
import { formIndex } from "../../catalog/skinQueries";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import {
  selectBuilderWords,
  selectFitAvailable,
  selectFormatCount,
  selectLaneLocksAvailable,
  selectSlotPlayer,
} from "../builderSelectors";
import { isLaneLocked } from "../model/filterRecord";
import { masteryLevel } from "../model/ownership";
import { slotCaption } from "../model/slotCaption";
import type { SlotRecord } from "../model/slotRecord";
import { LaneIcon, LockIcon } from "./builderIcons";
import { MasteryBadge } from "./MasteryBadge";
import { ChampionLockField, PlayerField, SlotMasteryField } from "./SlotFields";
import { useBuilderState } from "./useBuilder";

export interface SlotCardProps {
  readonly slot: SlotRecord;
  readonly position: number;
  readonly dragging: boolean;
  onLanePointerDown(event: React.PointerEvent<HTMLElement>, slot: SlotRecord): void;
  /** Left and Right on the focused lane label move the slot. */
  onLaneKeyDown(event: React.KeyboardEvent<HTMLElement>, slot: SlotRecord): void;
  /** Whether a click on the art is the tail of a drag and must not open the picker. */
  clickSuppressed(): boolean;
}

/** One lane of the comp: its pick, its player and the controls that edit the slot. */
export function SlotCard({
  slot,
  position,
  dragging,
  onLanePointerDown,
  onLaneKeyDown,
  clickSuppressed,
}: SlotCardProps) {
  const n = position + 1;
  const lane = LANES[position]!;
  const dictionary = useAppStore(selectDictionary);
  const words = useAppStore(selectBuilderWords);
  const formatCount = useAppStore(selectFormatCount);
  const player = useAppStore((state) => selectSlotPlayer(state, slot.id));
  const catalog = useAppStore((state) => state.catalog);
  const { toggles, showMastery, laneLocksAvailable, fitAvailable } = useBuilderState((state) => ({
    toggles: state.toggles,
    showMastery: state.preferences.showMastery,
    laneLocksAvailable: selectLaneLocksAvailable(state),
    fitAvailable: selectFitAvailable(state),
  }));
  const actions = useBuilderState((state) => ({
    openPicker: state.openSlotPicker,
    openDetails: state.openSkinDetails,
    toggleLock: state.toggleLock,
    nextForm: state.nextForm,
    clearSelection: state.clearSelection,
  }));

  const skin = slot.selectedSkinId === null ? undefined : catalog?.skinById.get(slot.selectedSkinId);
  const caption = slotCaption(slot, skin, player, catalog, {
    skins: words.skins,
    noSourceSelected: dictionary.builder.noSourceSelected,
    formatCount,
  });
  const laneLocked = isLaneLocked(slot, toggles);
  const level = skin && player ? masteryLevel(player, skin) : null;
  const currentForm = skin ? formIndex(skin, slot.selectedSkinFormIndex) : undefined;
  const nextFormIndex = skin && currentForm !== undefined ? (currentForm + 1) % skin.forms.length : undefined;

  return (
    <article
      className={`slot-card${dragging ? " slot-card--dragging" : ""}`}
      data-slot-id={slot.id}
      data-draggable={!laneLocked}
    >
      <header
        className={`slot-lane${laneLocked ? "" : " slot-lane--draggable"}`}
        title={laneLocked ? undefined : "Drag to reorder"}
        onPointerDown={(event) => onLanePointerDown(event, slot)}
        {...(laneLocked
          ? {}
          : {
              role: "button",
              tabIndex: 0,
              "aria-label": `Move slot ${n}`,
              "aria-describedby": "slot-move-hint",
              "aria-keyshortcuts": "ArrowLeft ArrowRight",
              onKeyDown: (event: React.KeyboardEvent<HTMLElement>) => onLaneKeyDown(event, slot),
            })}
      >
        {!laneLocked && (
          <span className="drag-handle" aria-hidden="true">
            ⠿
          </span>
        )}
        <span>{LANE_LABELS[lane]}</span>
      </header>

      <div className={`slot-art${skin ? " slot-art--picked" : ""}`}>
        {skin ? (
          <SkinArt skin={skin} formIndex={slot.selectedSkinFormIndex} className="slot-art-image" />
        ) : (
          <div className="slot-art-empty" />
        )}
        {player && (
          <button
            type="button"
            className="slot-art-open"
            title="Select Skin"
            aria-label={`Select skin for slot ${n}`}
            onClick={() => {
              if (!clickSuppressed()) actions.openPicker(slot.id);
            }}
          >
            {!skin && <span className="slot-art-prompt">Select Skin</span>}
          </button>
        )}
        {skin && (
          <>
            <div className="slot-art-tools">
              <button
                type="button"
                className="art-button"
                title="Skin Info"
                aria-label={`Show skin details for slot ${n}`}
                onClick={() => actions.openDetails(slot.id)}
              >
                i
              </button>
              <button
                type="button"
                className="art-button"
                title="Lock Skin"
                aria-label={`Lock skin for slot ${n}`}
                aria-pressed={slot.lockSkin}
                onClick={() => actions.toggleLock(slot.id, "skin")}
              >
                <LockIcon />
              </button>
              {laneLocksAvailable && (
                <button
                  type="button"
                  className="art-button"
                  title="Lock Lane"
                  aria-label={`Lock lane for slot ${n}`}
                  aria-pressed={slot.lockLane}
                  onClick={() => actions.toggleLock(slot.id, "lane")}
                >
                  <LaneIcon />
                </button>
              )}
              {fitAvailable && (
                <button
                  type="button"
                  className="art-button art-button--text"
                  title={dictionary.filters.requireFit}
                  aria-label={`Require lane fit for slot ${n}`}
                  aria-pressed={slot.requireFit}
                  onClick={() => actions.toggleLock(slot.id, "fit")}
                >
                  {dictionary.filters.requireFit}
                </button>
              )}
              <button
                type="button"
                className="art-button art-button--clear"
                title="Clear Selection"
                aria-label={`Clear selected skin for slot ${n}`}
                onClick={() => actions.clearSelection(slot.id)}
              >
                ✕
              </button>
            </div>
            <div className="slot-art-badges">
              {slot.selectedNeedsAcquire && (
                <span className="badge badge--reach">{dictionary.filters.withinReach}</span>
              )}
              {showMastery && level !== null && player && (
                <MasteryBadge
                  level={level}
                  playerName={player.displayName}
                  championName={skin.championName}
                />
              )}
            </div>
            {skin.forms.length >= 2 && currentForm !== undefined && nextFormIndex !== undefined && (
              <div className="slot-forms">
                {skin.forms.map((form, index) => (
                  <span
                    key={form.id}
                    className={`form-dot${index === currentForm ? " form-dot--current" : ""}`}
                    title={form.shortName}
                  />
                ))}
                <button
                  type="button"
                  className="art-button"
                  title={`Next form: ${skin.forms[nextFormIndex]!.shortName}`}
                  aria-label={`Show next ${skin.displayName} form`}
                  onClick={() => actions.nextForm(slot.id)}
                >
                  →
                </button>
              </div>
            )}
          </>
        )}
      </div>

      <div className="slot-caption">
        <strong className="slot-skin-name">{caption.skinName ?? "\u00a0"}</strong>
        <span className="slot-detail">{caption.detail}</span>
      </div>
      <div className="slot-inputs">
        <PlayerField slot={slot} position={position} />
        <ChampionLockField slot={slot} position={position} />
        <SlotMasteryField slot={slot} position={position} />
      </div>
    </article>
  );
}
