// The handbook in the page, used as a person uses it: the start window,
// the periodic table (a click, typed letters, the picker, Ctrl+C), the
// solubility table's hover frames, zoom, printing as a PDF download, the
// page address as the command line, the calculator, the reaction helper
// (and a pupil's equation checked with a task worked from it),
// minimising to the bar
// at the foot of the page, exit, taps, and a start without the network.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import {
  ARTEFACTS, BLACK, BLUE, CHROMIUM, CYAN, ELEMENTS, MAROON, PLACES, Picture, RED, VIEWPORT,
  WEBGL_ARGS, WHITE, WINDOWS, Window, YELLOW, countingProxy, designSize, serve, until,
} from "./harness.mjs";

const TABLE = "Form2";
const IRON = { states: [[2, RED]], oxides: [[1, CYAN], [2, YELLOW], [3, RED]] }; // +3 red; B A S
const COPPER = { states: [[2, RED]], oxides: [[1, CYAN], [2, CYAN], [3, WHITE]] }; // +2 red; B B

async function startWindow(visit, query = "") {
  await visit.open(query);
  return visit.windowOf("Form1");
}

async function openTable(visit) {
  const start = await startWindow(visit);
  await visit.click(start.centreOf(PLACES.startEntries.KEPT[0]));
  return visit.windowOf(TABLE);
}

function element(table, symbol) {
  return table.centreOf(PLACES.element(...ELEMENTS[symbol]));
}

/** Whether the picture shows the element's red oxidation state and its
 * oxide cells' colours, each sampled inside the cell off its letter. */
function showsElement(table, expected) {
  return (shot) => expected.oxides.every(([n, colour]) => {
    const [left, top] = PLACES.oxideCell(n);
    return shot.pixel(...table.point(left + 30, top + 60)).join() === colour.join();
  }) && expected.states.every(([n, colour]) => shot.has(table.rect(PLACES.oxidationState(n)), colour));
}

/** Checks that the window stands whole on the page and centred on it. */
async function wholeOnThePage(visit, window, what) {
  const { width, height } = await visit.viewport();
  const [x, y, w, h] = window.frame;
  visit.check(x >= 0 && y >= 0 && x + w <= width && y + h <= height, `${what} is whole on the page`,
              { frame: window.frame, width, height });
  const [cx, cy] = window.centre();
  visit.check(Math.abs(cx - width / 2) <= 2 && Math.abs(cy - height / 2) <= 2,
              `${what} is centred on the page`, { frame: window.frame, width, height });
}

// The common buttons "-" and "x" of the table window and the calculator,
// in twips of their design areas.
const TABLE_MINIMISE = [11040, 120, 255, 375], TABLE_EXIT = [11280, 120, 255, 375];
const CALCULATOR_MINIMISE = [10635, 120, 255, 375], CALCULATOR_EXIT = [10875, 120, 255, 375];
const HELIUM = [18, 1]; // the table's last column

/** The table window on a page of its own size, at the zoom it is fitted to:
 * whole and centred, its last column and its "-" reachable by a click; then
 * the calculator (Ctrl+M) at its zoom, whole and centred. Gives the
 * calculator. */
async function fittedTableAndCalculator(visit, page, tableZoom, calculatorZoom) {
  await visit.open("?element=Fe", page);
  let table = await visit.windowOf(TABLE, { zoom: tableZoom });
  await wholeOnThePage(visit, table, `the table window at ${tableZoom} %`);
  await visit.click(table.centreOf(PLACES.element(...HELIUM)));
  const text = await visit.copied("Hēlijs");
  visit.check(text.includes("Elementa nosaukums: Hēlijs"), "a click on He, in the last column, shows it",
              text);
  await visit.click(table.centreOf(TABLE_MINIMISE));
  const dock = visit.page.locator("#vielnis-dock > *");
  visit.check(await until(async () => await dock.count() === 1, 10),
              "a click on the table's '-' minimises it to the bar");
  await dock.first().click();
  table = await visit.windowOf(TABLE, { zoom: tableZoom });
  await wholeOnThePage(visit, table, "the table window brought back");
  await visit.key("Control+m");
  const calculator = await visit.windowOf("Form13", { zoom: calculatorZoom });
  await wholeOnThePage(visit, calculator, `the calculator at ${calculatorZoom} %`);
  return calculator;
}

async function centredOnThePage(visit, window, what) {
  const [cx, cy] = window.centre();
  visit.check(Math.abs(cx - VIEWPORT.width / 2) <= 2 && Math.abs(cy - VIEWPORT.height / 2) <= 2,
              `${what} is centred in the page`, { frame: window.frame, viewport: VIEWPORT });
}

