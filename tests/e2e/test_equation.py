"""A pupil's equation and a task of amounts in the reaction helper, on the
real desktop: an equation typed with real keys and its findings read line
by line as a screen reader reads them, another over it, Ctrl+C on the X
clipboard; a task with a given mass, the sought substance chosen by a key
and its quantity from the list by the mouse, the task and its answer line
read the same way, an impossible value's message heard, Ctrl+C."""

import json
from pathlib import Path

import harness
from layout import HELPER
from harness import wait_for
from harness import colours_in, near
from test_reaction import MAROON, ReactionCase

BLUE, YELLOW = (0, 0, 255), (255, 255, 0)  # the list's face and ink
VALUE = "Masa m, g"  # the value field, named by the quantity it takes
GIVEN, SOUGHT = "Dots", "Jāaprēķina"  # the captions naming the substance lists

# The pupil's unbalanced equation Zn + HCl = ZnCl2 + H2 and the task worked
# from it, as a screen reader reads them, each line worked by hand
# (zinc_task.json, which the Wine and the browser cases read too); which
# findings an equation gets is checked in full by the library's QtTest suite.
ZINC_TASK = json.loads(Path(__file__).with_name("zinc_task.json").read_text(encoding="utf-8"))
UNBALANCED = ZINC_TASK["findings"]
ZINC_TO_HYDROGEN = ZINC_TASK["task"]  # as the exercise book writes it
ZINC_SUBSTANCES = ZINC_TASK["substances"]  # after it, every substance's quantities
RIGHT_IN_ANOTHER_ORDER = [
    "Vienādojums ir pareizs.",
    "Piezīme: aiz H₂ var rakstīt ↑ (gāzveida viela).",
    "Pareizais vienādojums: 2HCl + Zn → ZnCl₂ + H₂↑",
]
ZERO = "m(Zn) ir 0: ja vielas nav, nekas nereaģē. Ieraksti skaitli, kas lielāks par 0."


def task_answer(lines):
    """The task's answer line (the substances' lines follow it), or None."""
    return next((line for line in lines if line.startswith("Atbilde: ")), None)


class EquationCase(ReactionCase):
    def clipboard_reads(self, want, what):
        self.check(wait_for(lambda: self.clipboard() == want, 5), what, self.clipboard())

    def combo_boxes(self):
        """The helper's lists, row by row, left to right."""
        window = self.window_node()
        window.node.clear_cache()
        boxes = [box for box in window.walk() if box.role == "combo box" and box.showing()]
        return sorted(boxes, key=lambda box: (box.extents()[1], box.extents()[0]))


    def lines_in_sight_drawn(self, name, at_least):
        """Waits until every line the list shows in its box (the list
        scrolled to the task's end; the lines above are in the tree too)
        has yellow ink on blue; returns the screenshot."""
        node = self.lines_node()
        bx, by, bw, bh = node.extents()
        rects = [r for r in (line.extents() for line in node.children())
                 if by <= r[1] and r[1] + r[3] <= by + bh]
        self.check(len(rects) >= at_least, f"at least {at_least} lines in sight", rects)

        def inked(shot):
            return all(any(near(c, YELLOW) for c in colours_in(shot, rect))
                       and any(near(c, BLUE, 30) for c in colours_in(shot, rect))
                       for rect in rects)
        shot = self.screen_until(name, inked)
        self.check(inked(shot), "each line in sight is written in yellow on blue", rects)
        return shot


class CheckedEquations(EquationCase):
    def test_an_equation_typed_its_findings_read_and_copied(self):
        self.start("--reaction", "", first=HELPER)
        self.window_opened("", "--reaction with nothing")
        self.type_into_field("Zn + HCl = ZnCl2 + H2")
        self.read_shown(UNBALANCED, "an unbalanced equation")
        self.check(wait_for(lambda: self.in_window("Zn + HCl → ZnCl₂ + H₂", "label"), 5),
                   "the equation is shown back with an arrow and real subscripts")
        self.shown_lines_drawn("equation-unbalanced")
        # The same substances, another order and another arrow: right.
        self.type_into_field("2HCl+Zn->H2+ZnCl2")
        lines = self.read_shown(RIGHT_IN_ANOTHER_ORDER, "a right equation typed over it")
        self.check(not any(line in lines for line in UNBALANCED[:2]),
                   "nothing of the first findings is left", lines)
        self.keys("ctrl+c")
        self.clipboard_reads("\n".join(["2HCl + Zn → H₂ + ZnCl₂", *RIGHT_IN_ANOTHER_ORDER]) + "\n",
                             "Ctrl+C puts the equation read and its findings on the clipboard")


