import { useAppStore } from "../../app/useAppStore";
import { ratingBadgeText, ratingBadgeTooltip } from "../model/ratingBadge";
import { selectRatingShown, selectRatingView } from "../synergySelectors";

/** "Dravolin Rating: 90", its make-up in the tooltip, its look by tier. */
export function RatingBadge() {
  const shown = useAppStore(selectRatingShown);
  const { rating, pairingCount } = useAppStore(selectRatingView);
  if (!shown) return null;
  return (
    <span
      className={`rating-badge rating-badge--${rating ? rating.tier : "pending"}`}
      title={ratingBadgeTooltip(rating, pairingCount)}
    >
      {ratingBadgeText(rating)}
    </span>
  );
}
