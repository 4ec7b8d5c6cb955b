"""The tour of scripts/screenshots: every window of the real program, driven
through the end-to-end suite's harness (tests/e2e/harness.py) on a desktop
of its own, each shot taken once the window shows what it is to show and
has stopped changing. The Linux build is aimed at through the
accessibility tree; the Windows build under Wine, which has none, at the
design's places (tests/e2e/layout.py).

Run by scripts/screenshots, which says where the PNG files go
(VIELNIS_SCREENSHOTS), at which display scale (VIELNIS_SCREENSHOTS_SCALE)
and zoom (VIELNIS_SCREENSHOTS_ZOOM)."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import harness  # noqa: E402
import layout  # noqa: E402
from harness import HandbookCase, centre, run, wait_for  # noqa: E402
from layout import (ACIDS, CALCULATOR, HELPER, METALS, NONMETALS,  # noqa: E402
                    SOLUBILITY, TABLE)

OUT = os.environ.get("VIELNIS_SCREENSHOTS", "screenshots")
SCALE = int(os.environ.get("VIELNIS_SCREENSHOTS_SCALE", "1"))
ZOOM = int(os.environ.get("VIELNIS_SCREENSHOTS_ZOOM", "100"))
# Room for the largest window at the scale and zoom.
SCREEN = (1600 * SCALE * ZOOM // 100, 1100 * SCALE * ZOOM // 100)

LEGEND = layout.caption("Form6")  # and Form10's
CYAN, BLACK = (0, 255, 255), (0, 0, 0)


class Shots:
    """Taking a window's picture, with its frame, once it stands still: for
    a case on a desktop (self.desktop) with SeenChecks."""

    def steady(self, window, name):
        """Waits until two looks at the window's frame in a row are the same
        (what was being drawn is drawn)."""
        looks = []

        def still():
            rect = window.frame_rect()
            x, y, w, h = rect
            looks.append(self.desktop.screenshot(f"steady-{name}").crop((x, y, x + w, y + h)))
            return len(looks) > 1 and looks[-1].size == looks[-2].size and \
                looks[-1].tobytes() == looks[-2].tobytes()
        self.check(wait_for(still, 20, 0.2), f"'{window.title()}' stops changing for {name}")

    def look(self, window, name):
        x, y, w, h = window.frame_rect()
        return self.desktop.screenshot(name).crop((x, y, x + w, y + h)).tobytes()

    def changes(self, window, action, what):
        """Does action and waits until the window looks otherwise: where
        the tree cannot tell that a click or the pointer has taken effect."""
        before = self.look(window, "before")
        action()
        self.check(wait_for(lambda: self.look(window, "after") != before, 10), what)

    def shoot(self, window, name):
        """The window with its frame (the frame window is the parent of the
        client) as OUT/name.png, once it stands still."""
        self.steady(window, name)
        info = run("xwininfo", "-display", self.desktop.display, "-id", str(window.id),
                   "-children", check=False)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", info)
        path = os.path.join(OUT, f"{name}.png")
        for wid in ([parent.group(1)] if parent else []) + [str(window.id)]:
            xwd = subprocess.run(["xwd", "-silent", "-display", self.desktop.display, "-id", wid],
                                 capture_output=True, timeout=30)
            if xwd.returncode == 0 and subprocess.run(
                    ["convert", "xwd:-", f"png:{path}"], input=xwd.stdout,
                    capture_output=True, timeout=30).returncode == 0:
                print(path, flush=True)
                return
        self.check(False, f"a picture of '{window.title()}' in {path}")


class Linux(Shots, HandbookCase):
    screen = SCREEN

    def open(self, caption, name, into, role="push button"):
        """Clicks the control named name in the window captioned into and
        returns the window captioned caption once it is shown."""
        self.click_control(into, name, role)
        return self.opened(caption, f"'{name}' opens '{caption}'")

    def page_from_the_menu(self, steps, caption, name):
        """Ziņas (Alt+Z), the entry steps below the first, its page shot,
        and back to the table by the page's back button."""
        self.keys("alt+z", into=TABLE, opens="menu")
        page = self.keys(*["Down"] * steps, "Return", opens=caption)
        self.shoot(page, name)
        self.open(TABLE, layout.BACK, caption)

    def test_every_window(self):
        if not harness.PROGRAM:
            raise unittest.SkipTest("VIELNIS names no program")
        start_caption = harness.caption("Form1")
        entries = {entry: name for entry, (name, _) in layout.START_ENTRIES.items()}
        start = self.start("--zoom", str(ZOOM), env={"QT_SCALE_FACTOR": str(SCALE)})

        # Pointing at the metal series' entry lights its caption.
        self.desktop.move(*centre(self.aim(start_caption, entries["MAR"])))
        caption = self.aim(start_caption, entries["MAR"], "label")
        shot = self.screen_until("start-hover", lambda shot: CYAN in colours(shot, caption))
        self.check(CYAN in colours(shot, caption),
                   "pointing at the metal series' entry lights its caption")
        self.shoot(start, "form1-start")

        table = self.open(TABLE, entries["KEPT"], start_caption)
        self.click_control(TABLE, layout.element_button("C"))
        self.check(self.shows_element("Ogleklis"), "carbon is shown")
        self.shoot(table, "form2-table-carbon")
        self.shoot(self.open(LEGEND, layout.LEGEND, TABLE), "form6-table-legend")
        self.open(TABLE, layout.BACK, LEGEND)
        self.page_from_the_menu(1, layout.caption("Form7"), "form7-biography")
        self.page_from_the_menu(2, layout.caption("Form4"), "form4-authors")
        self.page_from_the_menu(3, layout.caption("Form11"), "form11-help")
        # The calculator by Ctrl+M, offered carbon's simple substance, which
        # the typed hydrate replaces; then a mass, worked into the amounts.
        calculator = self.keys("ctrl+m", into=TABLE, opens=CALCULATOR)
        self.desktop.type("CuSO4*5H2O")
        self.keys("Tab", "Tab", into=CALCULATOR)
        self.desktop.type("25")
        app = self.handbook.accessible()
        self.check(wait_for(lambda: app.find(name="n = m / M = 25 g / 250 g/mol = 0,1 mol"), 10),
                   "the mass typed is worked into the amount")
        self.shoot(calculator, "form13-calculator")
        self.open(TABLE, layout.BACK, CALCULATOR)
        # The reaction helper by Ctrl+R: a metal in a salt's solution, with
        # the places in the series, the equations and the electron lines.
        helper = self.keys("ctrl+r", into=TABLE, opens=HELPER)
        self.desktop.type("Zn + CuSO4")
        app = self.handbook.accessible()
        self.check(wait_for(lambda: app.find(name="Reducēšanās: Cu²⁺ + 2e⁻ → Cu⁰"), 10),
                   "the reaction typed is answered to its electron lines")
        self.shoot(helper, "form14-reaction")
        # A pupil's equation typed over it: the findings and the right one.
        self.keys("ctrl+a", into=HELPER)
        self.desktop.type("Zn + HCl = ZnCl2 + H2")
        self.check(wait_for(lambda: app.find(
            name="Pareizais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑"), 10),
            "the equation typed is checked to its right form")
        self.shoot(helper, "form14-equation")
        # A task under zinc with hydrochloric acid: 13 g of zinc given (the
        # value field third after the reaction's), hydrogen's volume sought.
        self.keys("ctrl+a")
        self.desktop.type("Zn + HCl")
        self.keys("Tab", "Tab", "Tab")
        self.desktop.type("13")
        self.keys("alt+j", "Down", "Tab", "End")
        self.check(wait_for(lambda: app.find(name="Atbilde: V(H₂) = 4,48 l"), 10),
                   "the task is worked to the volume of hydrogen")
        self.shoot(helper, "form14-task")
        self.open(TABLE, layout.BACK, HELPER)
        self.open(start_caption, layout.BACK, TABLE)

        metals = self.open(METALS, entries["MAR"], start_caption)
        self.shoot(metals, "form3-metal-series")
        self.click_control(METALS, "Zelts, Au", "radio button")
        app = self.handbook.accessible()
        self.check(wait_for(lambda: "checked" in app.find(name="Zelts, Au").states(), 5),
                   "a click on gold's symbol chooses it")
        self.shoot(metals, "form3-metal-series-gold")
        self.open(start_caption, layout.BACK, METALS)

        for entry, caption, name in (("NER", NONMETALS, "form5-nonmetal-series"),
                                     ("SAR", ACIDS, "form8-acid-series")):
            self.shoot(self.open(caption, entries[entry], start_caption), name)
            self.open(start_caption, layout.BACK, caption)

        solubility = self.open(SOLUBILITY, entries["VSU"], start_caption)
        # Pointing at silver bromide frames its ions' header images.
        self.desktop.move(*centre(self.aim(SOLUBILITY, lambda name: name.startswith(
            "Ag + un Br -"))))
        bromide = self.aim(SOLUBILITY, "anjons Br -", "filler")
        shot = self.screen_until("pointing-at-AgBr", lambda shot: framed(shot, bromide))
        self.check(framed(shot, bromide), "pointing at AgBr frames the bromide ion")
        self.shoot(solubility, "form9-solubility")
        self.shoot(self.open(LEGEND, layout.LEGEND, SOLUBILITY), "form10-solubility-legend")
        self.open(SOLUBILITY, layout.BACK, LEGEND)
        self.open(start_caption, layout.BACK, SOLUBILITY)

        about = self.open(layout.caption("Form12"), entries["PAR"], start_caption)
        self.shoot(about, "form12-about")
        self.click_control(layout.caption("Form12"), layout.EXIT)
        self.check(self.handbook.wait_exit(10) == 0, "'x' ends the handbook")


