import { useShallow } from "zustand/react/shallow";
import { leaguePill } from "../leaguePill";
import { useAppStore } from "../storeContext";

export function LeagueStatusPill() {
  const pill = useAppStore(useShallow(leaguePill));
  const className = ["status-pill", pill.muted && "status-pill--muted", pill.warning && "status-pill--warning"]
    .filter(Boolean)
    .join(" ");
  return (
    <span className={className} data-testid="league-status">
      League: <strong>{pill.value}</strong>
    </span>
  );
}
