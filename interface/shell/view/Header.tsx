import logoUrl from "../../assets/logo.svg";
import logoLightUrl from "../../assets/logo-light.svg";
import { useShellStore } from "../storeContext";
import { isLightMode } from "../theme/colorMode";
import { ColorModeToggle } from "./ColorModeToggle";
import { LeagueStatusPill } from "./LeagueStatusPill";
import { useShellParts } from "./shellParts";
import { TabBar } from "./TabBar";

export function Header() {
  // An image cannot read the page's colours: the light mode has its own, darker logo.
  const light = useShellStore((state) => isLightMode(state.preferences.colorMode));
  const { headerItems } = useShellParts();
  return (
    <header className="app-header">
      <img className="app-logo" src={light ? logoLightUrl : logoUrl} alt="Dravolin" width={174} height={40} />
      <LeagueStatusPill />
      {headerItems.map((Item, at) => (
        <Item key={at} />
      ))}
      <TabBar />
      <ColorModeToggle />
    </header>
  );
}
