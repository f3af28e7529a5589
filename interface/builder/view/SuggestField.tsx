import { useCombobox, type UseComboboxState, type UseComboboxStateChangeOptions } from "downshift";
import { useId, useState, type PointerEvent } from "react";
import { nameContains, nameKey } from "../model/nameMatch";
import { useMenuPlacement } from "./useMenuPlacement";

/** One suggestion: what it shows and a stable key. */
export interface Suggestion {
  readonly key: string;
  readonly label: string;
}

export interface SuggestFieldProps {
  /** The visible label, or null when the field is named by `ariaLabel` alone. */
  readonly label: string | null;
  readonly ariaLabel?: string;
  readonly placeholder: string;
  readonly value: string;
  readonly suggestions: readonly Suggestion[];
  readonly className?: string;
  readonly marked?: boolean;
  readonly title?: string;
  /** Every keystroke; also a chosen suggestion as if its label had been typed, without onChoose. */
  onType(text: string): void;
  /** A suggestion chosen from the list (or the only one left when Enter is pressed). */
  onChoose?(suggestion: Suggestion): void;
  /** Enter with no suggestion highlighted and more or less than one shown. */
  onEnter?(text: string): void;
  onFocus?(): void;
  onPrimaryPress?(): void;
  onLeave?(): void;
}

// Leaving the field must never pick whatever suggestion happened to be highlighted: the
// field's own leave rule decides what the text means.
function stateReducer<T>(_state: UseComboboxState<T>, { type, changes }: UseComboboxStateChangeOptions<T>) {
  if (type === useCombobox.stateChangeTypes.InputBlur) return { ...changes, selectedItem: null };
  return changes;
}

/**
 * A text field with a suggestion list (a WAI-ARIA combobox): free text is always accepted,
 * suggestions are offered for the text typed so far.
 */
export function SuggestField(props: SuggestFieldProps) {
  const { value, suggestions, onType, onEnter, onFocus, onPrimaryPress, onLeave } = props;
  const choose = (item: Suggestion) => (props.onChoose ? props.onChoose(item) : onType(item.label));
  const wanted = nameKey(value);
  const shown = wanted === "" ? suggestions : suggestions.filter((item) => nameContains(item.label, wanted));
  const inputId = useId();
  const combobox = useCombobox<Suggestion>({
    items: shown as Suggestion[],
    inputId,
    inputValue: value,
    selectedItem: null,
    itemToString: (item) => item?.label ?? "",
    stateReducer,
    onSelectedItemChange: ({ selectedItem }) => {
      if (selectedItem) choose(selectedItem);
    },
  });
  const { isOpen, highlightedIndex, getInputProps, getMenuProps, getItemProps, getLabelProps } = combobox;
  const menuOpen = isOpen && shown.length > 0;
  const [input, setInput] = useState<HTMLInputElement | null>(null);
  const [menu, setMenu] = useState<HTMLUListElement | null>(null);
  const menuStyle = useMenuPlacement(menuOpen, input, menu);

  return (
    <div className={`suggest-field${props.marked ? " suggest-field--marked" : ""} ${props.className ?? ""}`}>
      {props.label !== null && (
        <label className="field-label" {...getLabelProps()}>
          {props.label}
        </label>
      )}
      <input
        className="field-input"
        placeholder={props.placeholder}
        title={props.title}
        spellCheck={false}
        {...getInputProps({
          ref: setInput,
          "aria-label": props.ariaLabel,
          onChange: (event) => onType(event.currentTarget.value),
          onFocus: () => onFocus?.(),
          onPointerDown: (event: PointerEvent<HTMLInputElement>) => {
            if (event.button === 0) onPrimaryPress?.();
          },
          onBlur: () => onLeave?.(),
          onKeyDown: (event) => {
            if (event.key === "Enter" && (highlightedIndex < 0 || !isOpen)) {
              // Typed text that leaves a single suggestion means that suggestion.
              const only = wanted !== "" && shown.length === 1 ? shown[0] : undefined;
              if (only) choose(only);
              else onEnter?.(event.currentTarget.value);
              combobox.closeMenu();
            }
          },
        })}
      />
      <ul
        className={`suggest-menu${menuOpen ? " suggest-menu--open" : ""}`}
        style={menuStyle}
        {...getMenuProps({ ref: setMenu })}
      >
        {isOpen &&
          shown.map((item, index) => (
            <li
              key={item.key}
              className={`suggest-item${index === highlightedIndex ? " suggest-item--active" : ""}`}
              {...getItemProps({ item, index })}
            >
              {item.label}
            </li>
          ))}
      </ul>
    </div>
  );
}
