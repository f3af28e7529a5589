import type { SkinRecord } from "../../catalog/catalogTypes";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { masteryLevel } from "../model/ownership";
import type { Player } from "../model/players";
import type { SlotRecord } from "../model/slotRecord";
import { MasteryBadge } from "./MasteryBadge";

export interface SlotArtBadgesProps {
  readonly slot: SlotRecord;
  readonly skin: SkinRecord;
  readonly player: Player | undefined;
}

/** What the picked skin asks of its player: acquiring it, and their mastery of its champion. */
export function SlotArtBadges({ slot, skin, player }: SlotArtBadgesProps) {
  const withinReach = useAppStore((state) => selectDictionary(state).filters.withinReach);
  const showMastery = useAppStore((state) => state.preferences.showMastery);
  const level = player ? masteryLevel(player, skin) : null;
  return (
    <div className="slot-art-badges">
      {slot.selectedNeedsAcquire && <span className="badge badge--reach">{withinReach}</span>}
      {showMastery && level !== null && player && (
        <MasteryBadge level={level} playerName={player.displayName} championName={skin.championName} />
      )}
    </div>
  );
}
