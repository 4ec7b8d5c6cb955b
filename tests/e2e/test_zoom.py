"""The zoom with real keys and the wheel: the window grows by the step about
its centre and keeps what it shows, Ctrl+0 brings the design's size back, a
step the screen has no room for is refused, windows opened while zoomed open
at the zoom, the solubility table's hover frames stay on the right
headers at 200 %, the table legend's swatch shows its whole text at
150 %, and the picker's drop button stands whole beside its field at 200 %."""

import math

import harness
import layout
from layout import ABOUT, SOLUBILITY, TABLE
from harness import HandbookCase, wait_for

START = harness.caption("Form1")
design_size = layout.design_size


def zoomed(pixels, zoom):
    """A length of the design at the zoom, rounded as the program rounds it:
    halves away from zero (Python's round() takes halves to the even)."""
    return math.floor(pixels * zoom + 0.5)


def centre(rect):
    x, y, w, h = rect
    return x + w / 2, y + h / 2


def inside(rect, screen):
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= screen[0] and y + h <= screen[1]


def fields_of(window):
    """{caption: what a screen reader reads} for the details panel."""
    return {item.name: item.value() for item in window.walk()
            if item.name and item.role == "text" and item.showing()}


class ZoomCase(HandbookCase):
    screen = (1920, 1080)

    def open_table(self, *args):
        self.start(*args)
        self.click_control(START, layout.START_ENTRIES["KEPT"][0])
        table = self.handbook.window(TABLE)
        self.check(table, "the table window opens", self.handbook.window_states())
        return table

    def wait_rect(self, window, what, timeout=5.0):
        """Waits until the window's client rectangle satisfies what()."""
        return wait_for(lambda: (lambda r: r if what(r) else None)(window.client_rect()),
                        timeout) or window.client_rect()

    def read_name(self, expected):
        window = self.handbook.accessible_window(TABLE)
        self.check(window, "the table window in the accessibility tree")
        return wait_for(lambda: fields_of(window).get("Elementa nosaukums") == expected, 3)


