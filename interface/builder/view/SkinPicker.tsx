import { useVirtualizer } from "@tanstack/react-virtual";
import { memo, useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { SkinArt } from "../../catalog/SkinArt";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectFormatCount, selectPickerList, selectSlotPlayer } from "../builderSelectors";
import { type Candidate, captionChroma } from "../model/candidateList";
import { masteryLevel, ownsSkin } from "../model/ownership";
import type { Player } from "../model/players";
import { MasteryBadge } from "./MasteryBadge";
import { useBuilderState } from "./useBuilder";

const CARD_WIDTH = 176;
const CARD_HEIGHT = 360;
const GAP = 14;

// Scrolling re-renders the picker on every frame; a card whose skin and player did not change keeps
// what it drew, so a frame's work is the rows that came into view.
const PickerCard = memo(function PickerCard({
  candidate,
  player,
  chosenChromas,
  showMastery,
  withinReachLabel,
  onPick,
}: {
  candidate: Candidate;
  player: Player;
  chosenChromas: readonly string[];
  showMastery: boolean;
  withinReachLabel: string;
  onPick(candidate: Candidate): void;
}) {
  const { skin } = candidate;
  const chroma = captionChroma(skin, chosenChromas);
  const level = ownsSkin(player, skin) ? masteryLevel(player, skin) : null;
  return (
    <button type="button" className="picker-card" onClick={() => onPick(candidate)}>
      <span className="picker-art">
        {/* The list draws only the rows near the view, so there is nothing left to load lazily. */}
        <SkinArt skin={skin} className="picker-art-image" loading="eager" />
        <span className="picker-badges">
          {candidate.withinReachNeeded && <span className="badge badge--reach">{withinReachLabel}</span>}
          {showMastery && level !== null && (
            <MasteryBadge level={level} playerName={player.displayName} championName={skin.championName} />
          )}
        </span>
      </span>
      <span className="picker-caption">{chroma ? `${skin.displayName} - ${chroma}` : skin.displayName}</span>
      <span className="picker-champion">{skin.championName}</span>
    </button>
  );
});

/**
 * How many cards fit across the grid's width. Measured in a layout effect, before the browser
 * paints, so however the picker was opened no frame shows the grid in a single column.
 */
function useColumns(element: HTMLElement | null): number {
  const [columns, setColumns] = useState(1);
  useLayoutEffect(() => {
    if (!element) return;
    const measure = () =>
      setColumns(Math.max(1, Math.floor((element.clientWidth + GAP) / (CARD_WIDTH + GAP))));
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [element]);
  return columns;
}

/** The skins the open slot's player may take, as a grid that draws only the rows in view. */
export function SkinPicker() {
  const slotId = useAppStore((state) => state.pickerSlotId);
  const player = useAppStore((state) => selectSlotPlayer(state, slotId));
  const { candidates, unfilteredCount } = useAppStore(selectPickerList);
  const formatCount = useAppStore(selectFormatCount);
  const dictionary = useAppStore(selectDictionary);
  const { toggles, chosenChromas, showMastery, closePicker, pickSkin } = useBuilderState((state) => ({
    toggles: state.toggles,
    chosenChromas: state.filters.selectedChromas,
    showMastery: state.preferences.showMastery,
    closePicker: state.closePicker,
    pickSkin: state.pickSkin,
  }));
  const [scroller, setScroller] = useState<HTMLDivElement | null>(null);
  const columns = useColumns(scroller);
  const rows = Math.ceil(candidates.length / columns);
  const virtualizer = useVirtualizer({
    count: rows,
    getScrollElement: () => scroller,
    estimateSize: () => CARD_HEIGHT + GAP,
    overscan: 2,
  });
  const onPick = useCallback(
    (chosen: Candidate) => {
      if (slotId) pickSkin(slotId, chosen);
    },
    [slotId, pickSkin],
  );
  const back = useRef<HTMLButtonElement>(null);
  useEffect(() => back.current?.focus(), []);
  // Escape leaves the picker like Back, unless something on top (a dialog, an open suggestion
  // list) took the key first.
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || event.defaultPrevented) return;
      if (document.querySelector("dialog[open]")) return;
      closePicker();
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [closePicker]);

  if (!slotId || !player) return null;
  const n = candidates.length;
  const showsBoth = toggles.dravolinisticOnly && unfilteredCount > n;

  return (
    <section className="skin-picker" aria-labelledby="picker-heading">
      <header className="picker-header">
        <button ref={back} type="button" className="button" onClick={closePicker}>
          Back
        </button>
        <h2 id="picker-heading">{player.displayName}</h2>
        <p className="picker-count" aria-live="polite">
          {showsBoth
            ? `${formatCount(n)} of ${formatCount(unfilteredCount)} skins`
            : `${formatCount(n)} skins`}
          {showsBoth && <small className="picker-count-note">Dravolinistic Only</small>}
        </p>
      </header>
      <div className="picker-scroller" ref={setScroller}>
        {n === 0 ? (
          <p className="picker-empty">
            {toggles.withinReach ? "No Results Within Reach" : "No Results Found"}
          </p>
        ) : (
          <div className="picker-grid" style={{ height: virtualizer.getTotalSize() }}>
            {virtualizer.getVirtualItems().map((row) => (
              <div
                key={row.key}
                className="picker-row"
                style={{
                  transform: `translateY(${row.start}px)`,
                  gridTemplateColumns: `repeat(${columns}, ${CARD_WIDTH}px)`,
                }}
              >
                {candidates.slice(row.index * columns, row.index * columns + columns).map((candidate) => (
                  <PickerCard
                    key={candidate.skin.id}
                    candidate={candidate}
                    player={player}
                    chosenChromas={chosenChromas}
                    showMastery={showMastery}
                    withinReachLabel={dictionary.filters.withinReach}
                    onPick={onPick}
                  />
                ))}
              </div>
            ))}
          </div>
        )}
      </div>
    </section>
  );
}
