// The page around the handbook: loads the program with Qt's loader and shows
// how far the loading is, says in Latvian what is wrong where the browser
// cannot run it, keeps the browser's own zoom keys away from the handbook's
// zoom, keeps a bar of the windows the handbook has minimised, shows a page
// of its own when the handbook ends, and registers the service worker that
// keeps every file for offline use.
//
// The handbook reaches the page only through window.vielnisPage:
//   addMinimised(id, caption)  a button in the bar at the foot of the page
//                              for a minimised window; a click on it hands
//                              the id back to the program (vielnisRestore)
//   removeMinimised(id)        the button goes (the window is shown again,
//                              or unloaded)
//   showExitPage()             the handbook has ended
//   note(text)                 a brief note, read by a screen reader
//   keepRoom(width, height)    the room the shown window needs at its
//                              smallest: a smaller page scrolls
//
// The page's state is in <body data-state="...">: loading, running,
// unsupported, failed or exited.
(function () {
  "use strict";

  const script = document.currentScript;
  const program = script.dataset.program;
  const wasmSize = Number(script.dataset.wasmSize) || 0; // bytes, as unpacked
  const canvas = document.getElementById("qtcanvas");
  const status = document.getElementById("vielnis-status");
  const progress = document.getElementById("vielnis-progress");
  const dock = document.getElementById("vielnis-dock"); // the bar of minimised windows

  function show(id) {
    for (const notice of document.querySelectorAll(".vielnis-notice"))
      notice.hidden = notice.id !== id;
    canvas.style.display = id ? "none" : "block";
    if (id)
      dock.replaceChildren();
  }

  function setState(state) {
    document.body.dataset.state = state;
  }

  // The link that opens the handbook again is this very address, with the
  // element, zoom or formula it was opened with.
  for (const link of document.querySelectorAll(".vielnis-again"))
    link.href = location.href;

  setState("loading");

  // ---- What the browser must have -----------------------------------------
  // Qt draws every window with WebGL, and the program is WebAssembly. Without
  // either nothing is downloaded.
  function hasWebAssembly() {
    return typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
  }

  function hasWebGL() {
    try {
      const probe = document.createElement("canvas");
      return !!(window.WebGLRenderingContext &&
                (probe.getContext("webgl") || probe.getContext("experimental-webgl")));
    } catch (error) {
      return false;
    }
  }

  if (!hasWebAssembly() || !hasWebGL()) {
    document.getElementById(hasWebAssembly() ? "vielnis-no-webgl" : "vielnis-no-webassembly")
        .hidden = false;
    show("vielnis-unsupported");
    setState("unsupported");
    return;
  }

  // ---- Loading, with how much of the program has come ---------------------
  const megabytes = new Intl.NumberFormat("lv-LV", {
    minimumFractionDigits: 1,
    maximumFractionDigits: 1,
  });

  function showDownloaded(bytes) {
    if (!wasmSize) {
      status.textContent = "Lejupielādē rokasgrāmatu…";
      progress.removeAttribute("value"); // a bar that only says it is busy
      return;
    }
    const done = Math.min(bytes, wasmSize);
    progress.value = done / wasmSize;
    status.textContent = "Lejupielādē rokasgrāmatu: " + megabytes.format(done / 1e6) + " no " +
        megabytes.format(wasmSize / 1e6) + " MB";
  }

  // Qt's loader fetches the program and compiles it while it streams in; the
  // bytes are counted on the way (as the browser has unpacked them, so
  // against the program's own size, whatever the server compressed).
  const fetchOriginal = window.fetch.bind(window);
  window.fetch = function (input, init) {
    const url = typeof input === "string" ? input : input.url;
    const answer = fetchOriginal(input, init);
    if (!url.endsWith(program + ".wasm"))
      return answer;
    return answer.then(function (response) {
      if (!response.ok || !response.body || typeof TransformStream !== "function")
        return response;
      let received = 0;
      const counted = response.body.pipeThrough(new TransformStream({
        transform(chunk, controller) {
          received += chunk.byteLength;
          showDownloaded(received);
          controller.enqueue(chunk);
        },
      }));
      return new Response(counted, {
        status: response.status,
        statusText: response.statusText,
        headers: response.headers,
      });
    });
  };

  function failed(heading, text) {
    if (document.body.dataset.state === "exited")
      return;
    document.getElementById("vielnis-failed-heading").textContent = heading;
    document.getElementById("vielnis-failed-text").textContent = text;
    show("vielnis-failed");
    setState("failed");
  }

  // ---- The keys the handbook takes from the browser -------------------------
  // Ctrl+Plus, Ctrl+Minus and Ctrl+0 (and Ctrl with the wheel) zoom the
  // handbook's windows, as on the desktop, not the page; Ctrl+P prints from
  // the handbook (a PDF to download), not the page. Qt still gets the keys:
  // only the browser's own action is prevented.
  const takenKeys = new Set(["+", "=", "-", "_", "0", "p", "P"]);
  const takenCodes = new Set(["NumpadAdd", "NumpadSubtract", "Numpad0", "Equal", "Minus", "Digit0"]);

  function handbookHasFocus() {
    return document.body.dataset.state === "running" &&
        (document.activeElement === canvas || document.activeElement === document.body ||
         document.activeElement === null);
  }

  window.addEventListener("keydown", function (event) {
    if ((event.ctrlKey || event.metaKey) && !event.altKey && handbookHasFocus() &&
        (takenKeys.has(event.key) || takenCodes.has(event.code)))
      event.preventDefault();
  }, {capture: true});

  window.addEventListener("wheel", function (event) {
    if (event.ctrlKey && handbookHasFocus())
      event.preventDefault();
  }, {capture: true, passive: false});

  // ---- Room for the shown window ------------------------------------------------
  // The room the shown window needs at its smallest size: a page smaller
  // than that scrolls (Qt takes the canvas's size as its screen's).
  function keepRoom(width, height) {
    canvas.style.minWidth = width + "px";
    canvas.style.minHeight = height + "px";
    watchCanvasSize();
  }

  // Qt 6.4 reads the canvas's size only when the browser's window changes
  // size, so a canvas grown by the room above would be drawn stretched, and
  // clicked beside what it shows. Every change of the canvas's size is told
  // to Qt, once the program runs (it asks for room only then).
  let canvasWatch = null;
  function watchCanvasSize() {
    if (canvasWatch || typeof ResizeObserver !== "function")
      return;
    canvasWatch = new ResizeObserver(function () {
      const module = loader.module();
      if (module && module.qtResizeAllScreens && document.body.dataset.state === "running")
        module.qtResizeAllScreens(null);
    });
    canvasWatch.observe(canvas);
  }

  // ---- Brief notes -------------------------------------------------------------
  // What the handbook says where nothing on the page shows what happened:
  // shown at the top for a few seconds, read by a screen reader (the note is
  // a live region). The same note again is shown again, and read again.
  const note = document.getElementById("vielnis-note");
  let noteTimer = 0;
  function showNote(text) {
    clearTimeout(noteTimer);
    note.textContent = "";
    // A change the live region announces, even of the same text.
    requestAnimationFrame(function () {
      note.textContent = text;
      noteTimer = setTimeout(function () { note.textContent = ""; }, 4000);
    });
  }

  // ---- The bar of minimised windows ------------------------------------------
  // A browser has no minimised state: the handbook hides the window, and a
  // button with its caption at the foot of the page brings it back. The
  // button is read by the caption, and Tab reaches it.
  function minimisedButton(id) {
    return document.getElementById("vielnis-dock-" + id);
  }

  function removeMinimised(id) {
    const button = minimisedButton(id);
    if (button)
      button.remove();
  }

  function addMinimised(id, caption) {
    removeMinimised(id);
    const button = document.createElement("button");
    button.id = "vielnis-dock-" + id;
    button.type = "button";
    button.className = "vielnis-docked";
    button.textContent = caption;
    button.title = "Atjaunot logu „" + caption + "”";
    button.addEventListener("click", function () {
      const module = loader.module();
      if (module)
        module.vielnisRestore(id);
      // The keys go back to the handbook, not to the button that is gone.
      canvas.focus();
    });
    dock.appendChild(button);
  }

  // ---- The handbook's end -----------------------------------------------------
  function showExitPage() {
    show("vielnis-exited");
    setState("exited");
    document.querySelector("#vielnis-exited .vielnis-again").focus();
  }

  window.vielnisPage = Object.freeze({
    addMinimised: addMinimised,
    removeMinimised: removeMinimised,
    showExitPage: showExitPage,
    note: showNote,
    keepRoom: keepRoom,
  });

  // ---- Offline use ------------------------------------------------------------
  // Over plain http (a school's server without https) browsers keep no
  // offline copy. The page says so once in this browser, in the brief note,
  // and never again.
  function tellOnceNoOfflineCopy() {
    const told = "vielnis-told-no-offline-copy";
    try {
      if (localStorage.getItem(told))
        return;
      localStorage.setItem(told, "1");
    } catch (error) {
      return; // no storage: better never than at every start
    }
    showNote("Šī lapa atvērta bez https, tāpēc pārlūks to nesaglabā " +
             "lietošanai bez interneta.");
  }

  // Registered once the handbook runs, so that the worker's copying of the
  // files does not compete with the first download. At every start the
  // server is asked whether it has a new version (browsers by themselves
  // ask only once a day); offline, the question goes unanswered.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) {
      tellOnceNoOfflineCopy();
      return;
    }
    navigator.serviceWorker.register("sw.js").then(function (registration) {
      if (registration.active)
        return registration.update().catch(function () {});
    }).catch(function (error) {
      console.warn("Vielnis: no offline copy:", error);
    });
  }

  const loader = QtLoader({
    canvasElements: [canvas],
    showLoader: function (step) {
      show("vielnis-loading");
      if (step === "Compiling")
        status.textContent = "Sagatavo rokasgrāmatu darbam…";
      else if (!progress.value)
        showDownloaded(0);
    },
    showError: function () {
      failed("Rokasgrāmatu neizdevās ielādēt",
             "Pārbaudi, vai dators ir savienots ar tīklu, un mēģini vēlreiz.");
    },
    showExit: function (crashed) {
      if (crashed)
        failed("Rokasgrāmata negaidīti apstājās",
               "Atver to vēlreiz; ja tas atkārtojas, pārlādē lapu.");
      else
        showExitPage();
    },
    showCanvas: function () {
      show(null);
      setState("running");
      canvas.focus();
      keepForOffline();
      return canvas;
    },
  });
  loader.loadEmscriptenModule(program);
})();
