import { useMemo } from "react";
import { useShallow } from "zustand/react/shallow";
import { selectClientName } from "../shell/selectors";
import { useAppStore } from "../app/useAppStore";
import { dataTiles } from "./dataTiles";
import { LastSyncErrorBanner } from "./LastSyncErrorBanner";
import "./data.css";

/** How much of the catalog the user owns, and how the client, the cloud and the account stand. */
export function DataView() {
  const inputs = useAppStore(
    useShallow((state) => ({
      catalog: state.catalog,
      localCollection: state.localCollection,
      clientStatus: state.clientStatus,
      clientName: selectClientName(state),
      uploading: state.uploading,
      lastSyncError: state.lastSyncError,
      signedInToCloud: state.cloudUser !== null,
      connectionSettled: state.connectionSettled,
    })),
  );
  const tiles = useMemo(() => dataTiles(inputs), [inputs]);
  return (
    <>
      <dl className="data-tiles">
        {tiles.map((tile) => (
          <div key={tile.label} className="data-tile">
            <dt className="data-tile-label">{tile.label}</dt>
            <dd className="data-tile-value">{tile.value}</dd>
          </div>
        ))}
      </dl>
      {inputs.lastSyncError && <LastSyncErrorBanner error={inputs.lastSyncError} />}
    </>
  );
}
