"""The reaction helper on the real desktop: opened from the table window's
menu by clicks and by Ctrl+R, a reaction typed with real keys and its
verdict, reason and equations read line by line as a screen reader reads
them, another typed over it, a refusal read the same way, bad input's
message, Ctrl+C on the X clipboard, back (the button and Escape) to the
window it was opened from; started by --reaction; opened on a reaction
giving a solubility cell's precipitate and back to the cell, and on a metal
of the metal series with an acid."""

import harness
import layout
from layout import CALCULATOR, HELPER, METALS, SOLUBILITY, TABLE
from harness import (NameChanges, TypedWindowCase, carried_on_joined, centre, colours_in,
                     wait_for)

START = harness.caption("Form1")
MENU, ITEM = "Aprēķini", "Vai reakcija notiek?"  # the table window's third menu, 2nd item
REACTANTS = "Izejvielas"  # what a screen reader reads on the field
ANSWER = "Atbilde"  # the answer: a list, one item per line
IRON = "Dzelzs"

MAROON = (128, 0, 0)

# The answers as a screen reader reads them, line by line; which reactions
# go and their equations are checked in full by the library's QtTest suite.
COPPER_SULFATE_WITH_ALKALI = [
    "Reakcija notiek: veidojas Cu(OH)₂ nogulsnes.",
    "Kāpēc? Šķīdības tabulā Cu²⁺ un OH⁻: N – nešķīstoša viela.",
    "Molekulārais vienādojums: CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄",
    "Pilnais jonu vienādojums: Cu²⁺ + SO₄²⁻ + 2Na⁺ + 2OH⁻ → Cu(OH)₂↓ + 2Na⁺ + SO₄²⁻",
    "Saīsinātais jonu vienādojums: Cu²⁺ + 2OH⁻ → Cu(OH)₂↓",
]
ZINC_WITH_COPPER_SULFATE = (
    "Molekulārais vienādojums: Zn + CuSO₄ → ZnSO₄ + Cu",
    "Saīsinātais jonu vienādojums: Zn + Cu²⁺ → Zn²⁺ + Cu",
    "Oksidēšanās: Zn⁰ − 2e⁻ → Zn²⁺",
    "Reducēšanās: Cu²⁺ + 2e⁻ → Cu⁰",
)
NITRIC_ACID_REFUSED = "Šo reakciju pēc rokasgrāmatas tabulām noteikt nevar."
UNKNOWN_SYMBOL = "Formulas 9. zīmē ir nezināms ķīmiskā elementa simbols „Xy”."
BARIUM_SULFATE_CELL = "Ba 2+ un SO4 2-: nešķīstoša viela (< 0,001 g / 100 g ūdens)"
ZINC = "Cinks, Zn"  # the metal series' symbol as a screen reader reads it


class ReactionCase(TypedWindowCase):
    WINDOW, FORM, FIELD, LINES = HELPER, "Form14", REACTANTS, ANSWER
    JOINED = carried_on_joined
    TYPED_OVER = True  # what stands in the field is replaced


