import { useEffect, useRef, type ReactNode } from "react";

export interface ModalDialogProps {
  readonly className?: string;
  readonly labelledBy: string;
  onClose(): void;
  /** False for dialogs holding typed input, which a stray click beside them must not throw away. */
  readonly closeOnOutsideClick?: boolean;
  readonly children: ReactNode;
}

/**
 * A modal dialog on the platform's own <dialog>: focus moves into it and stays there, Escape
 * closes it, and the page behind cannot be reached. A click outside its panel closes it too,
 * unless the dialog says otherwise.
 */
export function ModalDialog({
  className,
  labelledBy,
  onClose,
  closeOnOutsideClick = true,
  children,
}: ModalDialogProps) {
  const ref = useRef<HTMLDialogElement>(null);
  useEffect(() => {
    const dialog = ref.current;
    if (dialog && !dialog.open) dialog.showModal();
    return () => dialog?.close();
  }, []);
  return (
    <dialog
      ref={ref}
      className={`modal ${className ?? ""}`}
      aria-labelledby={labelledBy}
      onCancel={(event) => {
        event.preventDefault();
        onClose();
      }}
      onClick={(event) => {
        // The dialog element itself is only hit on its backdrop: the panel covers the rest.
        if (closeOnOutsideClick && event.target === event.currentTarget) onClose();
      }}
    >
      <div className="modal-panel">{children}</div>
    </dialog>
  );
}