export const cases = {
  async "the start window: at its size, framed with its caption, centred, and its hover colours"(visit) {
    const start = await startWindow(visit);
    const [w, h] = designSize("Form1");
    const [, , fw, fh] = start.frame;
    visit.check(fw > w && fh - h > fw - w, "the start window (646 × 280) has a frame and a caption " +
                "bar above it", start.frame);
    await centredOnThePage(visit, start, "the framed start window");
    const [button, label] = PLACES.startEntries.VSU;
    await visit.move(start.centreOf(button));
    await visit.seen("pointing at VSU lights its caption cyan",
                     (shot) => shot.has(start.rect(label), CYAN));
    await visit.move(start.point(9000, 3600));
    await visit.seen("the bare background turns it yellow again",
                     (shot) => !shot.has(start.rect(label), CYAN) && shot.has(start.rect(label), YELLOW));
  },

  async "KEPT opens the table; a click on Fe fills the panel with its colours; Ctrl+C copies it"(visit) {
    const table = await openTable(visit);
    await centredOnThePage(visit, table, "the table window");
    await visit.click(element(table, "Fe"));
    await visit.seen("iron: +3 in red, oxide cells cyan, yellow, red", showsElement(table, IRON));
    const text = await visit.copied("Dzelzs", "Agregātstāvoklis");
    visit.check(text.includes("Agregātstāvoklis: Cieta viela") && text.includes("55,845(2)"),
                "Ctrl+C puts iron's panel on the browser's clipboard, Latvian letters intact", text);
  },

  async "typed letters find an element: cu is copper"(visit) {
    const table = await openTable(visit);
    await visit.type("cu");
    await visit.seen("copper: +2 in red, oxide cells cyan, cyan, white", showsElement(table, COPPER));
    const text = await visit.copied("Varš");
    visit.check(text.includes("Elementa nosaukums: Varš"), "the panel shows copper", text);
  },

  async "two clicks choose diamond from the picker"(visit) {
    const table = await openTable(visit);
    await visit.click(element(table, "C"));
    await visit.copied("Ogleklis");
    const [left, top, width, height] = PLACES.picker;
    const closed = await visit.look("picker-closed");
    const [px, py] = table.point(left, top + height);
    const listWidth = table.rect(PLACES.picker)[2];
    let bottom = null;
    await visit.click(table.point(left + width - 150, top + height / 2));
    await until(async () => {
      const shot = await visit.look("picker-open");
      const rows = [];
      for (let y = py; y < Math.min(py + 200, shot.height); ++y)
        for (let x = px; x < px + listWidth; x += 7)
          if (shot.pixel(x, y).join() !== closed.pixel(x, y).join()) {
            rows.push(y);
            break;
          }
      bottom = rows.length ? rows[rows.length - 1] : null;
      return bottom && bottom - py > 20;
    }, 10, 100);
    visit.check(bottom, "a click on the drop button opens the list of carbon's modifications");
    // Graphite, diamond, carbyne and fullerenes, one height each: the second
    // is diamond.
    const entry = (bottom - py) / 4;
    await visit.click([px + 40, Math.round(py + 1.5 * entry)]);
    const text = await visit.copied("Dimants", "3,515");
    visit.check(text.includes("Dimants") && text.includes("3,515"),
                "a click on the entry chooses diamond: its name and density 3,515", text);
  },

  async "pointing at AgBr frames its ions' headers; the bare background clears them"(visit) {
    const start = await startWindow(visit);
    await visit.click(start.centreOf(PLACES.startEntries.VSU[0]));
    const table = await visit.windowOf("Form9");
    const topEdge = (shot, rect) => {
      const [x, y, w] = table.rect(rect).map(Math.round);
      const edge = [];
      for (let i = x + 1; i < x + w - 1; ++i)
        edge.push(shot.pixel(i, y).join());
      return edge;
    };
    const framed = (shot, rect) => topEdge(shot, rect).every((p) => p === BLACK.join());
    await visit.move(table.centreOf(PLACES.agBrCell));
    await visit.seen("pointing at AgBr frames Br, Ag1 and Ag2 in black", (shot) =>
      Object.values(PLACES.solubilityHeaders).every((rect) => framed(shot, rect)));
    const [x, y, w, h] = table.area;
    await visit.move([x + w - 5, y + h - 5]);
    await visit.seen("the bare background clears the frames", (shot) =>
      !Object.values(PLACES.solubilityHeaders).some((rect) => framed(shot, rect)));
  },

  async "Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl with the wheel zoom the windows, not the page, centred"(visit) {
    await startWindow(visit);
    await visit.page.evaluate(() => {
      window.vielnisTestKeys = [];
      window.addEventListener("keydown", (event) => window.vielnisTestKeys.push(
          `${event.key}:${event.defaultPrevented}`));
    });
    await visit.key("Control+Equal");
    const larger = await visit.windowOf("Form1", { zoom: 125 });
    await centredOnThePage(visit, larger, "the start window at 125 %");
    const keys = await visit.page.evaluate(() => window.vielnisTestKeys);
    visit.check(keys.includes("=:true"), "the browser is kept from zooming the page", keys);
    visit.check(await visit.page.evaluate(() => window.devicePixelRatio) === 1,
                "the page itself is not zoomed");
    await visit.key("Control+Minus");
    await visit.windowOf("Form1");
    await visit.key("Control+Equal");
    await visit.windowOf("Form1", { zoom: 125 });
    await visit.key("Control+0");
    const plain = await visit.windowOf("Form1");
    await centredOnThePage(visit, plain, "the start window back at 100 %");
    // Ctrl with the wheel, over the window: one step up.
    await visit.page.evaluate(() => {
      window.vielnisTestWheels = [];
      window.addEventListener("wheel", (event) => window.vielnisTestWheels.push(event.defaultPrevented));
    });
    await visit.move(plain.point(9000, 3600));
    await visit.page.keyboard.down("Control");
    await visit.page.mouse.wheel(0, -120);
    await visit.page.keyboard.up("Control");
    await visit.windowOf("Form1", { zoom: 125 });
    const wheels = await visit.page.evaluate(() => window.vielnisTestWheels);
    visit.check(wheels.length && wheels.every((prevented) => prevented),
                "Ctrl with the wheel zooms the window, and the browser is kept from zooming the page",
                wheels);
  },

  async "at a device pixel ratio of 2 (the browser's zoom at 200 %) the windows are drawn anew, crisp"(visit) {
    await visit.open("", { deviceScaleFactor: 2 });
    await visit.windowOf("Form1"); // in the page's pixels, as the browser lays it out
    const shot = await visit.look("start-window-at-2", "device");
    const [x, y, w, h] = shot.drawnBox();
    const [dw, dh] = designSize("Form1");
    visit.check(w >= 2 * dw && w <= 2 * dw + 32 && h >= 2 * dh && h <= 2 * dh + 160,
                "the framed start window covers twice its size in the screen's pixels", [w, h]);
    // Drawn anew, a letter's edge falls between any two pixels; a picture
    // drawn at half the pixels and stretched has no hard edge inside a pair
    // of pixels (2i, 2i + 1), only between pairs.
    let inside = 0, between = 0;
    for (let row = y; row < y + h; ++row)
      for (let col = x + (x & 1); col + 2 < x + w; col += 2) {
        const a = shot.pixel(col, row), b = shot.pixel(col + 1, row), c = shot.pixel(col + 2, row);
        const hard = (p, q) => p.some((v, i) => Math.abs(v - q[i]) > 160);
        inside += hard(a, b);
        between += hard(b, c);
      }
    if (process.env.VIELNIS_WEB_VERBOSE)
      console.log("  hard edges inside and between pixel pairs:", inside, between);
    visit.check(inside > 500 && inside > between / 3,
                "hard edges fall inside pixel pairs as often as between them: drawn at full resolution",
                { inside, between });
  },

  async "683 × 768 (split screen): the table at 80 %, the calculator at 90 %, whole; its 'x' ends"(visit) {
    const calculator = await fittedTableAndCalculator(visit, { viewport: { width: 683, height: 768 } },
                                                      80, 90);
    await visit.look("calculator-at-683");
    visit.keep("calculator at 683 px");
    await visit.click(calculator.centreOf(CALCULATOR_EXIT));
    visit.check(await until(async () => await visit.state() === "exited", 10),
                "a click on the calculator's 'x' ends the handbook", await visit.state());
  },

  async "1366 × 768 at the browser's 150 %: the table and the calculator at 90 %, whole"(visit) {
    const calculator = await fittedTableAndCalculator(
        visit, { viewport: { width: 911, height: 512 }, deviceScaleFactor: 1.5 }, 90, 90);
    await visit.look("calculator-at-150");
    visit.keep("calculator at 150 %");
    await visit.click(calculator.centreOf(CALCULATOR_MINIMISE));
    visit.check(await until(async () => await visit.page.locator("#vielnis-dock > *").count() === 1, 10),
                "a click on the calculator's '-' minimises it to the bar");
  },

  async "1366 × 640: the table and the calculator at their design size"(visit) {
    await fittedTableAndCalculator(visit, { viewport: { width: 1366, height: 640 } }, 100, 100);
  },

  async "a resize of the page fits the shown window again and centres it"(visit) {
    await visit.open("?element=Fe");
    await visit.windowOf(TABLE);
    for (const [width, height, zoom] of [[683, 768, 80], [1366, 640, 100], [911, 512, 90],
                                         [1280, 800, 100]]) {
      await visit.page.setViewportSize({ width, height });
      const table = await visit.windowOf(TABLE, { zoom });
      await wholeOnThePage(visit, table, `the table window on a page of ${width} × ${height}`);
    }
  },

  async "a page too small for the table even at 67 % scrolls to the whole of it"(visit) {
    await visit.open("?element=Fe", { viewport: { width: 400, height: 300 } });
    const [w, h] = designSize(TABLE, 67);
    const extent = () => visit.page.evaluate(() => ({
      width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight }));
    visit.check(await until(async () => {
      const { width, height } = await extent();
      return width >= w && width <= w + 16 && height >= h && height <= h + 80;
    }, 20), "the page grows to the table window at 67 %, frame included", await extent());
    const { width, height } = await extent();
    await visit.page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
    visit.check(await visit.page.evaluate(() => window.scrollY) > 0, "the page scrolls down");
    await visit.page.evaluate(() => window.scrollTo(document.documentElement.scrollWidth, 0));
    const scrolled = await visit.page.evaluate(() => [window.scrollX, window.scrollY]);
    visit.check(scrolled[0] > 0, "the page scrolls to the right", scrolled);
    // The window fills the canvas: its frame from the page's corner.
    const table = new Window(TABLE, [-scrolled[0], -scrolled[1], width, height], 67);
    await visit.seen("the table window's upper right, scrolled to", (shot) =>
      shot.pixel(...table.point(11640 - 200, 600)).join() !== [0x33, 0x33, 0x33].join());
    visit.keep("scrolled to the upper right");
    await visit.click(table.centreOf(TABLE_EXIT));
    visit.check(await until(async () => await visit.state() === "exited", 10),
                "its 'x', scrolled to, is reached by a click", await visit.state());
  },

  async "on a narrow page the zoom keys go up only as far as fits, and say so"(visit) {
    await visit.open("", { viewport: { width: 683, height: 768 } });
    await visit.windowOf("Form1");
    await visit.key("Control+Equal");
    const text = await visit.note("Lielāks palielinājums šajā lapā neietilpst");
    visit.check(text === "Lielāks palielinājums šajā lapā neietilpst",
                "a brief note says the next step does not fit", text);
    const start = await visit.windowOf("Form1");
    await wholeOnThePage(visit, start, "the start window, still at 100 %");
    visit.check(await until(() => visit.page.evaluate(() =>
      document.getElementById("vielnis-note").textContent === ""), 10),
                "the note goes after a few seconds");
  },

  async "Ctrl+P in the table window downloads a PDF of the table"(visit) {
    const table = await openTable(visit);
    await visit.click(element(table, "Fe"));
    await visit.seen("iron is shown", showsElement(table, IRON));
    const download = visit.page.waitForEvent("download", { timeout: 30000 });
    await visit.key("Control+p");
    const file = path.join(ARTEFACTS, `${visit.name}.pdf`);
    await (await download).saveAs(file);
    const note = await visit.note("Ķīmisko elementu periodiskā tabula.pdf");
    visit.check(note.startsWith("Lapa saglabāta PDF failā „Ķīmisko elementu periodiskā tabula.pdf”"),
                "a brief note says where the page went", note);
    const text = execFileSync("pdftotext", ["-raw", file, "-"], { encoding: "utf8" });
    for (const word of ["Ķīmisko elementu periodiskā tabula", "Fe", "He", "Uuh"])
      visit.check(text.includes(word), `the printed page shows ${word}`, text.slice(0, 400));
    execFileSync("pdftoppm", ["-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", file,
                              file.replace(/\.pdf$/, "")]);
    const page = new Picture(fs.readFileSync(file.replace(/\.pdf$/, ".png")));
    const colours = page.colours([0, 0, page.width, page.height]);
    visit.check(colours.has(YELLOW.join()) && colours.has(RED.join()),
                "the first page shows the table's yellow element buttons and their red symbols",
                [...colours].slice(0, 20));
  },

  async "Ctrl+P in the solubility table downloads a PDF of it with its legend"(visit) {
    const start = await startWindow(visit);
    await visit.click(start.centreOf(PLACES.startEntries.VSU[0]));
    await visit.windowOf("Form9");
    const download = visit.page.waitForEvent("download", { timeout: 30000 });
    await visit.key("Control+p");
    const file = path.join(ARTEFACTS, `${visit.name}.pdf`);
    await (await download).saveAs(file);
    const text = execFileSync("pdftotext", ["-raw", file, "-"], { encoding: "utf8" });
    for (const words of ["Vielu šķīdība ūdenī", "šķīstoša viela", "viela reaģē ar ūdeni"])
      visit.check(text.includes(words), `the printed page shows "${words}"`, text.slice(0, 600));
  },

  async "Ctrl+P in a window with nothing to print says so"(visit) {
    await startWindow(visit);
    await visit.key("Control+p");
    const note = await visit.note("nav ko drukāt");
    visit.check(note.startsWith("Šajā logā nav ko drukāt"), "a brief note says so", note);
    await visit.windowOf("Form1");
  },


  async "the browser's own pointing hand over the entries and element buttons, without warnings"(visit) {
    const start = await startWindow(visit);
    const cursor = () => visit.page.evaluate(() =>
      getComputedStyle(document.getElementById("qtcanvas")).cursor);
    await visit.move(start.centreOf(PLACES.startEntries.VSU[0]));
    visit.check(await until(async () => await cursor() === "pointer", 10),
                "a pointing hand over an entry", await cursor());
    await visit.move(start.point(9000, 3600));
    visit.check(await until(async () => await cursor() !== "pointer", 10),
                "the arrow over the bare background", await cursor());
    await visit.click(start.centreOf(PLACES.startEntries.KEPT[0]));
    const table = await visit.windowOf(TABLE);
    await visit.move(element(table, "Fe"));
    visit.check(await until(async () => await cursor() === "pointer", 10),
                "a pointing hand over an element button", await cursor());
    const [x, y, w, h] = table.area;
    await visit.move([x + w - 5, y + h - 5]);
    visit.check(await until(async () => await cursor() === "grab", 10),
                "the open hand over the table's background", await cursor());
    const warnings = visit.log.filter((line) => /cursor/i.test(line));
    visit.check(warnings.length === 0, "no warning about cursors in the console", warnings);
  },

  async "the focus ring shows the keyboard's place; Escape back puts it on the entry left"(visit) {
    const start = await startWindow(visit);
    // The ring: a black line inside the control's outermost pixel, all
    // along its top edge.
    const ringed = (window, rect) => (shot) => {
      const [x, y, w] = window.rect(rect).map(Math.round);
      for (let i = x + 3; i < x + w - 3; ++i)
        if (shot.pixel(i, y + 1).join() !== BLACK.join())
          return false;
      return true;
    };
    const [vsu] = PLACES.startEntries.VSU;
    await visit.key("Tab");
    await visit.seen("Tab puts the ring on VSU", ringed(start, vsu));
    await visit.key("Enter");
    await visit.windowOf("Form9");
    await visit.key("Escape");
    const back = await visit.windowOf("Form1");
    await visit.seen("back on the start window, the ring is on VSU, the entry left", ringed(back, vsu));
    await visit.key("Enter");
    await visit.windowOf("Form9");
  },


  async "the address as the command line: ?element=Fe opens the table at iron"(visit) {
    await visit.open("?element=Fe");
    const table = await visit.windowOf(TABLE);
    await visit.seen("iron is shown", showsElement(table, IRON));
    const text = await visit.copied("Dzelzs");
    visit.check(text.includes("Elementa nosaukums: Dzelzs"), "the table shows iron", text);
  },

  async "?zoom=150&formula=H2SO4 opens the calculator at 150 % with its working"(visit) {
    await visit.open("?zoom=150&formula=H2SO4");
    const calculator = await visit.windowOf("Form13", { zoom: 150 });
    const working = calculator.rect(PLACES.calculatorWorking);
    await visit.seen("the working written in yellow on blue",
                     (shot) => shot.has(working, YELLOW) && shot.has(working, BLUE));
    const text = await visit.copied("M(H₂SO₄)");
    visit.check(text.split("\n").includes("M(H₂SO₄) = 98 g/mol"),
                "Ctrl+C copies the working, subscripts intact", text);
  },

  async "?reaction=CuSO4 + NaOH opens the reaction helper with its answer; bad input is said; back"(visit) {
    await visit.open("?reaction=CuSO4%20%2B%20NaOH");
    const helper = await visit.windowOf("Form14");
    const lines = helper.rect(PLACES.reactionLines);
    const message = helper.rect(PLACES.reactionMessage);
    await visit.seen("the answer written in yellow on blue, no message",
                     (shot) => shot.has(lines, YELLOW) && shot.has(lines, BLUE)
                       && !shot.has(message, MAROON));
    const text = await visit.copied("Saīsinātais jonu vienādojums");
    visit.check(text.split("\n").includes("Molekulārais vienādojums: CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄")
                && text.split("\n").includes("Saīsinātais jonu vienādojums: Cu²⁺ + 2OH⁻ → Cu(OH)₂↓"),
                "Ctrl+C copies the answer, sub- and superscripts and arrows intact", text);
    await visit.key("Control+a");
    await visit.type("CuSO4 + Xy");
    const [x, y, w, h] = lines;
    const inner = [x + 6, y + 6, w - 12, h - 12];
    await visit.seen("what cannot be read brings up a message on maroon, and no answer",
                     (shot) => shot.has(message, MAROON) && !shot.has(inner, YELLOW));
    await visit.click(helper.centreOf(PLACES.back));
    await visit.windowOf(TABLE);
  },

  async "?reaction=…&given=…&find=… checks a pupil's equation and works the task from it"(visit) {
    await visit.open("?reaction=Zn%20%2B%20HCl%20%3D%20ZnCl2%20%2B%20H2&given=m(Zn)%3D13&find=V(H2)");
    const helper = await visit.windowOf("Form14");
    const lines = helper.rect(PLACES.reactionLines);
    const message = helper.rect(PLACES.reactionMessage);
    await visit.seen("the findings and the task written in yellow on blue, no message",
                     (shot) => shot.has(lines, YELLOW) && shot.has(lines, BLUE)
                       && !shot.has(message, MAROON));
    // The equation as read, its findings, the right equation; the task
    // worked from it, its answer line; every substance after it.
    const text = await visit.copied("Atbilde: ", "H₂: m = ");
    // The lines worked by hand, written once for every edition's cases.
    const zinc = JSON.parse(fs.readFileSync(new URL("../e2e/zinc_task.json", import.meta.url), "utf8"));
    const wanted = [zinc["equation read"], ...zinc.findings, ...zinc.task, ...zinc.substances];
    visit.check(text.split("\n").filter((line) => line).join("\n") === wanted.join("\n"),
                "Ctrl+C copies the equation's findings, the task with its answer and every substance",
                text);
  },

  async "a wrong address's message shows in front of the start window, and Enter closes it"(visit) {
    const FACE = [0xd4, 0xd0, 0xc8]; // the message box's grey
    const faces = (shot, [x0, y0, w, h]) => {
      let count = 0;
      for (let y = y0; y < y0 + h; ++y)
        for (let x = x0; x < x0 + w; ++x)
          count += shot.pixel(x, y).join() === FACE.join();
      return count;
    };
    for (const query of ["?element=Xx", "?zoom=999"]) {
      await visit.close();
      await visit.open(query);
      const start = await visit.windowOf("Form1");
      await visit.seen(`the message about ${query} in front of the start window`,
                       (shot) => faces(shot, start.area) > 5000);
      await visit.key("Enter");
      await visit.seen("Enter closes it; the start window is whole", (shot) =>
        faces(shot, start.area) < 2000);
      await visit.key("Enter"); // the keys are the start window's: KEPT
      await visit.windowOf(TABLE);
    }
  },

  async "'-' minimises to a button at the foot of the page, which brings the window back"(visit) {
    const start = await startWindow(visit);
    await visit.click(start.centreOf(PLACES.startMinimise));
    const dock = visit.page.locator("#vielnis-dock > *");
    visit.check(await until(async () => await dock.count() === 1, 10),
                "one button in the bar at the foot of the page");
    const top = await visit.dockTop();
    visit.check(top < VIEWPORT.height && top > VIEWPORT.height - 80,
                "the bar lies at the foot of the page", top);
    await visit.seen("the start window is gone from the page", (shot) => !shot.drawnBox(top));
    const box = await dock.first().boundingBox();
    await visit.click([box.x + box.width / 2, box.y + box.height / 2]);
    visit.check(await until(async () => await dock.count() === 0, 10), "the button goes");
    const back = await visit.windowOf("Form1");
    await centredOnThePage(visit, back, "the restored start window");
    // The keys are the handbook's again, not the button's that is gone.
    await visit.key("Control+Equal");
    await visit.windowOf("Form1", { zoom: 125 });
  },

  async "the table's '-': a button named by its Latvian caption, one again when minimised again"(visit) {
    await visit.open("?element=Fe");
    let table = await visit.windowOf(TABLE);
    await visit.click(table.centreOf(TABLE_MINIMISE));
    const dock = visit.page.locator("#vielnis-dock > *");
    visit.check(await until(async () => await dock.count() === 1, 10), "one button in the bar");
    const caption = WINDOWS[TABLE][0];
    const button = visit.page.getByRole("button", { name: caption, exact: true });
    visit.check(await button.count() === 1 && await button.innerText() === caption,
                `the button is named "${caption}", its Latvian letters intact`,
                await visit.page.locator("#vielnis-dock").innerHTML());
    await button.click();
    visit.check(await until(async () => await dock.count() === 0, 10), "a click on it takes it away");
    table = await visit.windowOf(TABLE);
    await visit.seen("the table comes back as it was, at iron", showsElement(table, IRON));
    visit.check(await visit.page.evaluate(() => document.activeElement.id) === "qtcanvas",
                "the keys are the handbook's again, not the button's that is gone");
    await visit.click(table.centreOf(TABLE_MINIMISE));
    visit.check(await until(async () => await dock.count() === 1, 10) &&
                await button.count() === 1, "minimised again, one button again",
                await visit.page.locator("#vielnis-dock").innerHTML());
  },

  async "a minimised window takes no keys; Tab reaches the bar, whose button is read by its caption"(visit) {
    const start = await startWindow(visit);
    await visit.click(start.centreOf(PLACES.startMinimise));
    const dock = visit.page.locator("#vielnis-dock > *");
    visit.check(await until(async () => await dock.count() === 1, 10), "one button in the bar");
    const first = await dock.first().getAttribute("id");
    // The click left the focus on the start window's '-': a hidden window
    // that took Enter would be minimised anew, its button in the bar a new
    // one.
    await visit.key("Enter");
    await visit.key("Tab");
    visit.check(await until(() => visit.page.evaluate(() =>
      document.activeElement && document.activeElement.parentElement &&
      document.activeElement.parentElement.id === "vielnis-dock"), 10),
                "Tab puts the focus on the bar's button",
                await visit.page.evaluate(() => document.activeElement && document.activeElement.outerHTML));
    await visit.painted();
    const shot = await visit.look("nothing-opened");
    visit.check(!shot.drawnBox(await visit.dockTop()), "no window on the page");
    visit.check(await dock.count() === 1 && await dock.first().getAttribute("id") === first,
                "Enter went to no hidden window: the bar's button is the same",
                await visit.page.locator("#vielnis-dock").innerHTML());
    const button = visit.page.getByRole("button", { name: /^Vielnis \d/, exact: false });
    visit.check(await button.count() === 1, "the button is read by the window's caption",
                await visit.page.locator("#vielnis-dock").innerHTML());
    await visit.key("Enter");
    visit.check(await until(async () => await dock.count() === 0, 10), "Enter on it brings the window back");
    await visit.windowOf("Form1");
    // The keys are the handbook's again: Enter presses the '-' that has the
    // focus, and the start window goes to the bar once more.
    await visit.key("Enter");
    visit.check(await until(async () => await dock.count() === 1 &&
                            await dock.first().getAttribute("id") !== first, 10),
                "Enter on the start window's '-' minimises it again");
  },

  async "'x' ends the handbook: a Latvian page whose link opens it again"(visit) {
    const start = await startWindow(visit, "?zoom=100");
    await visit.click(start.centreOf(PLACES.startExit));
    visit.check(await until(async () => await visit.state() === "exited", 10),
                "the page knows the handbook has ended", await visit.state());
    const notice = visit.page.locator("#vielnis-exited");
    visit.check(await notice.isVisible() && (await notice.innerText()).includes("Vielnis ir aizvērts"),
                "the page says 'Vielnis ir aizvērts'", await visit.page.innerText("body"));
    visit.check(!(await visit.canvasShown()), "the canvas is gone");
    const link = visit.page.locator("#vielnis-exited a");
    visit.check((await link.getAttribute("href")).endsWith("?zoom=100"),
                "the link is the same address", await link.getAttribute("href"));
    await link.click();
    await visit.windowOf("Form1");
  },

  async "the keyboard alone: Enter on KEPT opens the table, Escape goes back, Ctrl+Q ends"(visit) {
    await startWindow(visit);
    await visit.key("Enter"); // KEPT holds the focus when the start window opens
    await visit.windowOf(TABLE);
    await visit.key("Escape");
    await visit.windowOf("Form1");
    await visit.key("Enter");
    await visit.windowOf(TABLE);
    await visit.key("Control+q");
    visit.check(await until(async () => await visit.state() === "exited", 10),
                "Ctrl+Q in the table window ends the handbook, and the page says so",
                await visit.state());
  },

  async "while the program comes, a Latvian progress line says how much of it has come"(visit) {
    visit.context = await visit.browser.newContext({ viewport: VIEWPORT });
    visit.page = await visit.context.newPage();
    const network = await visit.context.newCDPSession(visit.page);
    // A school's slow line: about 20 Mbit/s.
    await network.send("Network.emulateNetworkConditions",
                       { offline: false, latency: 20, downloadThroughput: 2.5e6, uploadThroughput: 1e6 });
    const navigation = visit.page.goto(visit.address);
    const line = /^Lejupielādē rokasgrāmatu: (\d+,\d) no (\d+,\d) MB$/;
    const seen = [];
    await until(async () => {
      const text = await visit.page.locator("#vielnis-status").innerText().catch(() => "");
      if (line.test(text) && !seen.includes(text))
        seen.push(text);
      return seen.length >= 2;
    }, 30, 100);
    visit.check(seen.length >= 2, "the line counts the megabytes as they come, in Latvian", seen);
    const [, first, total] = seen[0].match(line);
    const [, second] = seen[1].match(line);
    visit.check(parseFloat(second.replace(",", ".")) > parseFloat(first.replace(",", ".")) &&
                parseFloat(total.replace(",", ".")) > 5, "rising, out of the program's size", seen);
    await network.send("Network.emulateNetworkConditions",
                       { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await navigation;
    await visit.windowOf("Form1", { seconds: 60 });
  },

  async "when the program cannot be fetched, the page says so in Latvian and offers to try again"(visit) {
    visit.context = await visit.browser.newContext({ viewport: VIEWPORT });
    visit.page = await visit.context.newPage();
    await visit.page.route("**/vielnis.wasm", (route) => route.abort("internetdisconnected"));
    await visit.page.goto(visit.address);
    visit.check(await until(async () => await visit.state() === "failed", 20),
                "the page knows the program did not come", await visit.state());
    const text = await visit.page.locator("#vielnis-failed").innerText();
    visit.check(text.includes("Rokasgrāmatu neizdevās ielādēt") && text.includes("Mēģināt vēlreiz"),
                "a Latvian message and a link to try again", text);
    await visit.page.unroute("**/vielnis.wasm");
    await visit.page.locator("#vielnis-failed a").click();
    await visit.windowOf("Form1");
  },

  async "a tap on a touch screen acts as a click"(visit) {
    await visit.open("", { hasTouch: true });
    const start = await visit.windowOf("Form1");
    await visit.page.touchscreen.tap(...start.centreOf(PLACES.startEntries.KEPT[0]));
    await visit.windowOf(TABLE);
  },

  async "the page can be installed as an app: Chromium finds its manifest and icons sound"(visit) {
    await startWindow(visit);
    visit.check(await until(() => visit.page.evaluate(() => !!navigator.serviceWorker.controller), 60, 200),
                "the service worker takes over the page");
    const browser = await visit.context.newCDPSession(visit.page);
    // The test's browser context is a private one, where Chromium installs
    // nothing; that is the one error allowed.
    const errors = (await browser.send("Page.getInstallabilityErrors")).installabilityErrors
        .map((error) => error.errorId).filter((id) => id !== "in-incognito");
    visit.check(errors.length === 0, "no installability errors", errors);
    const { url, errors: manifestErrors } = await browser.send("Page.getAppManifest");
    visit.check(url.endsWith("/vielnis.webmanifest") && manifestErrors.length === 0,
                "the manifest reads without errors", { url, manifestErrors });
    const manifest = await visit.page.evaluate((address) => fetch(address).then((r) => r.json()), url);
    visit.check(manifest.name.startsWith("Vielnis") && manifest.lang === "lv",
                "the manifest gives the handbook's name, in Latvian", manifest);
    for (const icon of manifest.icons) {
      const size = await visit.page.evaluate((source) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => resolve("unreadable");
        image.src = source;
      }), new URL(icon.src, url).href);
      visit.check(size === icon.sizes, `the icon ${icon.src} is ${icon.sizes}`, size);
    }
  },

  async "reloaded without the network, the page starts from the offline copy"(visit) {
    await startWindow(visit);
    visit.check(await until(() => visit.page.evaluate(() => !!navigator.serviceWorker.controller), 60, 200),
                "the service worker takes over the page");
    await visit.context.setOffline(true);
    const offline = await visit.page.evaluate(() =>
      fetch("not-in-the-site.txt").then(() => false, () => true));
    visit.check(offline, "the network is cut");
    await visit.page.reload();
    const start = await visit.windowOf("Form1");
    await visit.move(start.centreOf(PLACES.startEntries.MAR[0]));
    await visit.seen("the start window works: pointing at MAR lights its caption",
                     (shot) => shot.has(start.rect(PLACES.startEntries.MAR[1]), CYAN));
    await visit.page.goto(visit.address + "?element=Fe");
    await visit.windowOf(TABLE);
  },
};