class Opening(ReactionCase):
    def test_the_menu_by_clicks_and_back_by_the_button(self):
        self.start("Fe", first=TABLE)
        title = self.menu_title(MENU)
        self.check(title, f"the menu bar offers '{MENU}'")
        item = self.click_menu(TABLE, title, MENU, ITEM)
        items = [i.name for i in self.handbook.accessible().walk()
                 if i.role == "menu item" and i.showing()
                 and i.name in ("Aprēķini pēc formulas", ITEM)]
        self.check(items == ["Aprēķini pēc formulas", ITEM],
                   "the helper's item second, after the calculator's", items)
        x, y, w, h = item.extents()
        self.desktop.click(x + w // 2, y + h // 2)
        self.window_opened("", "a click on the item opens the helper", over=TABLE)
        self.read_shown([], "the helper opens empty")

        self.back_to(TABLE)
        self.check(self.shows_element(IRON), "the table window still shows iron")

    def test_ctrl_r_a_reaction_typed_another_over_it_and_escape(self):
        self.start("Fe", first=TABLE)
        self.keys("ctrl+r", into=TABLE, opens=HELPER)
        self.window_opened("", "Ctrl+R opens the helper", over=TABLE)
        self.type_into_field("CuSO4 + NaOH")
        self.read_shown(COPPER_SULFATE_WITH_ALKALI, "CuSO4 + NaOH typed")
        self.check(wait_for(lambda: self.in_window("CuSO₄ + NaOH", "label"), 5),
                   "the reactants are shown back with real subscripts")
        self.shown_lines_drawn("reaction-cuso4-naoh")
        # Another reaction over it: the screen reader reads the new lines,
        # as many as there are now, none of the old ones.
        self.type_into_field("Zn + CuSO4")
        lines = self.read_shown(ZINC_WITH_COPPER_SULFATE, "Zn + CuSO4 typed over it")
        self.check(not any(line in lines for line in COPPER_SULFATE_WITH_ALKALI),
                   "nothing of the first answer is left", lines)
        self.shown_lines_drawn("reaction-zn-cuso4")

        self.back_to(TABLE, key="Escape")
        self.check(self.shows_element(IRON), "the table window still shows iron")


class Answers(ReactionCase):
    def test_a_refusal_is_read_and_bad_input_is_said_where(self):
        self.start("--reaction", "", first=HELPER)
        self.window_opened("", "--reaction with nothing")
        self.type_into_field("Zn + HNO3")
        lines = self.read_shown(lambda lines: lines and lines[0] == NITRIC_ACID_REFUSED,
                                "zinc with nitric acid is refused")
        self.check(lines[1].startswith("Kāpēc? Slāpekļskābe"), "and the reason read after it",
                   lines)
        self.check(not any("vienādojums" in line for line in lines),
                   "no equation is shown for what the handbook cannot decide", lines)

        names = NameChanges()
        self.addCleanup(names.close)
        self.type_into_field("CuSO4 + Xy")
        self.check(wait_for(lambda: names.said(UNKNOWN_SYMBOL), 5),
                   "a screen reader is told the message as it comes up", names.heard)
        message = self.message_node(UNKNOWN_SYMBOL)
        self.check(message, f"a screen reader reads the message '{UNKNOWN_SYMBOL}'",
                   sorted(i.name for i in self.window_node().walk() if i.role == "label"))
        self.read_shown([], "nothing is answered for what cannot be read")
        shot = self.screen_until("reaction-xy",
                                 lambda shot: MAROON in colours_in(shot, message.extents(), 2))
        self.check(MAROON in colours_in(shot, message.extents(), 2),
                   "the message stands on maroon")
        # Mended, the message goes and the answer comes.
        self.type_into_field("CuSO4 + NaOH")
        self.read_shown(COPPER_SULFATE_WITH_ALKALI, "CuSO4 + NaOH typed")
        self.check(wait_for(lambda: not self.in_window(UNKNOWN_SYMBOL, "label"), 5),
                   "the message is gone")

    def test_ctrl_c_puts_the_answer_on_the_clipboard(self):
        self.start("--reaction", "", first=HELPER)
        self.type_into_field("CuSO4 + NaOH")
        self.read_shown(COPPER_SULFATE_WITH_ALKALI, "CuSO4 + NaOH typed")
        self.keys("ctrl+c")
        want = "\n".join(["CuSO₄ + NaOH", *COPPER_SULFATE_WITH_ALKALI]) + "\n"
        self.check(wait_for(lambda: self.clipboard() == want, 5),
                   "Ctrl+C puts the reaction and its whole answer on the clipboard, a line "
                   "each, with sub- and superscripts", self.clipboard())
        self.keys("shift+Home")
        self.keys("ctrl+c")
        self.check(wait_for(lambda: self.clipboard() == "CuSO4 + NaOH", 5),
                   "with the field's text selected, Ctrl+C copies only it", self.clipboard())


class CommandLine(ReactionCase):
    def test_the_command_line_opens_it_over_the_table_window(self):
        for args in (("--reaction", "CuSO4 + NaOH"), ("--reaction=CuSO4 + NaOH",)):
            with self.subTest(args=args):
                self.start(*args, first=HELPER)
                self.window_opened("CuSO4 + NaOH", " ".join(args), over=TABLE)
                self.read_shown(COPPER_SULFATE_WITH_ALKALI, "the reaction from the command line")
                self.back_to(TABLE, key="Escape")



class Zoomed(ReactionCase):
    screen = (1920, 1080)

    def test_opened_at_200_percent(self):
        self.start("--zoom", "200", "--reaction", "Zn + CuSO4", first=HELPER)
        self.window_opened("Zn + CuSO4", "--zoom 200 --reaction")
        self.zoomed_to(200, "the helper at 200 %")
        self.read_shown(ZINC_WITH_COPPER_SULFATE, "Zn + CuSO4 at 200 %")
        # Every line inside the list, one under another, none cut off.
        node = self.lines_node()
        bx, by, bw, bh = node.extents()
        lines = [line.extents() for line in node.children()]
        self.check(all(bx <= x and x + w <= bx + bw and by <= y and y + h <= by + bh
                       for x, y, w, h in lines), "every line stands inside the list",
                   (node.extents(), lines))
        self.shown_lines_drawn("reaction-zoom-200")


class FromTables(ReactionCase):
    def test_a_precipitate_cell_gives_a_reaction_and_back_returns_to_it(self):
        self.start()
        self.click_control(START, layout.START_ENTRIES["VSU"][0])
        self.opened(SOLUBILITY, "VSU opens the solubility table")
        self.desktop.park_pointer()
        cell = self.aim(SOLUBILITY, BARIUM_SULFATE_CELL, role=None)
        self.desktop.click(*centre(cell))
        self.ready(SOLUBILITY, control=BARIUM_SULFATE_CELL)
        self.desktop.park_pointer()
        self.keys("ctrl+r", into=SOLUBILITY, opens=HELPER)
        self.opened(HELPER, "Ctrl+R on the BaSO4 cell opens the helper")
        self.ready(HELPER, control=REACTANTS)
        typed = wait_for(lambda: self.field_text() or None, 5)
        self.check(typed and "SO4" in typed and typed.startswith("Ba"),
                   "the field holds a barium salt with a sulfate", typed)
        self.read_shown(lambda lines: lines and lines[0] ==
                        "Reakcija notiek: veidojas BaSO₄ nogulsnes.", "BaSO4 precipitates")
        self.back_to(SOLUBILITY, key="Escape")
        self.ready(SOLUBILITY, control=BARIUM_SULFATE_CELL)

    def test_a_metal_of_the_series_with_an_acid(self):
        self.start()
        self.click_control(START, layout.START_ENTRIES["MAR"][0])
        self.opened(METALS, "MAR opens the metal series")
        zinc = self.aim(METALS, ZINC, role=None)
        self.desktop.click(*centre(zinc))
        self.desktop.park_pointer()
        self.keys("ctrl+r", into=METALS, opens=HELPER)
        self.window_opened("Zn + HCl", "Ctrl+R on zinc opens the helper")
        self.read_shown(lambda lines: lines and lines[0].startswith("Reakcija notiek")
                        and "Molekulārais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑" in lines,
                        "zinc gives hydrogen with hydrochloric acid")
        self.back_to(METALS)


class FromCalculator(ReactionCase):
    def test_substances_typed_in_the_calculator_go_along_by_ctrl_r(self):
        self.start("--formula", "", first=CALCULATOR)
        self.ready(CALCULATOR, control="Formula")
        self.desktop.type("CuSO4 + NaOH")
        sent = ("Šeit raksta vienas vielas formulu, piemēram, H2SO4. Reakcijas vienādojumu ar "
                "vairākām vielām izskata logā „Vai reakcija notiek?” (Ctrl+R).")

        def said():
            window = self.handbook.accessible_window(CALCULATOR, timeout=1)
            if not window:
                return None
            window.node.clear_cache()
            return window.find(name=sent, role="label", showing=True)
        self.check(wait_for(said, 10), "the calculator sends the pupil to the helper, Ctrl+R")
        self.keys("ctrl+r", into=CALCULATOR, opens=HELPER)
        self.window_opened("CuSO4 + NaOH", "Ctrl+R in the calculator opens the helper")
        self.check_states({HELPER: "shown", CALCULATOR: "hidden", TABLE: "hidden"},
                          "the helper in front, the calculator and the table window kept")
        self.read_shown(COPPER_SULFATE_WITH_ALKALI, "the substances taken along")
        self.keys("Escape", opens=CALCULATOR)
        self.check_states({CALCULATOR: "shown", TABLE: "hidden"},
                          "Escape returns to the calculator")


if __name__ == "__main__":
    harness.main()
