import { Footer } from "./Footer";
import { Header } from "./Header";
import { useShellParts } from "./shellParts";
import { TabContent } from "./TabContent";
import { ToastRegion } from "./ToastRegion";
import { UpdateDialog } from "../update/UpdateDialog";

/** The page: header, the only scrolling area, footer, and the overlays above them. */
export function AppShell() {
  const { banners } = useShellParts();
  return (
    <div className="app">
      <Header />
      <main className="app-content">
        {banners.map((Banner, at) => (
          <Banner key={at} />
        ))}
        <TabContent />
      </main>
      <Footer />
      {/* Dialogs open above everything else; the toast comes last so it stays on top. */}
      <UpdateDialog />
      <ToastRegion />
    </div>
  );
}