class Tasks(EquationCase):
    def test_a_task_with_a_given_mass_its_answer_read_and_copied(self):
        self.start("--reaction", "Zn + HCl", first=HELPER)
        self.window_opened("Zn + HCl", "--reaction Zn + HCl")
        answer = self.read_shown(
            lambda lines: "Molekulārais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑" in lines,
            "zinc with hydrochloric acid")
        # Tab to the first list, the given substance (zinc), then to the value.
        self.keys("Tab")
        self.ready(HELPER, control=GIVEN)
        self.keys("Tab", "Tab")
        self.ready(HELPER, control=VALUE)
        self.desktop.type("13")
        # The first product is sought at first: its mass.
        self.read_shown(lambda lines: task_answer(lines) == "Atbilde: m(ZnCl₂) = 27,2 g",
                        "13 g of zinc give 27,2 g of zinc chloride")
        # Hydrogen by a key, then its volume from the list by the mouse.
        self.keys("alt+j")
        self.ready(HELPER, control=SOUGHT)
        self.keys("Down")
        self.read_shown(lambda lines: task_answer(lines) == "Atbilde: m(H₂) = 0,4 g",
                        "Down in the sought list chooses hydrogen")
        quantity = self.combo_boxes()[3]
        x, y, w, h = quantity.extents()
        self.desktop.click(x + w - 10, y + h // 2)
        self.check(wait_for(self.desktop.popups, 5), "a click on the drop button opens the list")
        app = self.handbook.accessible()
        volume = "Gāzes tilpums V (n. a.), l"
        # The entry of the list that is open, under its box (the other
        # lists' entries are in the tree too).
        entry = wait_for(lambda: next(
            (e for e in app.find_all(name=volume, role="list item")
             if e.showing() and abs(e.extents()[0] - x) < w and e.extents()[1] > y), None), 5)
        self.check(entry, f"the open list offers '{volume}' to a screen reader")
        self.desktop.click(*entry.centre())
        self.check(wait_for(lambda: not self.desktop.popups(), 5), "the list closes")
        task = ZINC_TO_HYDROGEN + ZINC_SUBSTANCES
        lines = self.read_shown(lambda lines: lines[-len(task):] == task,
                                "the task written out after the answer, every substance after it")
        self.check(lines[:-len(task)] == answer, "the answer stays above the task", lines)
        hydrogen = self.lines_node().find(name=ZINC_SUBSTANCES[-1], role="list item")
        self.check(hydrogen, "a screen reader reads hydrogen's quantities as a line of the list",
                   lines)
        self.lines_in_sight_drawn("task-zinc-hydrogen", len(ZINC_TO_HYDROGEN))
        self.keys("ctrl+c")
        self.clipboard_reads("\n".join(["Zn + HCl", *answer, *task]) + "\n",
                             "Ctrl+C puts the answer, the whole task and the substances on the "
                             "clipboard")

        # Zero of zinc: said, on maroon, and no task.
        self.click_control(HELPER, VALUE, "text")
        self.ready(HELPER, control=VALUE)
        self.keys("ctrl+a")
        self.desktop.type("0")
        message = self.message_node(ZERO)
        self.check(message, f"a screen reader reads the message '{ZERO}'",
                   sorted(i.name for i in self.window_node().walk() if i.role == "label"))
        self.read_shown(answer, "no task is shown for zero")
        shot = self.screen_until("task-zero",
                                 lambda shot: MAROON in colours_in(shot, message.extents(), 2))
        self.check(MAROON in colours_in(shot, message.extents(), 2),
                   "the message stands on maroon")


if __name__ == "__main__":
    harness.main()
