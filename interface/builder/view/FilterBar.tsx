import { useId, useState } from "react";
import { DravolinisticToggles } from "./DravolinisticToggles";
import { FilterActions } from "./FilterActions";
import { FilterChips } from "./FilterChips";
import { FilterFields } from "./FilterFields";
import { RatingBadge } from "./RatingBadge";

/** Toggles, filter fields, chips and the reset buttons above the slots or the picker. */
export function FilterBar() {
  // A short window folds the filter fields away (the stylesheet decides when) so the five slots
  // fit; the fold button brings them back.
  const [fieldsShown, setFieldsShown] = useState(false);
  const fieldsId = useId();

  return (
    <section className={`filter-bar${fieldsShown ? " filter-bar--fields-shown" : ""}`} aria-label="Filters">
      <div className="filter-row filter-row--toggles">
        <DravolinisticToggles />
        <RatingBadge />
        <FilterActions
          fieldsShown={fieldsShown}
          fieldsId={fieldsId}
          onFold={() => setFieldsShown(!fieldsShown)}
        />
      </div>
      <FilterFields id={fieldsId} />
      <FilterChips />
    </section>
  );
}
