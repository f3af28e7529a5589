import { Component, type ErrorInfo, type ReactNode } from "react";
import { errorText } from "../host";

interface GuardState {
  readonly failure: { readonly error: unknown } | null;
}

/**
 * Catches a failure while drawing any view, so one broken view cannot leave an empty window.
 * The store is untouched, so "Try again" draws the interface as it was.
 */
export class RenderErrorGuard extends Component<{ children: ReactNode }, GuardState> {
  override state: GuardState = { failure: null };

  static getDerivedStateFromError(error: unknown): GuardState {
    return { failure: { error } };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error("Dravolin render error", error, info.componentStack);
  }

  override render(): ReactNode {
    const { failure } = this.state;
    if (!failure) return this.props.children;
    return (
      <div className="render-error" role="alert">
        <div className="render-error-panel">
          <p className="eyebrow">Render error</p>
          <h1>Dravolin hit a UI error</h1>
          <p className="render-error-message">{errorText(failure.error)}</p>
          <button
            type="button"
            className="button button--primary"
            onClick={() => this.setState({ failure: null })}
          >
            Try again
          </button>
        </div>
      </div>
    );
  }
}