/** A copy of the served site in a folder of its own, to change as a new
 * build would. */
function copyOfSite(site) {
  const copy = fs.mkdtempSync(path.join(ARTEFACTS, "site-"));
  fs.cpSync(site, copy, { recursive: true });
  return copy;
}

/** What a list of requests carried: the bytes of the bodies, and the
 * requests by path. */
function summed(requests) {
  const byPath = new Map();
  for (const request of requests)
    byPath.set(request.path, [...(byPath.get(request.path) || []), request]);
  return { bytes: requests.reduce((sum, request) => sum + request.bytes, 0), byPath };
}

// What a pupil's browser downloads, counted by a proxy between it and the
// server, in a browser profile on disk as a pupil's is (a private context
// keeps a smaller cache in memory).
export const downloads = {
  async "a first visit downloads each file once, a second only the version check"(visit) {
    const proxy = await countingProxy(visit.address);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vielnis-profile-"));
    visit.context = await chromium.launchPersistentContext(profile, {
      executablePath: CHROMIUM, headless: true, args: WEBGL_ARGS, viewport: VIEWPORT });
    try {
      const files = JSON.parse("[" + fs.readFileSync(path.join(visit.site, "sw.js"), "utf8")
          .match(/const FILES = \[(.*)\];/)[1] + "]");
      const openPage = async () => {
        visit.page = await visit.context.newPage();
        visit.page.on("console", (message) => visit.log.push(`${message.type()}: ${message.text()}`));
        await visit.page.goto(proxy.address);
        await visit.windowOf("Form1");
      };
      await openPage();
      // The offline copy made: every file of the site in the worker's cache.
      visit.check(await until(() => visit.page.evaluate(async (count) => {
        if (!navigator.serviceWorker.controller)
          return false;
        const names = await caches.keys();
        const kept = names.length === 1 && await (await caches.open(names[0])).keys();
        return kept && kept.length >= count;
      }, files.length), 60, 200), "the offline copy holds every file of the site");
      const first = summed(proxy.requests.splice(0));
      const twice = [...first.byPath].filter(([, requests]) =>
        requests.filter((request) => request.status === 200).length > 1);
      visit.check(twice.length === 0, "no file comes twice on the first visit",
                  twice.map(([file, requests]) => `${file}: ${requests.map((r) => r.status + " " + r.bytes)}`));
      const missing = files.map((file) => "/" + file.replace(/^\.\/?/, ""))
          .filter((file) => !first.byPath.has(file) && file !== "/index.html");
      visit.check(missing.length === 0, "every file of the site was asked for", missing);

      await visit.page.close();
      await openPage();
      visit.check(await until(() => proxy.requests.some((request) => request.path === "/sw.js"), 20),
                  "the second visit asks the server for a new version");
      const second = summed(proxy.requests.splice(0));
      visit.check([...second.byPath.keys()].every((file) => file === "/sw.js") && second.bytes < 10000,
                  "the second visit downloads nothing but the version check",
                  [...second.byPath].map(([file, requests]) => `${file}: ${requests.map((r) => r.status + " " + r.bytes)}`));
      const encodings = [...new Set([...first.byPath.values()].flat().map((r) => r.encoding || "none"))];
      console.log(`  first visit: ${(first.bytes / 1e6).toFixed(2)} MB in ` +
                  `${[...first.byPath.values()].flat().length} requests (${encodings.join(", ")}); ` +
                  `second visit: ${second.bytes} bytes in ${[...second.byPath.values()].flat().length} requests`);
    } finally {
      await visit.context.close().catch(() => {});
      visit.context = null;
      proxy.stop();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  },
};

// A new version of the site put on the server, as a school replaces the
// folder: the pages that have the old one keep working and get the new one.
export const updates = {
  async "a new version on the server replaces the offline copy at a later start"(visit) {
    const copy = copyOfSite(visit.site);
    const server = await serve(copy);
    try {
      visit.address = server.address;
      await startWindow(visit);
      visit.check(await until(() => visit.page.evaluate(() => !!navigator.serviceWorker.controller),
                              60, 200), "the service worker takes over the page");
      // The new build: another page and another worker's version (the
      // compressed copies of the changed files go, as the build remakes them).
      const page = path.join(copy, "index.html");
      fs.writeFileSync(page, fs.readFileSync(page, "utf8").replace("</title>", " (jaunāka)</title>"));
      const worker = path.join(copy, "sw.js");
      fs.writeFileSync(worker, fs.readFileSync(worker, "utf8").replace(/const VERSION = "[^"]*"/,
                                                                   'const VERSION = "newer"'));
      for (const file of ["index.html", "sw.js"])
        for (const suffix of [".br", ".gz"])
          fs.rmSync(path.join(copy, file + suffix), { force: true });
      // The next start still runs the copy it has, and asks the server for
      // a new version meanwhile.
      await visit.page.reload();
      await visit.windowOf("Form1");
      visit.check(!(await visit.page.title()).includes("jaunāka"), "the start after it runs the old copy");
      visit.check(await until(() => visit.page.evaluate(() =>
        // Copied, its worker active: the old copy is gone.
        caches.keys().then((names) => names.length === 1 && names[0].endsWith(" newer"))), 60, 200),
                  "meanwhile the new version is copied for offline use, and the old copy goes");
      await visit.page.reload();
      visit.check((await visit.page.title()).includes("jaunāka"), "the start after that shows it",
                  await visit.page.title());
      await visit.windowOf("Form1");
      await visit.context.setOffline(true);
      await visit.page.reload();
      visit.check((await visit.page.title()).includes("jaunāka"), "the new version is the offline copy now");
      await visit.windowOf("Form1");
    } finally {
      server.stop();
    }
  },
};