class TableZoom(ZoomCase):
    def test_keys_and_wheel_grow_the_table_about_its_centre(self):
        table = self.open_table()
        self.click_control(TABLE, layout.element_button("Fe"))
        self.check(self.read_name("Dzelzs"), "iron is shown")
        design = table.client_rect()
        design_frame = table.frame_rect()
        width, _ = design_size("Form2")
        self.check(design[2] == width, f"the table window is {width} pixels wide", design)

        for keys, percent in (("ctrl+plus", 125), ("ctrl+equal", 150), ("ctrl+KP_Add", 175),
                              ("ctrl+minus", 150)):
            self.desktop.key(keys)
            zoom = percent / 100
            want = round(width * zoom)
            seen = self.wait_rect(table, lambda r: r[2] == want)
            self.check(seen[2] == want, f"{keys} makes the table {want} pixels wide", seen)
            # The menu bar grows with its font, nearly as the rest.
            self.check(abs(seen[3] - design[3] * zoom) <= 3,
                       f"{keys} makes it {design[3] * zoom:.0f} pixels high", seen)
            frame = table.frame_rect()
            moved = [abs(a - b) for a, b in zip(centre(frame), centre(design_frame))]
            self.check(max(moved) <= 1, f"{keys} keeps the window's centre",
                       (frame, design_frame))
            self.check(inside(frame, self.screen), f"{keys} keeps the window on the screen",
                       frame)
            self.check(self.read_name("Dzelzs"), f"iron is still shown after {keys}",
                       fields_of(self.handbook.accessible_window(TABLE)))

        # Ctrl with the wheel: a notch up, a notch down.
        self.desktop.move(*self.bare_point(TABLE))
        for button, percent in (("4", 175), ("5", 150)):
            self.desktop.xdotool("keydown", "ctrl", "click", button, "keyup", "ctrl")
            want = round(width * percent / 100)
            seen = self.wait_rect(table, lambda r: r[2] == want)
            self.check(seen[2] == want, f"Ctrl and wheel button {button} make the table "
                       f"{want} pixels wide", seen)

        self.desktop.key("ctrl+0")
        seen = self.wait_rect(table, lambda r: r[2:] == design[2:])
        self.check(seen[2:] == design[2:], "Ctrl+0 brings back the design's size",
                   (seen, design))
        # Each step keeps the centre to the pixel; halves may round either way.
        frame = table.frame_rect()
        moved = [abs(a - b) for a, b in zip(centre(frame), centre(design_frame))]
        self.check(frame[2:] == design_frame[2:] and max(moved) <= 1,
                   "and the window's place", (frame, design_frame))
        self.check(self.read_name("Dzelzs"), "iron is still shown after Ctrl+0")

    def test_a_page_opened_at_200_percent_opens_at_200_percent(self):
        start = self.start("--zoom", "200")
        width, height = design_size("Form1")
        rect = self.wait_rect(start, lambda r: r[2] == 2 * width)
        self.check(rect[2:] == (2 * width, 2 * height), "the start window opens at 200 %", rect)
        self.click_control(START, layout.START_ENTRIES["PAR"][0])
        page = self.handbook.window(ABOUT)
        self.check(page, "the page about the program opens", self.handbook.window_states())
        width, height = design_size("Form12")
        rect = self.wait_rect(page, lambda r: r[2:] == (2 * width, 2 * height))
        self.check(rect[2:] == (2 * width, 2 * height), "it opens at 200 %", rect)
        frame = page.frame_rect()
        screen_centre = (self.screen[0] / 2, self.screen[1] / 2)
        self.check(max(abs(a - b) for a, b in zip(centre(frame), screen_centre)) <= 2,
                   "centred on the screen", frame)

    def test_solubility_hover_frames_at_200_percent(self):
        start = self.start("--zoom", "200")
        self.wait_rect(start, lambda r: r[2] == 2 * design_size("Form1")[0])
        self.click_control(START, layout.START_ENTRIES["VSU"][0])
        window = self.handbook.window(SOLUBILITY)
        self.check(window, "the solubility table opens")
        width, height = design_size("Form9")
        rect = self.wait_rect(window, lambda r: r[2:] == (2 * width, 2 * height))
        self.check(rect[2:] == (2 * width, 2 * height), "at 200 %", rect)
        app, cell, images = self.ag_br_and_its_headers()
        others = [i for i in [app.find(name="anjons Cl -")] + app.find_all(name="katjons Na +")
                  if i]
        self.check(len(others) == 3, "the header images of Cl and Na are named", others)

        def frame_lines(shot, image):
            # The frame is two pixels wide at 200 %: the top two rows.
            x, y, w, h = image.extents()
            return [[shot.getpixel((i, row)) for i in range(x + 2, x + w - 2)]
                    for row in (y, y + 1)]

        def framed(shot, image):
            return all(p == (0, 0, 0) for line in frame_lines(shot, image) for p in line)

        self.desktop.move(*cell.centre())
        shot = self.screen_until("pointing-at-AgBr-200",
                                 lambda s: all(framed(s, i) for i in images), 3)
        for image in images:
            self.check(framed(shot, image), f"pointing at AgBr frames '{image.name}' in black",
                       sorted({p for line in frame_lines(shot, image) for p in line})[:4])
        for image in others:
            self.check(not framed(shot, image), f"'{image.name}' stays unframed")


class LegendZoom(ZoomCase):
    def test_the_legend_swatch_keeps_its_last_line_at_150_percent(self):
        """At 150 % the swatch "Elementi ar nemetāliskām īpašībām" shows both its
        lines, as at 100 %: a font rounded up past the zoom broke it into three,
        and the label's rectangle cut the last."""
        table = self.start("--zoom", "150", "C", first=TABLE)
        width, _ = design_size("Form2")
        self.wait_rect(table, lambda r: r[2] == zoomed(width, 1.5))
        self.click_control(TABLE, layout.LEGEND)
        legend = self.opened(layout.caption("Form6"), "the table's legend opens")
        width, height = design_size("Form6")
        want = (zoomed(width, 1.5), zoomed(height, 1.5))
        rect = self.wait_rect(legend, lambda r: r[2:] == want)
        self.check(rect[2:] == want, f"at 150 %: {want[0]} by {want[1]} pixels", rect)

        text = "Elementi ar nemetāliskām īpašībām"
        window = self.handbook.accessible_window(layout.caption("Form6"))
        self.check(window, "the legend in the accessibility tree")
        swatch = wait_for(lambda: window.find(name=text, showing=True), 5)
        self.check(swatch, f"a screen reader reads the whole swatch text '{text}'",
                   sorted(i.name for i in window.walk() if i.role == "label"))
        x, y, w, h = swatch.extents()
        brown = (0x80, 0x40, 0x00)

        def ink_rows(shot):
            return [row for row in range(y, y + h)
                    if any(sum(abs(a - b) for a, b in zip(shot.getpixel((col, row)), brown)) < 90
                           for col in range(x, x + w))]

        def both_lines(shot):
            rows = ink_rows(shot)
            # Two lines fill most of the label, and the last one ends above
            # its bottom edge: a third line would run into the edge and be cut.
            return rows and rows[-1] < y + h - 1 and rows[0] > y and rows[-1] - rows[0] > h / 2
        shot = self.screen_until("legend-swatch-150", both_lines)
        rows = ink_rows(shot)
        self.check(both_lines(shot), "the swatch's last line is on the screen, whole",
                   (rows[:1] + rows[-1:], (y, y + h - 1)))


