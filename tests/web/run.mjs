// Runs the browser cases against a built site:
//     node tests/web/run.mjs [site folder] [part of a case's name]
// The site is served by scripts/serve-web on 127.0.0.1; the cases run in
// Debian's Chromium, headless, with WebGL on SwiftShader, and once more in a
// Chromium without WebGL. Screenshots of each look are kept in
// $VIELNIS_WEB_ARTEFACTS (or a folder under /tmp, printed at the end).
// Exit status 1 if a case failed.

import path from "node:path";
import { ARTEFACTS, TOP, runCases } from "./harness.mjs";
import {
  cases, downloads, overPlainHttp, updates, withoutWebGL,
} from "./cases.mjs";

const site = path.resolve(process.argv[2] || path.join(TOP, "build-web", "site"));
const only = process.argv[3];
let failed = await runCases(cases, { site, only });
failed += await runCases(updates, { site, only });
failed += await runCases(downloads, { site, only });
failed += await runCases(overPlainHttp, { site, only, host: "skola.test" });
failed += await runCases(withoutWebGL, { site, only, browserArgs: ["--disable-webgl"] });
console.log(`${failed ? failed + " failed" : "all passed"}; screenshots in ${ARTEFACTS}`);
process.exit(failed ? 1 : 0);
