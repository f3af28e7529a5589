import type { SkinRecord } from "../../catalog/catalogTypes";
import { formIndex } from "../../catalog/skinQueries";
import type { SlotRecord } from "../model/slotRecord";
import { useBuilderState } from "./useBuilder";

/** A dot per form of a skin that has several, and the button that shows the next one. */
export function SlotFormSwitch({ slot, skin }: { slot: SlotRecord; skin: SkinRecord }) {
  const { nextForm } = useBuilderState((state) => ({ nextForm: state.nextForm }));
  const currentForm = formIndex(skin, slot.selectedSkinFormIndex);
  if (skin.forms.length < 2 || currentForm === undefined) return null;
  const nextFormIndex = (currentForm + 1) % skin.forms.length;
  return (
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
        onClick={() => nextForm(slot.id)}
      >
        →
      </button>
    </div>
  );
}
