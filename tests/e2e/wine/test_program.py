"""vielnis.exe under Wine, used as a person uses it on a Windows computer:
the start window, the periodic table with the picker and Ctrl+C, the metal
series, the solubility table's hover frames, a page and its close box,
Ctrl+Q, the command line, the calculator and the reaction helper (a
pupil's equation checked and a task worked from it); and what
Windows reads from the exe itself
(subsystem, imports, icon, version resource, manifest)."""

import glob
import json
import os
import sys
import unittest

import wine
from wine import EXE, WineCase, clipboard, wait_for, window_titles

E2E = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, E2E)
import layout  # noqa: E402

PLACES = layout.WINDOWS_PLACES  # no accessibility tree under Wine
TABLE = layout.caption("Form2")
TABLE_HEIGHT = PLACES.client_height("Form2")
CALCULATOR = layout.caption("Form13")
CALCULATOR_HEIGHT = PLACES.client_height("Form13")
HELPER = layout.caption("Form14")
HELPER_HEIGHT = PLACES.client_height("Form14")
YELLOW, CYAN, RED, BLACK = (255, 255, 0), (0, 255, 255), (255, 0, 0), (0, 0, 0)
BLUE, MAROON = (0, 0, 255), (128, 0, 0)


def colours_in(shot, rect):
    x, y, w, h = rect
    return {shot.getpixel((i, j)) for i in range(x, x + w) for j in range(y, y + h)}


