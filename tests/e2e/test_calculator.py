"""The calculator on the real desktop: opened from the table window's menu
by clicks and by Ctrl+M, a formula typed with real keys and its working read
line by line as a screen reader reads it, a bad formula's message, Ctrl+C on
the X clipboard, back (the button and Escape) to the window it was opened
from as it was left, opened at 200 %, started by --formula, opened on the
compound of a solubility cell, focused or pointed at; a mass typed into its
field and the amounts worked out from it, a negative one refused; Ctrl+P to
a PDF file; and the exact masses' box by a click and Alt+P, its tick and
its size at 200 %."""

import os
import shutil
import tempfile

import harness
import layout
from layout import CALCULATOR, SOLUBILITY, TABLE
from harness import NameChanges, TypedWindowCase, centre, colours_in, contrast, near, wait_for

START = harness.caption("Form1")
MENU, ITEM = "Aprēķini", "Aprēķini pēc formulas"  # the table window's third menu
FORMULA = "Formula"  # what a screen reader reads on the formula field
WORKING = "Aprēķins"  # the working: a list, one item per line
IRON = "Dzelzs"

BLUE, YELLOW, MAROON = (0, 0, 255), (255, 255, 0), (128, 0, 0)
FIELD_OFF, GREY = (80, 80, 160), (160, 160, 160)  # a field that is off, and its caption

# A few lines of each working, as the screen reader reads them; the whole
# working, worked by hand, is checked by the QtTest suites
# (tests/expected_working.h).
SULFURIC_ACID = (
    "Mr(H₂SO₄) = 2 · Ar(H) + Ar(S) + 4 · Ar(O) = 2 · 1 + 32 + 4 · 16 = 98",
    "M(H₂SO₄) = 98 g/mol",
    "w(O) = 4 · Ar(O) / Mr(H₂SO₄) · 100 % = 4 · 16 / 98 · 100 % = 65,3 %",
)
BLUE_VITRIOL = (
    "Mr(CuSO₄·5H₂O) = Mr(CuSO₄) + 5 · Mr(H₂O) = 160 + 5 · 18 = 250",
    "M(CuSO₄·5H₂O) = 250 g/mol",
    "w(H₂O) = 5 · Mr(H₂O) / Mr(CuSO₄·5H₂O) · 100 % = 5 · 18 / 250 · 100 % = 36,0 %",
)
SILVER_BROMIDE = [
    "Mr(AgBr) = Ar(Ag) + Ar(Br) = 108 + 80 = 188",
    "M(AgBr) = 188 g/mol",
]
SILVER_NITRATE_AG = "w(Ag) = Ar(Ag) / Mr(AgNO₃) · 100 % = 108 / 170 · 100 % = 63,5 %"
WRONG_CASE_MESSAGE = ("Formulas 1. zīmē ir nezināms ķīmiskā elementa simbols „co”. "
                "Varbūt Co vai CO?")

# The amount fields, by what a screen reader reads on them.
MASS, AMOUNT = "Masa m, g", "Vielas daudzums n, mol"
PARTICLES, VOLUME = "Daļiņu skaits N", "Gāzes tilpums V (n. a.), l"
FROM_49_GRAMS = [  # sulfuric acid is no gas: no volume
    "n = m / M = 49 g / 98 g/mol = 0,5 mol",
    "N = n · NA = 0,5 mol · 6,02 · 10²³ mol⁻¹ = 3,01 · 10²³",
]
PRINT_DIALOG = "Drukāt"

AG_BR = "Ag + un Br -: nešķīstoša viela (< 0,001 g / 100 g ūdens)"
FE3_SO4 = "Fe 3+ un SO4 2-:"  # the start of the cell's name


class CalculatorCase(TypedWindowCase):
    WINDOW, FORM, FIELD, LINES = CALCULATOR, "Form13", FORMULA, WORKING

    def shown_element(self):
        return self.handbook.details_fields().get(layout.NAME_FIELD)

    def open_table_at_iron(self):
        self.start("Fe", first=TABLE)
        self.check(self.shows_element(IRON), "the table window shows iron", self.shown_element())