class PickerZoom(ZoomCase):
    # The classic greys of the raised edge, and the black of the arrow.
    HIGHLIGHT, FACE, SHADOW, DARK_SHADOW = ((0xFF, 0xFF, 0xFF), (0xD4, 0xD0, 0xC8),
                                            (0x80, 0x80, 0x80), (0x40, 0x40, 0x40))
    BLACK = (0, 0, 0)

    def test_the_drop_button_is_whole_at_200_percent(self):
        """At 200 % the drop button, 34 pixels wide inside the field's sunken
        edge, shows both lines of its raised edge on every side and its arrow
        inside, and the text field ends where the button begins: the field
        placed by hand once covered most of the button."""
        table = self.start("--zoom", "200", "C", first=TABLE)
        width, _ = design_size("Form2")
        self.wait_rect(table, lambda r: r[2] == 2 * width)
        self.check(self.read_name("Ogleklis"), "the table shows carbon")
        x, y, w, h = self.aim(TABLE, role="combo box")
        line, edge, button_width = 2, 4, zoomed(17, 2)
        # The button's rectangle, inside the field's two-line sunken edge.
        left, top = x + w - edge - button_width, y + edge
        right, bottom = x + w - edge - 1, y + h - edge - 1

        def sides(shot):
            """{side: the set of colours of each of its pixel rows or columns, from
            the outside in}, corners left out."""
            def rows(row):
                return {shot.getpixel((col, row)) for col in range(left + edge, right - edge + 1)}

            def cols(col):
                return {shot.getpixel((col, row)) for row in range(top + edge, bottom - edge + 1)}
            return {"top": [rows(top + i) for i in range(edge)],
                    "left": [cols(left + i) for i in range(edge)],
                    "bottom": [rows(bottom - i) for i in range(edge)],
                    "right": [cols(right - i) for i in range(edge)]}

        # The outer line, then the inner line, each two pixels wide.
        lit = [{self.HIGHLIGHT}] * line + [{self.FACE}] * line
        shaded = [{self.DARK_SHADOW}] * line + [{self.SHADOW}] * line
        want = {"top": lit, "left": lit, "bottom": shaded, "right": shaded}

        def face(shot):
            """The colours inside the edge: the face and the arrow's ink."""
            return {shot.getpixel((col, row)) for col in range(left + edge, right - edge + 1)
                    for row in range(top + edge, bottom - edge + 1)}

        def arrow_inside(shot):
            cx, cy = (left + right) // 2, (top + bottom) // 2
            return shot.getpixel((cx, cy)) == self.BLACK

        shot = self.screen_until("picker-200", lambda s: sides(s) == want and arrow_inside(s))
        self.check(sides(shot) == want, "the drop button's raised edge, two pixels a line, "
                   f"on all four sides of ({left}, {top})-({right}, {bottom})", sides(shot))
        self.check(arrow_inside(shot) and self.FACE in face(shot) and self.BLACK in face(shot),
                   "a black arrow on the button's grey face", sorted(face(shot))[:6])
        # The field ends before the button: its last column, right of any
        # text, is the field's own colour, not the button's greys.
        field = {shot.getpixel((left - 1, row)) for row in range(top, bottom + 1)}
        self.check(len(field) == 1 and not field & {self.HIGHLIGHT, self.FACE, self.SHADOW,
                                                   self.DARK_SHADOW},
                   "the text field, of one colour of its own, ends just left of the button",
                   field)


class SmallScreenZoom(ZoomCase):
    screen = (800, 600)

    def test_a_step_with_no_room_is_refused(self):
        table = self.open_table()
        before, before_frame = table.client_rect(), table.frame_rect()
        self.desktop.key("ctrl+plus")
        # Typing after it: once the element typed is shown, the key before
        # it has been handled too.
        self.desktop.type("na")
        self.check(self.read_name("Nātrijs"), "the keys after the refused step are handled")
        self.check(table.client_rect() == before and table.frame_rect() == before_frame,
                   "the table window stays as it was", (table.frame_rect(), before_frame))
        width, _ = design_size("Form2")
        self.check(before[2] == width, "at the design's size", before)


if __name__ == "__main__":
    harness.main()
