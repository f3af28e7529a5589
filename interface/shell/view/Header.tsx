import logoUrl from "../../assets/logo.svg";
import { ColorModeToggle } from "./ColorModeToggle";
import { LeagueStatusPill } from "./LeagueStatusPill";
import { TabBar } from "./TabBar";

export function Header() {
  return (
    <header className="app-header">
      <img className="app-logo" src={logoUrl} alt="Dravolin" width={168} height={40} />
      <LeagueStatusPill />
      {/* The collection button sits here, between the status pill and the tabs. */}
      <TabBar />
      <ColorModeToggle />
    </header>
  );
}