// The site on a school's server over plain http: no service worker and no
// clipboard API there, but the handbook runs and Ctrl+C still copies (through
// the browser's copy event).
export const overPlainHttp = {
  async "over plain http from a school's server: it runs, Ctrl+C copies, no offline copy"(visit) {
    await visit.open("?element=Fe");
    visit.check(!(await visit.page.evaluate(() => window.isSecureContext)), "an insecure page");
    const table = await visit.windowOf(TABLE);
    await visit.seen("iron is shown", showsElement(table, IRON));
    // The clipboard is the browser's: read back on a page of this computer.
    const local = visit.address.replace(/\/\/[^:/]+/, "//127.0.0.1");
    await visit.context.grantPermissions(["clipboard-read", "clipboard-write"],
                                        { origin: new URL(local).origin });
    const reader = await visit.context.newPage();
    await reader.goto(local + "icons/vielnis-32.png");
    await reader.evaluate(() => navigator.clipboard.writeText(""));
    const read = () => reader.evaluate(() => navigator.clipboard.readText());
    let text = "";
    await until(async () => {
      await visit.page.bringToFront();
      await visit.key("Control+c");
      await reader.bringToFront();
      text = await until(async () => ((await read()).includes("Dzelzs") ? read() : ""), 2, 100);
      return text;
    }, 10, 100);
    visit.check(text && text.includes("Elementa nosaukums: Dzelzs"),
                "Ctrl+C puts iron's panel on the browser's clipboard", text);
    visit.check(!(await visit.page.evaluate(() => navigator.serviceWorker &&
                                            navigator.serviceWorker.controller)),
                "no service worker (browsers allow none over plain http)");

    await visit.page.bringToFront();
    await visit.page.reload();
    await visit.windowOf(TABLE);
    await visit.painted();
    visit.check(await visit.page.evaluate(() => document.getElementById("vielnis-note").textContent) === "",
                "and not again at the next start");
  },

  async "over plain http the page says once that it keeps no offline copy"(visit) {
    await visit.open("?element=Fe");
    // Said as the handbook appears, however long the program took to come.
    visit.check(await until(async () => await visit.state() === "running", 60), "the handbook runs",
                await visit.state());
    const note = await visit.note("bez https");
    visit.check(note.includes("nesaglabā lietošanai bez interneta"),
                "the page says once that it keeps no offline copy", note);
  },
};

// Pages of a browser that cannot run the handbook.
export const withoutWebGL = {
  async "without WebGL the page says in Latvian why the handbook cannot run"(visit) {
    await visit.open();
    visit.check(await until(async () => await visit.state() === "unsupported", 10),
                "the page finds the browser cannot run the handbook", await visit.state());
    const text = await visit.page.locator("#vielnis-unsupported").innerText();
    visit.check(text.includes("Vielnis šajā pārlūkā nevar darboties") && text.includes("WebGL") &&
                text.includes("aparatūras paātrinājumu"),
                "the Latvian message names WebGL and what to do", text);
    visit.check(!(await visit.canvasShown()), "no canvas is shown");
  },
};
