// Start-up of the browser edition, from the page's navigation to the first
// painted window, in headless Chromium (WebGL on SwiftShader): the handbook's
// page against the page of a bare Qt Widgets window with one button, built
// with the same Qt, build type and page (scripts/build-web bare), run by run
// in turn, each run in a fresh browser context (no cache: the program is
// downloaded and compiled anew, as on a first visit), served from
// 127.0.0.1 by scripts/serve-web with the brotli copies.
//
//     node bench/web/startup.mjs [handbook site] [bare site] [rounds]
//
// The first painted window: the first frame Qt draws on the canvas in which
// the canvas's centre (where both windows stand) is no longer the grey Qt
// clears it with, read back from WebGL in the task that drew it; and, on the
// way, when the page showed the canvas (the program downloaded, compiled and
// started). Needs the
// browser cases' node_modules (tests/web: npm ci).

import fs from "node:fs";
import path from "node:path";
import { TOP, VIEWPORT, launch, serve } from "../../tests/web/harness.mjs";

const handbookSite = path.resolve(process.argv[2] || path.join(TOP, "build-web", "site"));
const bareSite = path.resolve(process.argv[3] || path.join(TOP, "build-web", "bare", "site"));
const rounds = Number(process.argv[4] || 11);

// Runs in the page before its own scripts: notes the time of the first
// frame whose centre pixel is drawn.
function watchFirstPaint() {
  // When the program runs (its main() has begun): the page shows the canvas.
  document.addEventListener("DOMContentLoaded", () => {
    new MutationObserver(() => {
      if (document.body.dataset.state === "running" && !window.vielnisRunning)
        window.vielnisRunning = performance.now();
    }).observe(document.body, { attributes: true });
  });
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, options) {
    const context = getContext.call(this, kind, options);
    if (!context || !/webgl/.test(kind) || context.vielnisWatched || this.id !== "qtcanvas")
      return context;
    context.vielnisWatched = true;
    const canvas = this;
    let pending = false;
    const look = () => {
      pending = false;
      if (window.vielnisFirstPaint)
        return;
      const pixel = new Uint8Array(4);
      context.readPixels(canvas.width >> 1, canvas.height >> 1, 1, 1, context.RGBA,
                         context.UNSIGNED_BYTE, pixel);
      if (pixel[0] !== 0x33 || pixel[1] !== 0x33 || pixel[2] !== 0x33)
        window.vielnisFirstPaint = performance.now();
    };
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = context[name];
      context[name] = function (...args) {
        const result = draw.apply(this, args);
        if (!pending && !window.vielnisFirstPaint) {
          pending = true;
          queueMicrotask(look); // once this task's drawing is done, before it is shown
        }
        return result;
      };
    }
    return context;
  };
}

async function once(browser, address) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  await context.addInitScript(watchFirstPaint);
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => window.vielnisFirstPaint, null, { timeout: 60000, polling: 20 });
  const [time, running] = await page.evaluate(() => [window.vielnisFirstPaint, window.vielnisRunning]);
  await context.close();
  return { time, running };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1];
};
const load = () => fs.readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");

const handbook = await serve(handbookSite);
const bare = await serve(bareSite);
const browser = await launch();
const times = { handbook: [], bare: [] };
const runs = { handbook: [], bare: [] }; // downloaded, compiled and started
const loadBefore = load();
try {
  await once(browser, bare.address); // the browser's own first start, not counted
  for (let round = 0; round < rounds; ++round) {
    const order = round % 2 ? ["handbook", "bare"] : ["bare", "handbook"];
    for (const which of order) {
      const { time, running } = await once(browser, which === "handbook" ? handbook.address : bare.address);
      times[which].push(time);
      runs[which].push(running);
    }
  }
} finally {
  await browser.close();
  handbook.stop();
  bare.stop();
}

const h = median(times.handbook), b = median(times.bare);
console.log(`load average before ${loadBefore}, after ${load()}; ${rounds} rounds, interleaved`);
console.log(`bare Qt window, navigation to first painted window   median ${b.toFixed(0)} ms ` +
            `(${times.bare.map((t) => t.toFixed(0)).join(" ")})`);
console.log(`handbook start window, navigation to first paint     median ${h.toFixed(0)} ms ` +
            `(${times.handbook.map((t) => t.toFixed(0)).join(" ")})`);
console.log(`of which to the program's start (downloaded, compiled, main() begun): bare ` +
            `${median(runs.bare).toFixed(0)} ms, handbook ${median(runs.handbook).toFixed(0)} ms`);
console.log(`time ratio ${(h / b).toFixed(2)} (target at most 1.3); handbook under 2 s: ${h < 2000}`);
for (const site of [handbookSite, bareSite]) {
  const name = fs.readdirSync(site).find((file) => file.endsWith(".wasm"));
  const file = path.join(site, name);
  const size = (suffix) => (fs.existsSync(file + suffix) ? fs.statSync(file + suffix).size / 1e6 : NaN);
  console.log(`${name.padEnd(18)} ${size("").toFixed(2)} MB; gzip -9 ${size(".gz").toFixed(2)} MB; ` +
              `brotli -q 11 ${size(".br").toFixed(2)} MB`);
}
