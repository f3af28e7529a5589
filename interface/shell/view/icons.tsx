/** Small line icons drawn in the current text colour. */

export function SunIcon() {
  return (
    <svg className="icon" viewBox="0 0 24 24" width="18" height="18" aria-hidden="true" focusable="false">
      <circle cx="12" cy="12" r="4.2" fill="none" stroke="currentColor" strokeWidth="1.8" />
      <g stroke="currentColor" strokeWidth="1.8" strokeLinecap="round">
        <line x1="12" y1="2.5" x2="12" y2="4.8" />
        <line x1="12" y1="19.2" x2="12" y2="21.5" />
        <line x1="2.5" y1="12" x2="4.8" y2="12" />
        <line x1="19.2" y1="12" x2="21.5" y2="12" />
        <line x1="5.3" y1="5.3" x2="6.9" y2="6.9" />
        <line x1="17.1" y1="17.1" x2="18.7" y2="18.7" />
        <line x1="5.3" y1="18.7" x2="6.9" y2="17.1" />
        <line x1="17.1" y1="6.9" x2="18.7" y2="5.3" />
      </g>
    </svg>
  );
}

export function MoonIcon() {
  return (
    <svg className="icon" viewBox="0 0 24 24" width="18" height="18" aria-hidden="true" focusable="false">
      <path
        d="M20 14.6A8.2 8.2 0 0 1 9.4 4a8.2 8.2 0 1 0 10.6 10.6Z"
        fill="none"
        stroke="currentColor"
        strokeWidth="1.8"
        strokeLinejoin="round"
      />
    </svg>
  );
}
