import "./builder.css";
import { useAppStore } from "../../app/useAppStore";
import { ExplanationDialog } from "./ExplanationDialog";
import { FilterBar } from "./FilterBar";
import { SaveDialog } from "./SaveDialog";
import { SkinDetailsDialog } from "./SkinDetailsDialog";
import { SkinPicker } from "./SkinPicker";
import { SlotRow } from "./SlotRow";

/** The Build tab: the filter bar above the five slots, or above the open slot's skin picker. */
export function BuildView() {
  const pickerOpen = useAppStore((state) => state.pickerSlotId !== null);
  const explanationOpen = useAppStore((state) => state.explanationOpen);
  const detailsOpen = useAppStore((state) => state.skinDetailsSlotId !== null);
  const closeExplanation = useAppStore((state) => state.setExplanationOpen);
  const saveDialogOpen = useAppStore((state) => state.saveDialogOpen);
  return (
    <div className="build-view">
      <FilterBar />
      {pickerOpen ? <SkinPicker /> : <SlotRow />}
      {explanationOpen && <ExplanationDialog onClose={() => closeExplanation(false)} />}
      {detailsOpen && <SkinDetailsDialog />}
      {saveDialogOpen && <SaveDialog />}
    </div>
  );
}
