import { useEffect, useState } from "react";
import { createLatestAnswer } from "../shell/latestAnswer";
import type { SkinRecord } from "./catalogTypes";
import { knownLocalArt, localArtKey, resolveLocalArt } from "./localArt";
import { formAt, shownName } from "./skinQueries";

export interface SkinArtProps {
  skin: SkinRecord;
  /** The selected form of a tiered skin; the first form when not given. */
  formIndex?: number | null;
  className?: string;
}

/**
 * A skin's load-screen picture: the remote one at once, replaced by the picture from the local
 * game files when the host finds one, and back to the remote one if the local file will not show.
 */
export function SkinArt({ skin, formIndex, className }: SkinArtProps) {
  const form = formAt(skin, formIndex);
  const remote = form?.loadScreenUrl ?? skin.loadScreenUrl;
  const key = localArtKey(skin, form);

  const [resolved, setResolved] = useState<{ key: string; source: string | null }>();
  const [brokenSource, setBrokenSource] = useState<string>();
  useEffect(() => {
    // A card re-used for another skin must not show the art that arrives for the previous one.
    const latest = createLatestAnswer();
    const isCurrent = latest.begin();
    void resolveLocalArt(skin, form).then((source) => {
      if (isCurrent()) setResolved({ key, source });
    });
    return latest.dropAll;
  }, [key, skin, form]);

  const local = resolved?.key === key ? resolved.source : (knownLocalArt(key) ?? null);
  const source = local !== null && local !== brokenSource ? local : remote;

  return (
    <img
      className={className}
      src={source}
      alt={shownName(skin, formIndex)}
      loading="lazy"
      decoding="async"
      draggable={false}
      onError={() => {
        if (source !== remote) setBrokenSource(source);
      }}
    />
  );
}
