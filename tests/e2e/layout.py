"""The handbook's windows as the window designs give them: the captions, the
names a screen reader reads on the controls the cases use, and each
window's client area at 100 % (what the zoom cases check the program
against).

The cases on Linux find every control in the accessibility tree by its name
and aim at the extents the program gives it there (harness.py), at any zoom
and display scale. Where a control stands is kept here only for the Windows
build (`WINDOWS_PLACES` below): Wine bridges no accessibility tree (Windows'
UI Automation does not reach AT-SPI), so the Wine cases and the screenshots
of the Windows build have no other way to find a control than the design's
place of it.

The start window's caption is the program's name and version, which the
program itself gives (`vielnis --version`), and is not kept here."""

TWIPS_PER_PIXEL = 15

# caption, and the client area below any menu bar at 100 %, in twips: width,
# height
WINDOWS = {
    "Form2": ("Ķīmisko elementu periodiskā tabula", 11640, 7470),
    "Form3": ("Metālu aktivitātes rinda", 10815, 2640),
    "Form4": ("Par autoriem", 4890, 4305),
    "Form5": ("Nemetālu elektronegativitātes rinda", 10815, 2640),
    "Form6": ("Apzīmējumi", 8805, 5490),
    "Form7": ("D. Mendeļejevs", 7080, 7260),
    "Form8": ("Skābju aktivitātes rinda", 10815, 2370),
    "Form9": ("Vielu šķīdība ūdenī", 9705, 6825),
    "Form10": ("Apzīmējumi", 6360, 3825),
    "Form11": ("Palīgs", 6675, 7335),
    "Form12": ("Par programmu", 6000, 4155),
    "Form13": ("Aprēķini pēc formulas", 11250, 7335),  # the calculator
    "Form14": ("Vai reakcija notiek?", 11250, 7335),  # the reaction helper
}
START_WINDOW_SIZE = (9690, 4200)  # Form1, captioned by the program's version


def caption(form):
    """The caption of every window but the start window (Form1)."""
    return WINDOWS[form][0]


# The captions of the windows the cases name (the start window's, the
# program's name and version, is the program's own: harness.caption).
TABLE, METALS, NONMETALS = caption("Form2"), caption("Form3"), caption("Form5")
ACIDS, SOLUBILITY = caption("Form8"), caption("Form9")
HELP, ABOUT = caption("Form11"), caption("Form12")
CALCULATOR, HELPER = caption("Form13"), caption("Form14")  # the reaction helper


def design_size(form):
    """The client area below any menu bar at 100 %, in pixels."""
    width, height = START_WINDOW_SIZE if form == "Form1" else WINDOWS[form][1:]
    return round(width / TWIPS_PER_PIXEL), round(height / TWIPS_PER_PIXEL)


# What a screen reader reads on the buttons every window shares.
BACK, MINIMISE, EXIT = "Atpakaļ!", "Minimizēt!", "Iziet!"
LEGEND = "Apzīmējumi"  # the table's and the solubility table's legend button

# The start window's entries: the name a screen reader reads, and the window
# each opens.
START_ENTRIES = {
    "KEPT": ("ĶĪMISKO ELEMENTU PERIODISKĀ TABULA", "Form2"),
    "VSU": ("VIELU ŠĶĪDĪBA ŪDENĪ", "Form9"),
    "MAR": ("METĀLU ELEKTROĶĪMISKĀ SPRIEGUMU RINDA", "Form3"),
    "NER": ("NEMETĀLU ELEKTRONEGATIVITĀTES RINDA", "Form5"),
    "SAR": ("SKĀBJU AKTIVITĀTES RINDA", "Form8"),
    "PAR": ("PAR PROGRAMMU", "Form12"),
}

# The details panel's controls by what a screen reader reads on them.
NAME_FIELD = "Elementa nosaukums"  # Text1
ORIGIN_FIELD = "Elementa  nosaukuma izcelsme"  # Text15
PICKER_CAPTION = "Vienkāršās vielas nosaukums"  # names Combo1, the only combo box


def oxide_cell(n):
    return f"Oksīda un oksīda hidrāta raksturs {n}"


def element_button(symbol):
    """Whether an accessible name is that of the element button of symbol
    ("Dzelzs, Fe, kārtas skaitlis 26")."""
    return lambda name: name.split(", ")[1:2] == [symbol]


class WINDOWS_PLACES:
    """Where the Windows build's controls stand, in twips of their window's
    client area (which fills the window below any menu bar): what the Wine
    cases and the Windows screenshots aim at, for want of an accessibility
    tree under Wine."""

    @staticmethod
    def client_height(form):
        return (START_WINDOW_SIZE if form == "Form1" else WINDOWS[form][1:])[1]

    @staticmethod
    def back_button(form):
        return (120, 120, 510, 375)

    START_EXIT_BUTTON = (9360, 120, 255, 375)

    LEGEND_BUTTON = (120, 480, 510, 375)  # Form2 Apz, Form9 Command2

    # The start window's entry buttons and their labels.
    START_ENTRIES = {
        "KEPT": ((480, 1320, 615, 495), (1320, 1320, 2535, 615)),
        "VSU": ((480, 2040, 615, 495), (1320, 2040, 2175, 615)),
        "MAR": ((480, 2760, 615, 495), (1320, 2760, 3255, 615)),
        "NER": ((4800, 1320, 615, 495), (5640, 1320, 3735, 615)),
        "SAR": ((4800, 2040, 615, 495), (5640, 2040, 2655, 615)),
        "PAR": ((4800, 2760, 615, 495), (5640, 2760, 3735, 615)),
    }

    # The periodic table: element buttons on a 480-twip pitch.
    PITCH, BUTTON = 480, 495
    ELEMENTS = {  # symbol: (column, period) of the long-period table
        "C": (14, 2), "Fe": (8, 4),
    }

    @classmethod
    def element_button(cls, symbol):
        column, period = cls.ELEMENTS[symbol]
        return (360 + cls.PITCH * (column - 1), 1200 + cls.PITCH * (period - 1),
                cls.BUTTON, cls.BUTTON)

    PICKER = (360, 6240, 2535, 405)  # Combo1
    GOLD_SYMBOL_POINT = (9900, 1380)  # in the metal series
    AG_BR_CELL = (3360, 2880, 585, 405)  # in the solubility table

    # The calculator (Form13): the box of the working and the band of the
    # message above it.
    CALCULATOR_WORKING = (360, 3720, 10530, 3465)
    CALCULATOR_MESSAGE = (360, 2985, 10530, 660)

    # The reaction helper (Form14): the list of the answer (under the rows
    # of the amounts) and the band of the message above them.
    REACTION_LINES = (360, 3780, 10530, 3405)
    REACTION_MESSAGE = (360, 2100, 10530, 660)

    @staticmethod
    def oxide_cell(n):
        return (7200 + 360 * (n - 1), 6480, 375, 405)