def colours(shot, rect):
    x, y, w, h = rect
    return {shot.getpixel((i, j)) for i in range(x, x + w) for j in range(y, y + h)}


def framed(shot, rect):
    """Whether the top edge of rect is drawn black (a header image's frame)."""
    x, y, w, _ = rect
    return all(shot.getpixel((i, y)) == BLACK for i in range(x + 2, x + w - 2))


if os.environ.get("VIELNIS_WINDOWS_BUILD"):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                    "e2e", "wine"))
    import wine  # noqa: E402

    PLACES = layout.WINDOWS_PLACES

    class Windows(Shots, wine.WineCase):
        """The Windows build under Wine, in a Wine prefix of its own: no
        accessibility tree, so the clicks go to the design's places, each
        once its window is shown and active."""

        screen = SCREEN

        def at(self, window, rect_or_point, form):
            """The screen point of a place of the design (a rectangle's
            centre, or a point), in twips of the client area of form."""
            height = PLACES.client_height(form) * SCALE * ZOOM // 100
            x, y = rect_or_point[:2]
            if len(rect_or_point) == 4:
                x, y = x + rect_or_point[2] // 2, y + rect_or_point[3] // 2
            cx, cy, _, ch = window.client_rect()
            factor = SCALE * ZOOM / 100 / layout.TWIPS_PER_PIXEL
            return (cx + round(x * factor),
                    cy + ch - round(height / layout.TWIPS_PER_PIXEL) + round(y * factor))

        def click(self, window, place, form, caption):
            """Clicks a place of form's window and returns the window
            captioned caption once it is shown and active."""
            self.point_at(*self.at(window, place, form))
            self.desktop.xdotool("click", "1")
            return self.window(caption)

        def page_from_the_menu(self, table, steps, form, name):
            self.desktop.key("alt+z")
            self.check(wait_for(self.desktop.popups, 10), "Alt+Z opens Ziņas")
            for key in ["Down"] * steps + ["Return"]:
                self.desktop.key(key)
            page = self.window(layout.caption(form))
            self.shoot(page, name)
            return self.click(page, PLACES.back_button(form), form, TABLE)

        def test_every_window(self):
            start_caption = self.start_caption()
            entries = PLACES.START_ENTRIES
            self.prefix.env["QT_SCALE_FACTOR"] = str(SCALE)
            _, start = self.start(wine.EXE, "--zoom", str(ZOOM), first=start_caption)
            wait_for(lambda: len(set(self.look(start, "first-paint"))) > 50, 10)
            self.changes(start, lambda: self.point_at(*self.at(start, entries["MAR"][0], "Form1")),
                         "pointing at the metal series' entry lights its caption")
            self.shoot(start, "form1-start")
            table = self.click(start, entries["KEPT"][0], "Form1", TABLE)
            self.point_at(*self.at(table, PLACES.element_button("C"), "Form2"))
            self.changes(table, lambda: self.desktop.xdotool("click", "1"), "carbon is shown")
            self.shoot(table, "form2-table-carbon")
            legend = self.click(table, PLACES.LEGEND_BUTTON, "Form2", LEGEND)
            self.shoot(legend, "form6-table-legend")
            table = self.click(legend, PLACES.back_button("Form6"), "Form6", TABLE)
            table = self.page_from_the_menu(table, 1, "Form7", "form7-biography")
            table = self.page_from_the_menu(table, 2, "Form4", "form4-authors")
            table = self.page_from_the_menu(table, 3, "Form11", "form11-help")
            start = self.click(table, PLACES.back_button("Form2"), "Form2", start_caption)

            metals = self.click(start, entries["MAR"][0], "Form1", METALS)
            self.shoot(metals, "form3-metal-series")
            self.point_at(*self.at(metals, PLACES.GOLD_SYMBOL_POINT, "Form3"))
            self.changes(metals, lambda: self.desktop.xdotool("click", "1"),
                         "a click on gold's symbol shows its couple")
            self.shoot(metals, "form3-metal-series-gold")
            start = self.click(metals, PLACES.back_button("Form3"), "Form3", start_caption)
            for entry, form, name in (("NER", "Form5", "form5-nonmetal-series"),
                                      ("SAR", "Form8", "form8-acid-series")):
                window = self.click(start, entries[entry][0], "Form1", layout.caption(form))
                self.shoot(window, name)
                start = self.click(window, PLACES.back_button(form), form, start_caption)

            solubility = self.click(start, entries["VSU"][0], "Form1", SOLUBILITY)
            self.changes(solubility,
                         lambda: self.point_at(*self.at(solubility, PLACES.AG_BR_CELL, "Form9")),
                         "pointing at AgBr frames its ions")
            self.shoot(solubility, "form9-solubility")
            legend = self.click(solubility, PLACES.LEGEND_BUTTON, "Form9", LEGEND)
            self.shoot(legend, "form10-solubility-legend")
            solubility = self.click(legend, PLACES.back_button("Form10"), "Form10", SOLUBILITY)
            start = self.click(solubility, PLACES.back_button("Form9"), "Form9", start_caption)
            about = self.click(start, entries["PAR"][0], "Form1", layout.caption("Form12"))
            self.shoot(about, "form12-about")

    del Linux


if __name__ == "__main__":
    unittest.main(module="__main__", verbosity=1)
