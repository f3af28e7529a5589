// Types for the interface's tests.

export const ART_SIZES: Record<"loading" | "splash" | "centered" | "tiles", { width: number; height: number }>;
