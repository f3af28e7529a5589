/** "M-7", with whose level on which champion as its tooltip. */
export function MasteryBadge({
  level,
  playerName,
  championName,
}: {
  level: number;
  playerName: string;
  championName: string;
}) {
  return (
    <span className="badge badge--mastery" title={`${playerName} mastery level ${level} on ${championName}`}>
      M-{level}
    </span>
  );
}
