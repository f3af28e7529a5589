import logoUrl from "../../assets/logo.svg";
import logoLightUrl from "../../assets/logo-light.svg";
import { CollectionButton } from "../../cloud/view/CollectionButton";
import { useAppStore } from "../storeContext";
import { isLightMode } from "../theme/colorMode";
import { ColorModeToggle } from "./ColorModeToggle";
import { LeagueStatusPill } from "./LeagueStatusPill";
import { TabBar } from "./TabBar";

export function Header() {
  // An image cannot read the page's colours: the light mode has its own, darker logo.
  const light = useAppStore((state) => isLightMode(state.preferences.colorMode));
  return (
    <header className="app-header">
      <img className="app-logo" src={light ? logoLightUrl : logoUrl} alt="Dravolin" width={174} height={40} />
      <LeagueStatusPill />
      <CollectionButton />
      <TabBar />
      <ColorModeToggle />
    </header>
  );
}