class Opening(CalculatorCase):
    def test_the_menu_by_clicks_and_back_by_the_button(self):
        self.open_table_at_iron()
        app = self.handbook.accessible()
        title = self.menu_title(MENU)
        self.check(title, f"the menu bar offers '{MENU}' to a screen reader, after 'Ziņas'",
                   sorted({i.name for i in app.walk() if i.role in ("menu", "menu item")}))
        bar = [i.name for i in app.walk() if i.role in ("menu", "menu item")
               and i.name in ("Komanda", "Ziņas", MENU) and i.showing()]
        self.check(bar[:3] == ["Komanda", "Ziņas", MENU],
                   "the third menu after the design's two", bar)
        item = self.click_menu(TABLE, title, MENU, ITEM)
        x, y, w, h = item.extents()
        self.check(any(px <= x + w // 2 < px + pw and py <= y + h // 2 < py + ph
                       for px, py, pw, ph in self.desktop.popups()),
                   "the item stands on the open menu", (item.extents(), self.desktop.popups()))
        self.desktop.click(x + w // 2, y + h // 2)
        # Iron's simple substance is offered.
        self.window_opened("Fe", "a click on the item opens the calculator", over=TABLE)
        self.read_shown(lambda lines: "M(Fe) = 56 g/mol" in lines,
                        "iron's simple substance is worked out")

        self.back_to(TABLE)
        self.check(self.shows_element(IRON), "the table window still shows iron",
                   self.shown_element())

    def test_ctrl_m_typing_and_escape(self):
        self.open_table_at_iron()
        self.keys("ctrl+m", into=TABLE, opens=CALCULATOR)
        self.window_opened("Fe", "Ctrl+M opens the calculator", over=TABLE)
        # The offered formula is selected: what is typed replaces it.
        self.type_into_field("H2SO4")
        self.read_shown(SULFURIC_ACID, "H2SO4 typed")
        self.check(wait_for(lambda: self.in_window("H₂SO₄", "label"), 5),
                   "the formula is shown back with real subscripts")
        self.shown_lines_drawn("calculator-h2so4")

        self.back_to(TABLE, key="Escape")
        self.check(self.shows_element(IRON), "the table window still shows iron",
                   self.shown_element())
        # Opened again, it starts afresh with iron's formula offered.
        self.keys("ctrl+m", into=TABLE, opens=CALCULATOR)
        self.window_opened("Fe", "Ctrl+M opens the calculator again")


class Working(CalculatorCase):
    def test_a_bad_formula_says_where_and_works_out_nothing(self):
        self.start("--formula", "", first=CALCULATOR)
        self.ready(CALCULATOR, control=FORMULA)
        self.read_shown([], "the calculator opened empty")
        names = NameChanges()
        self.addCleanup(names.close)
        self.type_into_field("co")
        self.check(wait_for(lambda: names.said(WRONG_CASE_MESSAGE), 5),
                   "a screen reader is told the message as it comes up", names.heard)
        message = self.message_node(WRONG_CASE_MESSAGE)
        self.check(message, f"a screen reader reads the message '{WRONG_CASE_MESSAGE}'",
                   sorted(i.name for i in self.window_node().walk() if i.role == "label"))
        self.read_shown([], "nothing is worked out from 'co'")
        self.check(self.field_text() == "co", "the field keeps what was typed",
                   self.field_text())
        # On the screen: the message on its maroon ground, the working blank.
        working = self.lines_node().extents()
        x, y, w, h = working
        inner = (x + 6, y + 6, w - 12, h - 12)

        def shown(shot):
            return MAROON in colours_in(shot, message.extents(), 2) and \
                colours_in(shot, inner, 3) == {BLUE}
        shot = self.screen_until("calculator-co", shown)
        self.check(MAROON in colours_in(shot, message.extents(), 2),
                   "the message stands on maroon",
                   sorted(colours_in(shot, message.extents(), 4))[:6])
        self.check(colours_in(shot, inner, 3) == {BLUE}, "the working shows nothing, plain blue",
                   sorted(colours_in(shot, inner, 3))[:6])

        # Mended, the message goes and the working comes.
        self.keys("BackSpace", "BackSpace")
        self.type_into_field("CO")
        self.read_shown(lambda lines: lines[:2] == [
            "Mr(CO) = Ar(C) + Ar(O) = 12 + 16 = 28", "M(CO) = 28 g/mol"], "CO typed")
        self.check(wait_for(lambda: self.window_node() and not self.in_window(
            lambda name: name.startswith("Formulas "), "label"), 5), "the message is gone")

    def test_ctrl_c_puts_the_working_on_the_clipboard(self):
        self.start("--formula", "", first=CALCULATOR)
        self.type_into_field("H2SO4")
        lines = self.read_shown(SULFURIC_ACID, "H2SO4 typed")
        self.keys("ctrl+c")
        want = "\n".join(lines) + "\n"
        copied = wait_for(lambda: self.clipboard() == want, 5)
        self.check(copied, "Ctrl+C puts the whole working on the clipboard, a line each, "
                   "with its subscripts", self.clipboard())
        # With a selection in the field, only the selection.
        self.keys("shift+Home")
        self.keys("ctrl+c")
        self.check(wait_for(lambda: self.clipboard() == "H2SO4", 5),
                   "with the field's text selected, Ctrl+C copies only it", self.clipboard())

    def test_the_command_line_opens_it_over_the_table_window(self):
        for args in (("--formula", "CuSO4·5H2O"), ("--formula=CuSO4*5H2O",)):
            with self.subTest(args=args):
                self.start(*args, first=CALCULATOR)
                typed = args[-1].split("=", 1)[-1]
                self.window_opened(typed, " ".join(args), over=TABLE)
                self.read_shown(BLUE_VITRIOL, f"{typed} from the command line")
                self.back_to(TABLE, key="Escape")


class Amounts(CalculatorCase):
    def field(self, name):
        node = self.in_window(name, "text")
        if not node:
            return None
        node.node.clear_cache()
        return node.text()

    def test_a_mass_typed_fills_the_other_fields_and_a_negative_one_is_refused(self):
        self.start("--formula", "H2SO4", first=CALCULATOR)
        self.read_shown(SULFURIC_ACID, "H2SO4 from the command line")
        self.keys("alt+m")  # the mass field by its caption's access key
        self.ready(CALCULATOR, control=MASS)
        self.desktop.type("49")
        self.read_shown(lambda lines: lines[1] == SULFURIC_ACID[1]
                        and lines[-2:] == FROM_49_GRAMS, "49 g of H2SO4 worked out")
        fields = {name: self.field(name) for name in (MASS, AMOUNT, VOLUME)}
        self.check(fields == {MASS: "49", AMOUNT: "0,5", VOLUME: ""},
                   "the mass field keeps 49, the amount shows 0,5 mol, no volume", fields)

        self.keys("BackSpace", "BackSpace")
        self.keys("minus", "5")
        message = self.message_node("Masa m nevar būt negatīva.")
        self.check(message, "a negative mass is refused with a message a screen reader reads")
        self.read_shown(SULFURIC_ACID, "the amounts' working goes, the formula's stays")
        self.check(self.field(MASS) == "-5", "the field keeps what was typed", self.field(MASS))


class AnswerKey(CalculatorCase):
    def test_silver_nitrate_as_the_key_gives_it(self):
        self.start("--formula", "AgNO3", first=CALCULATOR)
        self.read_shown((SILVER_NITRATE_AG,
                         "63,5 % + 8,2 % + 28,2 % = 99,9 % – noapaļošanas dēļ"),
                          "w(Ag) 108 / 170 = 63,5 %, and why the sum is 99,9 %")

    def test_the_volume_only_for_a_gas(self):
        """On for a gas, off for anything else: off, the field's blue is
        dimmed and its caption grey, at 100 % and 200 %, and a screen reader
        is told why."""
        for zoom in ("100", "200"):
            for formula, gas in (("CuSO4·5H2O", False), ("CO2", True)):
                with self.subTest(formula=formula, zoom=zoom):
                    self.start("--zoom", zoom, "--formula", formula, first=CALCULATOR)
                    self.read_shown(lambda lines: len(lines) > 1, f"{formula} worked out")
                    volume = wait_for(lambda: self.in_window(VOLUME, "text"), 5)
                    self.check(volume, "the volume field in the tree")
                    enabled = wait_for(lambda: ("enabled" in volume.states()) == gas, 5)
                    self.check(enabled,
                               f"the volume field is {'on' if gas else 'off'} for {formula}",
                               volume.states())
                    note = "n. a. – 0 °C, 101,3 kPa" if gas else None
                    if note:
                        self.check(wait_for(lambda: self.in_window(note, "label"), 5),
                                   "the normal conditions stand beside the field")
                    else:
                        self.check(wait_for(lambda: self.in_window(
                            lambda name: name.endswith("nav gāze: tilpumu V neaprēķina."),
                            "label"), 5), "beside the field: no gas, so no volume")
                    self.looks_on_or_off(volume, gas, f"{formula}-{zoom}")

    def looks_on_or_off(self, volume, gas, name):
        """The field's face right of any text, and its caption's ink."""
        x, y, w, h = volume.extents()
        bare = (x + w - 8, y + h // 2)
        caption = self.in_window(VOLUME, "label")
        self.check(caption, "the volume field's caption in the tree")
        face = BLUE if gas else FIELD_OFF
        ink = YELLOW if gas else GREY

        def looks(shot):
            return shot.getpixel(bare) == face and ink in colours_in(shot, caption.extents())
        shot = self.screen_until(f"volume-{name}", looks)
        self.check(shot.getpixel(bare) == face,
                   "the volume field's face is " + ("the fields' blue" if gas else "dimmed"),
                   shot.getpixel(bare))
        caption_ink = colours_in(shot, caption.extents())
        self.check(ink in caption_ink and (YELLOW in caption_ink) == gas,
                   f"its caption is {'yellow' if gas else 'grey'}")

    def test_the_constants_subscripts_are_drawn(self):
        """NA and Vm with the A and the m drawn lower and smaller than their
        letters, at 100 % and 200 %: the subscript's ink reaches below the
        letter's."""
        for zoom in ("100", "200"):
            with self.subTest(zoom=zoom):
                self.start("--zoom", zoom, "--formula", "CO2", first=CALCULATOR)
                label = wait_for(lambda: self.in_window(
                    lambda name: name.startswith("NA = 6,02"), "label"), 10)
                self.check(label, "the constants read NA and Vm, with no underscore")
                x, y, w, h = label.extents()

                def runs(shot):
                    """The columns of yellow ink, run by run, each with its
                    lowest inked row."""
                    found, current = [], None
                    for i in range(x, x + w):
                        rows = [j for j in range(y, y + h)
                                if near(shot.getpixel((i, j)), YELLOW, 90)]
                        if rows:
                            current = (current[0], max(current[1], max(rows))) if current \
                                else (i, max(rows))
                        elif current:
                            found.append(current)
                            current = None
                    return found

                def subscripted(shot):
                    found = runs(shot)
                    # N, then its subscript A, lower than N's foot.
                    return len(found) >= 2 and found[1][1] > found[0][1]
                shot = self.screen_until(f"constants-{zoom}", subscripted)
                self.check(subscripted(shot), f"the A of NA drawn as a subscript at {zoom} %",
                           runs(shot)[:3])


class Print(CalculatorCase):
    def setUp(self):
        super().setUp()
        # The print dialog offers to print into the home folder.
        self.home = tempfile.mkdtemp(prefix="vielnis-home-")

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.home, ignore_errors=True)

    def printed(self):
        """The text of the printed PDF file, once written to its end."""
        return harness.printed_text(os.path.join(self.home, CALCULATOR + ".pdf"))

    def test_ctrl_p_prints_the_working_to_a_pdf_file(self):
        self.start("--formula", "CuSO4·5H2O", env={"HOME": self.home}, first=CALCULATOR)
        self.read_shown(BLUE_VITRIOL, "CuSO4·5H2O from the command line")
        self.keys("ctrl+p", opens=PRINT_DIALOG)
        self.keys("Return")  # "Drukāt", to the PDF file the dialog offers
        text = self.printed()
        self.check(text is not None, f"a PDF file named after the window in {self.home}",
                   os.listdir(self.home))
        self.check(text.count("\f") == 1, "one page", text.count("\f"))
        flat = " ".join(text.split())
        self.check(flat.startswith(f"{CALCULATOR} CuSO₄·5H₂O "),
                   "the page under the window's title, the formula with its subscripts", flat)
        for line in BLUE_VITRIOL:
            self.check(line in flat, f"the printed working has '{line}'", flat)
        self.opened(CALCULATOR, "the calculator is back after printing")


class ExactMasses(CalculatorCase):
    screen = (1920, 1080)
    BOX = "Precīzās atommasas"

    def indicator(self, shot, box):
        """(x, y, width, height) of the check box's white face: the first
        white run along the middle row of the box from its left, and the
        white run down through the middle of that."""
        x, y, w, h = box
        white = (255, 255, 255)

        def run_from(points):
            run = []
            for point in points:
                if shot.getpixel(point) == white:
                    run.append(point)
                elif run:
                    break
            return run
        row = run_from((i, y + h // 2) for i in range(x, x + w))
        if not row:
            return None
        middle = row[len(row) // 2][0]
        column = [p for p in run_from((middle, j) for j in range(y + h // 2, y - 1, -1))] + \
            run_from((middle, j) for j in range(y + h // 2, y + h))[1:]
        top = min(p[1] for p in column)
        return row[0][0], top, len(row), len(column)

    def face(self, name):
        box = self.aim(CALCULATOR, self.BOX, role="check box")
        shot = self.screen_until(name, lambda s: self.indicator(s, box))
        face = self.indicator(shot, box)
        self.check(face, "the check box shows its white face", box)
        return face

    def exact_by_click(self, point, what):
        """Clicks the box at point, and waits for the exact molar mass."""
        self.desktop.click(*point)
        self.read_shown(lambda lines: "M(H₂SO₄) = 98,08 g/mol" in lines, what)

    def zoom_to(self, percent, keys):
        self.keys(*keys, into=CALCULATOR)
        self.zoomed_to(percent, f"{' '.join(keys)} make the calculator {percent} %")

    def open_on_sulfuric_acid(self):
        self.start("--formula", "H2SO4", first=CALCULATOR)
        self.read_shown(SULFURIC_ACID, "H2SO4 from the command line, school masses")

    def test_exact_masses_by_a_click_and_alt_p_at_100_and_200_percent(self):
        self.open_on_sulfuric_acid()
        design = self.face("exact-box-100")
        self.exact_by_click(centre(design), "a click on the box gives the exact masses")
        self.keys("alt+p")
        self.read_shown(SULFURIC_ACID, "Alt+P gives the school masses again")
        self.zoom_to(200, ["ctrl+plus"] * 4)
        self.read_shown(SULFURIC_ACID, "the working kept at 200 %")
        box = self.aim(CALCULATOR, self.BOX, role="check box")
        # The box at the left of its caption, halfway down.
        self.exact_by_click((box[0] + box[3] // 2, box[1] + box[3] // 2),
                            "a click on the zoomed box gives the exact masses")
        self.zoom_to(100, ["ctrl+0"])
        self.keys("alt+p")
        self.read_shown(SULFURIC_ACID, "Alt+P at 100 % gives the school masses again")

    def test_the_box_shows_its_tick(self):
        """The tick of the exact masses' box stands out on its white face,
        as the design's classic check box draws it in black."""
        self.open_on_sulfuric_acid()
        face = self.face("exact-box-unticked")
        self.exact_by_click(centre(face), "a click on the box gives the exact masses")
        self.desktop.park_pointer()

        def ink(shot):
            return [c for c in colours_in(shot, face) if contrast(c, (255, 255, 255)) >= 3]
        shot = self.screen_until("exact-box-ticked", ink)
        self.check(ink(shot), "the tick in a colour that stands out on white (contrast 3:1 "
                   "or more)", sorted(colours_in(shot, face))[:8])

    def test_the_box_grows_with_the_zoom(self):
        """At 200 % the box is twice its size at 100 %, as every other control."""
        self.open_on_sulfuric_acid()
        # Measured while the formula field holds the focus: the focus ring
        # of the box would cover part of its face.
        design = self.face("exact-box-100")
        self.zoom_to(200, ["ctrl+plus"] * 4)
        zoomed = self.face("exact-box-200")
        self.check(all(2 * a - 1 <= b <= 2 * a + 1 for a, b in zip(design[2:], zoomed[2:])),
                   f"at 200 % the box's white face is twice its {design[2]} × {design[3]} "
                   "pixels at 100 %", zoomed[2:])


class FromSolubility(CalculatorCase):
    def open_solubility(self):
        self.start()
        self.click_control(START, layout.START_ENTRIES["VSU"][0])
        self.opened(SOLUBILITY, "VSU opens the solubility table")
        self.desktop.park_pointer()

    def test_a_focused_cell_by_keys_and_back(self):
        self.open_solubility()
        self.keys("Down", "Down", "Down", "Down", "Right", "Right", "Right", "Right",
                  into=SOLUBILITY)
        self.ready(SOLUBILITY, control=AG_BR)
        self.keys("ctrl+m", opens=CALCULATOR)
        self.window_opened("AgBr", "Ctrl+M on the AgBr cell opens the calculator",
                           over=SOLUBILITY)
        self.read_shown(lambda lines: lines[:2] == SILVER_BROMIDE, "AgBr worked out")
        self.back_to(SOLUBILITY, key="Escape")
        self.ready(SOLUBILITY, control=AG_BR)

    def test_a_pointed_cell_and_back_by_the_button(self):
        self.open_solubility()
        cell = self.aim(SOLUBILITY, lambda name: name.startswith(FE3_SO4), role=None)
        self.desktop.move(*centre(cell))
        self.keys("ctrl+m", into=SOLUBILITY, opens=CALCULATOR)
        self.window_opened("Fe2(SO4)3", "Ctrl+M on the pointed cell opens the calculator")
        self.read_shown(lambda lines: len(lines) > 2
                        and lines[0].startswith("Mr(Fe₂(SO₄)₃) = ")
                        and lines[0].endswith(" = 400")
                        and lines[1] == "M(Fe₂(SO₄)₃) = 400 g/mol",
                        "Fe₂(SO₄)₃ worked out")
        self.back_to(SOLUBILITY)


class Zoomed(CalculatorCase):
    screen = (1920, 1080)

    def test_opened_at_200_percent(self):
        self.start("--zoom", "200", "Fe", first=TABLE)
        self.keys("ctrl+m", into=TABLE, opens=CALCULATOR)
        self.window_opened("Fe", "Ctrl+M opens the calculator at 200 %")
        window = self.zoomed_to(200, "the calculator at 200 %")
        frame = window.frame_rect()
        self.check(frame[0] >= 0 and frame[1] >= 0 and frame[0] + frame[2] <= self.screen[0]
                   and frame[1] + frame[3] <= self.screen[1], "and whole on the screen", frame)

        self.type_into_field("CuSO4*5H2O")
        self.read_shown(BLUE_VITRIOL, "CuSO4*5H2O typed at 200 %")
        # Every line whole inside the working, with no scrolling: the
        # items stand within the list, one under another.
        node = self.lines_node()
        box = node.extents()
        lines = [line.extents() for line in node.children()]
        bx, by, bw, bh = box
        self.check(all(bx <= x and x + w <= bx + bw and by <= y and y + h <= by + bh
                       for x, y, w, h in lines),
                   "every line of the working inside its box, none scrolled away",
                   (box, lines))
        shot = self.shown_lines_drawn("calculator-200")
        # The longest line's ink ends inside the box, clear of its edge.
        names = [line.name for line in node.children()]
        longest = max(range(len(lines)), key=lambda n: len(names[n]))
        x, y, w, h = lines[longest]
        ink = [i for i in range(x, bx + bw) if any(near(shot.getpixel((i, j)), YELLOW)
                                                    for j in range(y, y + h))]
        self.check(ink and ink[-1] < bx + bw - 4,
                   f"the longest line, '{names[longest]}', ends inside the box",
                   (ink[-1:] if ink else None, bx + bw))


if __name__ == "__main__":
    harness.main()
