import "./skinArt.css";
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
  /** "eager" where the caller already draws only what is near the view (the picker's grid). */
  loading?: "lazy" | "eager";
}

/**
 * Drawn where a skin's picture cannot load (a catalog host without art, no connection): the
 * names on the theme's colours, in the picture's place and size, instead of a broken image.
 */
function SkinArtPlaceholder({
  championName,
  name,
  className,
}: {
  championName: string;
  name: string;
  className?: string;
}) {
  return (
    <div className={`${className ?? ""} skin-art-placeholder`} role="img" aria-label={name}>
      <span className="skin-art-placeholder-text" aria-hidden="true">
        {name !== championName && <span className="skin-art-placeholder-champion">{championName}</span>}
        <span className="skin-art-placeholder-name">{name}</span>
      </span>
    </div>
  );
}

/**
 * A skin's load-screen picture: the remote one at once, replaced by the picture from the local
 * game files when the host finds one, and back to the remote one if the local file will not show.
 * When the remote one will not show either, a placeholder with the names takes its place.
 */
export function SkinArt({ skin, formIndex, className, loading = "lazy" }: SkinArtProps) {
  const form = formAt(skin, formIndex);
  const remote = form?.loadScreenUrl ?? skin.loadScreenUrl;
  const key = localArtKey(skin, form);

  const [resolved, setResolved] = useState<{ key: string; source: string | null }>();
  const [brokenSource, setBrokenSource] = useState<string>();
  const [brokenRemote, setBrokenRemote] = useState<string>();
  useEffect(() => {
    // Answered earlier in this run: the render below already shows it, and asking again would
    // only re-render every card of a grid once more.
    if (knownLocalArt(key) !== undefined) return;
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
  const name = shownName(skin, formIndex);

  if (source === brokenRemote) {
    return <SkinArtPlaceholder championName={skin.championName} name={name} className={className} />;
  }
  return (
    <img
      className={className}
      src={source}
      alt={name}
      loading={loading}
      decoding="async"
      draggable={false}
      onError={() => {
        if (source !== remote) setBrokenSource(source);
        else setBrokenRemote(source);
      }}
    />
  );
}
