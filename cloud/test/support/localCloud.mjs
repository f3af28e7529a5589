// Where the local cloud of this test run listens, from DRAVOLIN_CLOUD_URL (scripts/cloud prints
// it; scripts/test starts one local cloud for the whole run and hands it to every test).
export function localCloud() {
  const value = process.env.DRAVOLIN_CLOUD_URL;
  if (!value) throw new Error("DRAVOLIN_CLOUD_URL is not set: start a local cloud with scripts/cloud start");
  const url = new URL(value);
  const port = (name) => {
    const text = url.searchParams.get(name);
    if (!text) throw new Error(`DRAVOLIN_CLOUD_URL lacks ${name}`);
    return Number(text);
  };
  return {
    host: url.hostname,
    projectId: url.searchParams.get("project"),
    authPort: port("auth"),
    functionsPort: port("functions"),
    firestorePort: port("firestore"),
  };
}