class Program(WineCase):
    def start_handbook(self, *args, first=None):
        program, window = self.start(EXE, *args, first=first or self.start_caption())
        # The first paint: the window is shown before Qt has drawn it.
        wait_for(lambda: len(colours_in(self.desktop.screenshot("first-paint"),
                                        window.client_rect())) > 50, 10)
        return program, window

    def rect_on_screen(self, window, twips, client_height):
        left, top, width, height = twips
        x, y = window.point(left, top, client_height)
        return x, y, width // 15, height // 15

    def open_table(self):
        program, start = self.start_handbook()
        self.desktop.click(*start.centre_of(PLACES.START_ENTRIES["KEPT"][0]))
        table = self.window(TABLE)
        self.check(table, "KEPT opens the periodic table", window_titles(self.desktop))
        return program, table

    def element(self, table, symbol):
        return table.centre_of(PLACES.element_button(symbol), TABLE_HEIGHT)

    def copied_after_ctrl_c(self, *words):
        self.desktop.key("ctrl+c")
        text = wait_for(lambda: (lambda t: t if all(w in t for w in words) else None)(
            clipboard(self.desktop)), 5)
        return text or clipboard(self.desktop)

    # ---- The start window -------------------------------------------------

    def test_the_start_window_framed_centred_and_its_hover_colours(self):
        _, start = self.start_handbook()
        x, y, w, h = start.client_rect()
        self.check((w, h) == (646, 280), "the start window's client is 646 × 280", (w, h))
        left, right, top, bottom = start.frame_extents()
        self.check(top > 0, "the start window has the window manager's frame and title bar",
                   start.frame_extents())
        fx, fy, fw, fh = start.frame_rect()
        centre = (fx + fw / 2, fy + fh / 2)
        self.check(abs(centre[0] - 640) <= 2 and abs(centre[1] - 512) <= 2,
                   "the framed window is centred on the 1280 × 1024 screen", centre)

        height = PLACES.client_height("Form1")
        button, label = PLACES.START_ENTRIES["VSU"]
        label_rect = self.rect_on_screen(start, label, height)
        self.point_at(*start.centre_of(button, height))
        lit = wait_for(lambda: (lambda c: c if CYAN in c else None)(
            colours_in(self.desktop.screenshot("start-hover"), label_rect)), 5)
        self.check(lit, "pointing at VSU lights its caption cyan")
        self.desktop.move(*start.point(9000, 3600, height))
        plain = wait_for(lambda: (lambda c: c if CYAN not in c and YELLOW in c else None)(
            colours_in(self.desktop.screenshot("start-background"), label_rect)), 5)
        self.check(plain, "the bare background turns it yellow again")

    # ---- The periodic table -------------------------------------------------

    def test_iron_fills_the_panel_with_its_colours_and_ctrl_c_copies_it(self):
        program, table = self.open_table()
        self.desktop.click(*self.element(table, "Fe"))
        # Fe: "+2 +3! +6", oxides B A S.
        state = self.rect_on_screen(table, (7200 + 360, 6120, 375, 405), TABLE_HEIGHT)
        shot = wait_for(lambda: (lambda s: s if RED in colours_in(s, state) else None)(
            self.desktop.screenshot("iron")), 5) or self.desktop.screenshot("iron")
        self.check(RED in colours_in(shot, state), "iron's +3 is written in red")
        for n, colour in ((1, CYAN), (2, YELLOW), (3, RED)):
            left, top, width, height = PLACES.oxide_cell(n)
            x, y = table.point(left + 30, top + 60, TABLE_HEIGHT)
            self.check(shot.getpixel((x, y)) == colour,
                       f"oxide cell {n} of iron has its letter's colour {colour}",
                       shot.getpixel((x, y)))
        text = self.copied_after_ctrl_c("Dzelzs", "Agregātstāvoklis")
        self.check("Dzelzs" in text and "Agregātstāvoklis: Cieta viela" in text
                   and "55,845(2)" in text,
                   "Ctrl+C puts iron's panel on the clipboard, Latvian letters intact", text)

    def test_two_clicks_choose_diamond_from_the_picker(self):
        program, table = self.open_table()
        self.desktop.click(*self.element(table, "C"))
        left, top, width, height = PLACES.PICKER
        drop_x, drop_y = table.point(left + width, top + height // 2, TABLE_HEIGHT)
        px, py = table.point(left, top + height, TABLE_HEIGHT)
        closed = self.desktop.screenshot("picker-closed")

        def list_bottom():
            # The open list is what changed below the picker.
            shot = self.desktop.screenshot("picker-open")
            rows = [y for y in range(py, min(py + 200, shot.height))
                    if any(shot.getpixel((x, y)) != closed.getpixel((x, y))
                           for x in range(px, px + width // 15, 7))]
            return rows[-1] if rows else None
        self.desktop.click(drop_x - 10, drop_y)
        bottom = wait_for(list_bottom, 5)
        self.check(bottom, "a click on the drop button opens the list of carbon's modifications")
        # Graphite, diamond, carbyne and fullerenes, one height each: the
        # second is diamond.
        entry = (bottom - py) / 4
        self.desktop.click(px + 40, int(py + 1.5 * entry))
        text = self.copied_after_ctrl_c("Dimants")
        self.check("Dimants" in text and "3,515" in text,
                   "a click on the entry chooses diamond: its name and density 3,515", text)

    # ---- Other windows ----------------------------------------------------

    def test_metal_series_solubility_frames_and_a_page_and_back(self):
        program, start = self.start_handbook()
        height = PLACES.client_height("Form1")
        self.desktop.click(*start.centre_of(PLACES.START_ENTRIES["MAR"][0], height))
        series = self.window(layout.caption("Form3"))
        self.check(series, "MAR opens the metal series", window_titles(self.desktop))
        x, y, w, h = series.client_rect()
        self.check((w, h) == (721, 176) and series.frame_extents()[2] == 0,
                   "the metal series is 721 × 176 without a frame",
                   ((w, h), series.frame_extents()))
        silver = self.rect_on_screen(series, (9000, 1200, 375, 375), 2640)
        before = self.desktop.screenshot("series-before").crop(
            (silver[0], silver[1], silver[0] + silver[2], silver[1] + silver[3]))
        self.desktop.click(*series.centre_of((9000, 1200, 375, 375), 2640))
        changed = wait_for(lambda: self.desktop.screenshot("series-silver").crop(
            (silver[0], silver[1], silver[0] + silver[2], silver[1] + silver[3])).tobytes()
            != before.tobytes(), 5)
        self.check(changed, "a click on Ag marks the silver symbol")
        self.desktop.click(*series.centre_of(PLACES.back_button("Form3"), 2640))
        start = self.window(self.start_caption())
        self.check(start, "the metal series' back button returns to the start window")

        self.desktop.click(*start.centre_of(PLACES.START_ENTRIES["VSU"][0], height))
        table = self.window(layout.caption("Form9"))
        self.check(table, "VSU opens the solubility table", window_titles(self.desktop))
        solubility_height = PLACES.client_height("Form9")
        images = {"Br": (3360, 960, 540, 405), "Ag1": (360, 2880, 540, 405),
                  "Ag2": (8880, 2880, 540, 405)}

        def top_edge(shot, rect):
            x, y, w, _ = self.rect_on_screen(table, rect, solubility_height)
            return [shot.getpixel((i, y)) for i in range(x + 1, x + w - 1)]
        self.point_at(*table.centre_of((3360, 2880, 585, 405), solubility_height))

        def framed():
            shot = self.desktop.screenshot("pointing-at-AgBr")
            return all(all(p == BLACK for p in top_edge(shot, r)) for r in images.values())
        self.check(wait_for(framed, 5),
                   "pointing at AgBr frames Br, Ag1 and Ag2 in black")
        x, y, w, h = table.client_rect()
        self.desktop.move(x + w - 5, y + h - 5)

        def cleared():
            shot = self.desktop.screenshot("background")
            return not any(all(p == BLACK for p in top_edge(shot, r)) for r in images.values())
        self.check(wait_for(cleared, 5), "the bare background clears the frames")
        self.desktop.click(*table.centre_of(PLACES.back_button("Form9"), solubility_height))
        self.check(self.window(self.start_caption()), "back to the start window")

    def test_a_page_back_and_its_close_box_and_ctrl_q(self):
        program, table = self.open_table()
        legend = layout.caption("Form6")
        for leave in ("back button", "close box"):
            self.desktop.click(*table.centre_of(PLACES.LEGEND_BUTTON, TABLE_HEIGHT))
            page = self.window(legend)
            self.check(page, "the legend button opens the legend", window_titles(self.desktop))
            if leave == "back button":
                self.desktop.click(*page.centre_of(PLACES.back_button("Form6"),
                                                   PLACES.client_height("Form6")))
            else:
                wine.run("wmctrl", "-i", "-c", hex(page.id), env=self.desktop.env)
            table = self.window(TABLE)
            self.check(table and program.alive(),
                       f"the legend's {leave} goes back to the table", window_titles(self.desktop))
        self.desktop.key("ctrl+q")
        status = program.wait_exit(10)
        self.check(status == 0, "Ctrl+Q ends the handbook with exit status 0", status)
        self.check(wait_for(lambda: not window_titles(self.desktop), 5),
                   "no window is left", window_titles(self.desktop))

    # ---- The command line -----------------------------------------------------

    def test_an_element_argument_opens_the_table_at_it(self):
        program, table = self.start_handbook("Fe", first=TABLE)
        self.check(self.start_caption() not in window_titles(self.desktop),
                   "only the table window is shown", window_titles(self.desktop))
        text = self.copied_after_ctrl_c("Dzelzs")
        self.check("Elementa nosaukums: Dzelzs" in text, "the table shows iron", text)

    def test_zoom_from_the_command_line_and_the_keys(self):
        # The table window's client with its menu bar: 776 × 518 at 100 %.
        program, table = self.start_handbook("--zoom", "150", "Fe", first=TABLE)

        def size_becomes(width, height):
            return wait_for(lambda: table.client_rect()[2:] == (width, height), 10)
        self.check(size_becomes(1164, 777), "--zoom 150 opens the table at 150 %",
                   table.client_rect())
        # On this 1280 × 1024 screen the table window stops at 150 %.
        for key, size, what in (("ctrl+plus", (1164, 777), "leaves the table window at 150 %, "
                                 "the largest step that fits"),
                                ("ctrl+0", (776, 518), "brings back the design's size")):
            self.desktop.key(key)
            self.check(size_becomes(*size), f"{key} {what}", table.client_rect())
            fx, fy, fw, fh = table.frame_rect()
            self.check(abs(fx + fw / 2 - 640) <= 2 and abs(fy + fh / 2 - 512) <= 2,
                       f"after {key} the window stays centred", table.frame_rect())
        text = self.copied_after_ctrl_c("Dzelzs")
        self.check("Elementa nosaukums: Dzelzs" in text, "iron is still shown", text)

    # ---- The calculator ---------------------------------------------------------

    def calculator_area(self, calculator, place):
        return self.rect_on_screen(calculator, place, CALCULATOR_HEIGHT)

    def test_the_calculator_from_the_command_line_and_back_to_the_table(self):
        program, calculator = self.start_handbook("--formula", "H2SO4", first=CALCULATOR)
        self.check(window_titles(self.desktop) == [CALCULATOR],
                   "only the calculator is shown, the table window behind it",
                   window_titles(self.desktop))
        width, height = layout.design_size("Form13")
        self.check(calculator.client_rect()[2:] == (width, height),
                   f"the calculator's client is {width} × {height}", calculator.client_rect())
        working = self.calculator_area(calculator, PLACES.CALCULATOR_WORKING)
        shot = wait_for(lambda: (lambda s: s if YELLOW in colours_in(s, working) else None)(
            self.desktop.screenshot("calculator-h2so4")), 5) or \
            self.desktop.screenshot("calculator-h2so4")
        self.check({YELLOW, BLUE} <= colours_in(shot, working),
                   "the working written in yellow on blue")
        text = self.copied_after_ctrl_c("M(H₂SO₄)")
        self.check(text.splitlines()[:2] == [
            "Mr(H₂SO₄) = 2 · Ar(H) + Ar(S) + 4 · Ar(O) = 2 · 1 + 32 + 4 · 16 = 98",
            "M(H₂SO₄) = 98 g/mol"] and
                   "w(O) = 4 · Ar(O) / Mr(H₂SO₄) · 100 % = 4 · 16 / 98 · 100 % = 65,3 %" in text,
                   "Ctrl+C copies the working, subscripts and middle dots intact", text)
        self.desktop.click(*calculator.centre_of(PLACES.back_button("Form13"), CALCULATOR_HEIGHT))
        self.window(TABLE)
        self.check(window_titles(self.desktop) == [TABLE] and program.alive(),
                   "the back button returns to the table window", window_titles(self.desktop))

    def test_ctrl_m_on_iron_a_bad_formula_and_escape(self):
        program, table = self.open_table()
        self.desktop.click(*self.element(table, "Fe"))
        self.check("Dzelzs" in self.copied_after_ctrl_c("Dzelzs"), "a click on Fe shows iron")
        self.desktop.park_pointer()  # out of the calculator's screenshots
        self.desktop.key("ctrl+m")
        calculator = self.window(CALCULATOR)
        message = self.calculator_area(calculator, PLACES.CALCULATOR_MESSAGE)
        working = self.calculator_area(calculator, PLACES.CALCULATOR_WORKING)
        x, y, w, h = working
        inner = (x + 6, y + 6, w - 12, h - 12)

        def seen(name, what):
            shot = wait_for(lambda: (lambda s: s if what(s) else None)(
                self.desktop.screenshot(name)), 5)
            return shot or self.desktop.screenshot(name)
        shot = seen("calculator-iron", lambda s: YELLOW in colours_in(s, inner))
        self.check(YELLOW in colours_in(shot, inner) and MAROON not in colours_in(shot, message),
                   "Ctrl+M opens the calculator with iron's working and no message")
        # Typed over the offered formula, which is selected.
        self.desktop.type("co")
        shot = seen("calculator-co", lambda s: MAROON in colours_in(s, message)
                    and colours_in(s, inner) == {BLUE})
        self.check(MAROON in colours_in(shot, message), "'co' brings up a message on maroon")
        self.check(colours_in(shot, inner) == {BLUE}, "and the working shows nothing",
                   sorted(colours_in(shot, inner))[:6])
        self.desktop.key("ctrl+a")
        self.desktop.type("H2SO4")
        text = self.copied_after_ctrl_c("M(H₂SO₄)")
        self.check("M(H₂SO₄) = 98 g/mol" in text.splitlines(),
                   "H2SO4 typed over it is worked out, and Ctrl+C copies the working", text)
        self.desktop.key("Escape")
        self.window(TABLE)
        self.check(window_titles(self.desktop) == [TABLE], "Escape returns to the table window",
                   window_titles(self.desktop))
        text = self.copied_after_ctrl_c("Elementa nosaukums")
        self.check("Elementa nosaukums: Dzelzs" in text, "the table still shows iron", text)

    def test_the_reaction_helper_from_the_command_line_ctrl_c_bad_input_and_back(self):
        program, helper = self.start_handbook("--reaction", "CuSO4 + NaOH", first=HELPER)
        self.check(window_titles(self.desktop) == [HELPER],
                   "only the reaction helper is shown, the table window behind it",
                   window_titles(self.desktop))
        width, height = layout.design_size("Form14")
        self.check(helper.client_rect()[2:] == (width, height),
                   f"the helper's client is {width} × {height}", helper.client_rect())
        lines = self.rect_on_screen(helper, PLACES.REACTION_LINES, HELPER_HEIGHT)
        message = self.rect_on_screen(helper, PLACES.REACTION_MESSAGE, HELPER_HEIGHT)
        x, y, w, h = lines
        inner = (x + 6, y + 6, w - 12, h - 12)

        def seen(name, what):
            shot = wait_for(lambda: (lambda s: s if what(s) else None)(
                self.desktop.screenshot(name)), 5)
            return shot or self.desktop.screenshot(name)
        shot = seen("reaction-cuso4", lambda s: YELLOW in colours_in(s, inner))
        self.check({YELLOW, BLUE} <= colours_in(shot, inner),
                   "the answer written in yellow on blue")
        text = self.copied_after_ctrl_c("Saīsinātais jonu vienādojums")
        self.check(text.splitlines() == [
            "CuSO₄ + NaOH",
            "Reakcija notiek: veidojas Cu(OH)₂ nogulsnes.",
            "Kāpēc? Šķīdības tabulā Cu²⁺ un OH⁻: N – nešķīstoša viela.",
            "Molekulārais vienādojums: CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄",
            "Pilnais jonu vienādojums: Cu²⁺ + SO₄²⁻ + 2Na⁺ + 2OH⁻ → Cu(OH)₂↓ + 2Na⁺ + SO₄²⁻",
            "Saīsinātais jonu vienādojums: Cu²⁺ + 2OH⁻ → Cu(OH)₂↓"],
            "Ctrl+C copies the reaction and its answer, sub- and superscripts intact", text)
        # Typed over, as a pupil mistypes: the message on maroon, no answer.
        self.desktop.key("ctrl+a")
        self.desktop.type("CuSO4 + Xy")
        shot = seen("reaction-xy", lambda s: MAROON in colours_in(s, message)
                    and colours_in(s, inner) == {BLUE})
        self.check(MAROON in colours_in(shot, message), "'Xy' brings up a message on maroon")
        self.check(colours_in(shot, inner) == {BLUE}, "and the answer shows nothing",
                   sorted(colours_in(shot, inner))[:6])
        text = self.copied_after_ctrl_c("Xy")
        self.check(text.strip() == "Formulas 9. zīmē ir nezināms ķīmiskā elementa simbols „Xy”.",
                   "Ctrl+C copies the message, which names the place", text)
        self.desktop.key("Escape")
        self.window(TABLE)
        self.check(window_titles(self.desktop) == [TABLE] and program.alive(),
                   "Escape returns to the table window", window_titles(self.desktop))
        # And Ctrl+R there opens the helper again, empty.
        self.desktop.key("ctrl+r")
        again = self.window(HELPER)
        self.desktop.click(*again.centre_of(PLACES.back_button("Form14"), HELPER_HEIGHT))
        self.window(TABLE)
        self.check(window_titles(self.desktop) == [TABLE],
                   "the back button returns to the table window", window_titles(self.desktop))

    def test_a_pupils_equation_checked_and_a_task_from_the_command_line(self):
        program, helper = self.start_handbook(
            "--reaction", "Zn + HCl = ZnCl2 + H2", "--given", "m(Zn)=13", "--find", "V(H2)",
            first=HELPER)
        self.check(window_titles(self.desktop) == [HELPER], "only the reaction helper is shown",
                   window_titles(self.desktop))
        x, y, w, h = self.rect_on_screen(helper, PLACES.REACTION_LINES, HELPER_HEIGHT)
        inner = (x + 6, y + 6, w - 12, h - 12)
        message = self.rect_on_screen(helper, PLACES.REACTION_MESSAGE, HELPER_HEIGHT)
        shot = wait_for(lambda: (lambda s: s if YELLOW in colours_in(s, inner) else None)(
            self.desktop.screenshot("equation-task")), 5) or \
            self.desktop.screenshot("equation-task")
        self.check({YELLOW, BLUE} <= colours_in(shot, inner) and
                   MAROON not in colours_in(shot, message),
                   "the findings and the task written in yellow on blue, no message")
        # The equation as read, its findings, the right equation; the task
        # worked from it, its answer line; every substance after it.
        text = self.copied_after_ctrl_c("Atbilde: ", "H₂: m = ")
        with open(os.path.join(E2E, "zinc_task.json"), encoding="utf-8") as file:
            zinc = json.load(file)  # worked by hand, written once for every edition's cases
        self.check(text.splitlines() == [zinc["equation read"], *zinc["findings"], *zinc["task"],
                                         *zinc["substances"]],
            "Ctrl+C copies the equation's findings, the task with its answer and every "
            "substance, subscripts intact", text)
        self.desktop.key("Escape")
        self.window(TABLE)
        self.check(window_titles(self.desktop) == [TABLE] and program.alive(),
                   "Escape returns to the table window", window_titles(self.desktop))

    def test_help_and_a_wrong_argument_answer_in_a_message_box(self):
        # The version the message box gives is the one the exe's version
        # resource names.
        version = "Vielnis " + wine.version_strings().get("ProductVersion", "?")
        for args, status, words in ((["--version"], 0, version),
                                    (["--help"], 0, "Parāda šo palīdzību"),
                                    (["Xx"], 2, "nav elementa")):
            program, box = self.start(EXE, *args, first="Vielnis")
            self.desktop.key("ctrl+c")
            text = wait_for(lambda: (lambda t: t if words in t else None)(
                clipboard(self.desktop)), 5) or clipboard(self.desktop)
            self.check(words in text, f"{' '.join(args)} answers in a message box with "
                       f"'{words}'", text)
            self.desktop.key("Return")
            self.check(program.wait_exit(10) == status,
                       f"closing the box ends with status {status}", program.process.poll())
            self.check(wait_for(lambda: not window_titles(self.desktop), 5),
                       "no window is left", window_titles(self.desktop))


class Exe(unittest.TestCase):
    """What Windows reads from vielnis.exe before it runs a line of it."""

    @classmethod
    def setUpClass(cls):
        if not wine.BUILD:
            raise unittest.SkipTest("VIELNIS_WINDOWS_BUILD names no Windows build folder")
        import pefile
        cls.pe = pefile.PE(EXE)

    def check(self, condition, what, seen=None):
        self.assertTrue(condition, f"expected: {what}\nseen: {seen}")

    def resources(self, kind):
        for entry in self.pe.DIRECTORY_ENTRY_RESOURCE.entries:
            if entry.id == kind:
                return entry
        return None

    def test_a_gui_program_that_needs_no_dll_of_its_own(self):
        import pefile
        self.check(self.pe.OPTIONAL_HEADER.Subsystem ==
                   pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
                   "the GUI subsystem: no console window", self.pe.OPTIONAL_HEADER.Subsystem)
        dlls = sorted(entry.dll.decode().lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT)
        foreign = [d for d in dlls if d.startswith(("libgcc", "libstdc", "libwinpthread", "qt6"))]
        self.check(not foreign, "only Windows' own DLLs are imported", dlls)

    def test_its_icon_version_and_manifest(self):
        group = self.resources(14)  # RT_GROUP_ICON
        self.check(group, "an icon group")
        entry = group.directory.entries[0].directory.entries[0]
        data = self.pe.get_data(entry.data.struct.OffsetToData, entry.data.struct.Size)
        count = int.from_bytes(data[4:6], "little")
        sizes = sorted(data[6 + 14 * i] or 256 for i in range(count))
        self.check(sizes == [16, 24, 32, 48, 64, 128, 256], "the icon in seven sizes", sizes)

        strings = wine.version_strings()
        # The version the packages are named with, as the build gave it.
        version = strings.get("ProductVersion", "")
        packages = [os.path.basename(p) for p in glob.glob(
            os.path.join(wine.BUILD, "packages", "vielnis-*"))]
        self.check(version and f"vielnis-{version}-setup.exe" in packages
                   and f"vielnis-{version}-windows-x64.zip" in packages,
                   "the exe's ProductVersion is the version the packages are named with",
                   (version, packages))
        self.check(strings.get("ProductName") == "Vielnis"
                   and strings.get("FileVersion") == version
                   and strings.get("FileDescription") == "Ķīmijas rokasgrāmata skolēniem un "
                   "skolotājiem" and "GPL-3.0-or-later" in strings.get("LegalCopyright", "")
                   and strings.get("CompanyName") == "programmas „Vielnis” izstrādātāji"
                   and "un programmas „Vielnis” izstrādātāji;" in strings.get("LegalCopyright", ""),
                   "the version resource names the product, its makers, its version and "
                   "licence in Latvian", strings)

        manifest = self.resources(24)  # RT_MANIFEST
        entry = manifest.directory.entries[0].directory.entries[0]
        text = self.pe.get_data(entry.data.struct.OffsetToData, entry.data.struct.Size).decode()
        for part in ("PerMonitorV2", "<activeCodePage", ">UTF-8<",
                     "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"):
            self.check(part in text, f"the manifest says {part}", text)


if __name__ == "__main__":
    wine.main()
