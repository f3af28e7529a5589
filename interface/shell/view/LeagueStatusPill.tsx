import { useShallow } from "zustand/react/shallow";
import { leaguePill } from "../leaguePill";
import { useShellStore } from "../storeContext";

export function LeagueStatusPill() {
  const pill = useShellStore(useShallow(leaguePill));
  const className = [
    "status-pill",
    pill.muted && "status-pill--muted",
    pill.warning && "status-pill--warning",
  ]
    .filter(Boolean)
    .join(" ");
  // A long Riot ID is cut to fit the header; the tooltip always holds the whole of it.
  return (
    <span className={className} data-testid="league-status" title={`League: ${pill.value}`}>
      League: <strong className="status-pill-value">{pill.value}</strong>
    </span>
  );
}
