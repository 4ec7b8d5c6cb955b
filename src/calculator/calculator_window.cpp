#include "calculator/calculator_window.h"

#include "chemistry/amounts.h"
#include "chemistry/formula.h"
#include "chemistry/gases.h"
#include "chemistry/school_constants.h"
#include "shell/controls.h"
#include "shell/design_button.h"
#include "shell/design_palette.h"
#include "shell/line_view.h"
#include "shell/message_band.h"
#include "shell/page_print.h"
#include "shell/text.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QShortcut>

namespace vielnis::calculator {

namespace {

using palette::kYellow;

constexpr FontSpec kTitleFont{Face::Serif, 15.75, true};
constexpr FontSpec kCaptionFont{Face::Serif, 12, true};
constexpr FontSpec kFieldFont{Face::Serif, 12, true}; // the details panel's fields
constexpr FontSpec kShownFont{Face::Serif, 18, true};
constexpr FontSpec kWorkingFont{Face::Serif, 12, true};

const LabelSpec kTitle{"lblTitle", "APRĒĶINI PĒC FORMULAS", {840, 180, 9570, 450},
                       kTitleFont, palette::kGreen,         Qt::AlignHCenter | Qt::AlignTop,
                       false};
const LabelSpec kFormulaCaption{
    "lblFormula", "&Formula", {360, 810, 1200, 345}, kCaptionFont, kYellow};
const Twips kFormulaField{1560, 765, 5040, 405};
const Twips kExactBox{6840, 810, 3960, 345};
const char *const kExactText = "&Precīzās atommasas";
const Twips kShownPlace{1560, 1230, 9330, 480};
// The constants of the school formula sheet the amounts are worked with
// (its text is made from them, with their subscripts).
const LabelSpec kConstants{"lblConstants", "",      {360, 2580, 7860, 345},
                           kCaptionFont,   kYellow, Qt::AlignLeft | Qt::AlignTop,
                           false};
// Under the volume field: the normal conditions, or that it is no gas.
constexpr FontSpec kNoteFont{Face::Serif, 10, true};
const LabelSpec kVolumeNote{"lblVolumeNote",
                            "",
                            {8370, 2580, 2520, 345},
                            kNoteFont,
                            kYellow,
                            Qt::AlignLeft | Qt::AlignTop,
                            false};
const Twips kMessagePlace{360, 2985, 10530, 660};
const Twips kWorkingPlace{360, 3720, 10530, 3465};

// The amount fields side by side, each under its caption.
struct AmountField {
    Quantity quantity;
    const char *fieldName;
    const char *captionName;
    const char *caption; // with its access key
};
const std::array<AmountField, 4> kAmountFields = {{
    {Quantity::Mass, "txtMass", "lblMass", "&Masa m, g"},
    {Quantity::Amount, "txtAmount", "lblAmount", "Vielas &daudzums n, mol"},
    {Quantity::Particles, "txtParticles", "lblParticles", "Daļiņu &skaits N"},
    {Quantity::Volume, "txtVolume", "lblVolume", "Gāzes &tilpums V (n. a.), l"},
}};
constexpr FontSpec kAmountCaptionFont{Face::Serif, 10, true};
constexpr int kAmountLeft = 360;
constexpr int kAmountPitch = 2670;
constexpr int kAmountWidth = 2520;
constexpr int kAmountCaptionTop = 1770;
constexpr int kAmountFieldTop = 2100;
constexpr int kFieldHeight = 405;

// The caption names its field for screen readers and gives it its access key.
void nameByCaption(QLabel *caption, QWidget *field) {
    caption->setBuddy(field);
    field->setAccessibleName(caption->text().remove(QLatin1Char('&')));
}

// A line with subscripts drawn, its blanks kept.
QString richLine(const chemistry::RichText &line) {
    return QStringLiteral("<span style=\"white-space:pre\">") + qs(line.html()) +
           QStringLiteral("</span>");
}

} // namespace

CalculatorWindow::CalculatorWindow(WindowSet &windows)
    : HandbookWindow(WindowId::Calculator, windows) {
    buildControls();
    setTabOrderOfControls();
    addPrintShortcut(this, QPageLayout::Portrait,
                     [this](QPagedPaintDevice &page) { printWorking(page); });
    auto *reaction = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(reaction, &QShortcut::activated, this, &CalculatorWindow::openReactionHelper);
    recalculate();
}

void CalculatorWindow::openReactionHelper() {
    // Substances typed here with "+" between them (or an equation), which
    // the calculator's message sends to the helper, go there with the pupil.
    const QString typed = m_formula->text();
    const bool reaction = chemistry::readFormula(typed.toStdString()).error.kind ==
                          chemistry::InputErrorKind::NotOneSubstance;
    vielnis::openReactionHelper(windows(), WindowId::Calculator, reaction ? typed : QString(),
                                FormulaStart::Typed);
}

void CalculatorWindow::buildControls() {
    makeLabel(client(), kTitle);

    QLabel *formulaCaption = makeLabel(client(), kFormulaCaption);
    m_formula = makeField(client(), "txtFormula", kFormulaField, kFieldFont);
    m_formula->setMaxLength(chemistry::kMaxFormulaLength);
    formulaCaption->setBuddy(m_formula);
    m_formula->setAccessibleName(QStringLiteral("Formula"));
    connect(m_formula, &QLineEdit::textChanged, this, &CalculatorWindow::recalculate);

    m_exact = makeCheckBox(client(), "chkExact", kExactText, kExactBox, kCaptionFont);
    connect(m_exact, &QCheckBox::toggled, this, &CalculatorWindow::recalculate);

    m_shown = makeLabel(client(), {"lblFormulaShown", "", kShownPlace, kShownFont, kYellow,
                                   Qt::AlignLeft | Qt::AlignVCenter, false});

    for (std::size_t n = 0; n < kAmountFields.size(); ++n) {
        const AmountField &look = kAmountFields[n];
        const int left = kAmountLeft + kAmountPitch * int(n);
        QLabel *caption = makeLabel(client(), {look.captionName,
                                               look.caption,
                                               {left, kAmountCaptionTop, kAmountWidth, 345},
                                               kAmountCaptionFont,
                                               kYellow,
                                               Qt::AlignLeft | Qt::AlignTop,
                                               false});
        m_amounts[n] = makeField(client(), look.fieldName,
                                 {left, kAmountFieldTop, kAmountWidth, kFieldHeight}, kFieldFont);
        m_amounts[n]->setMaxLength(chemistry::kMaxNumberLength);
        nameByCaption(caption, m_amounts[n]);
        greyWhenOff(caption);
        if (look.quantity == Quantity::Volume)
            m_volumeCaption = caption;
        connect(m_amounts[n], &QLineEdit::textEdited, this,
                [this, quantity = look.quantity] { amountTyped(quantity); });
    }
    const chemistry::RichText constants = chemistry::kAvogadroConstant.definition() + ";   " +
                                          chemistry::kMolarVolume.definition() + " (n. a.)";
    QLabel *constantsLabel = makeLabel(client(), kConstants);
    constantsLabel->setTextFormat(Qt::RichText);
    constantsLabel->setText(richLine(constants));
    constantsLabel->setAccessibleName(qs(constants.plain()));
    m_volumeNote = makeLabel(client(), kVolumeNote);

    m_message = new MessageBand(client(), {"lblMessage", "", kMessagePlace, kCaptionFont, kYellow,
                                           Qt::AlignLeft | Qt::AlignVCenter, true});

    m_working =
        makeLineView(client(), "working", kWorkingPlace, kWorkingFont, QStringLiteral("Aprēķins"));
}

void CalculatorWindow::setTabOrderOfControls() {
    QList<QWidget *> order{m_formula, m_exact};
    for (QLineEdit *field : m_amounts)
        order << field;
    order << m_working << backButton() << minimiseButton() << exitButton();
    setTabOrderOf(order);
    m_formula->setFocus();
}

void CalculatorWindow::openOn(WindowId opener, const QString &formula, FormulaStart start) {
    m_opener = opener;
    if (!formula.isEmpty()) {
        // A suggestion that the calculator could not use is not offered.
        const bool usable = chemistry::readFormula(formula.toStdString()).ok();
        if (start == FormulaStart::Typed || usable) {
            m_formula->setText(formula);
            if (start == FormulaStart::Offered)
                m_formula->selectAll();
        }
    }
    m_formula->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::amountTyped(Quantity quantity) {
    m_given = quantity;
    recalculate();
}

void CalculatorWindow::recalculate() {
    CalculationInput input;
    input.formula = m_formula->text().toStdString();
    input.set = m_exact->isChecked() ? MassSet::Exact : MassSet::School;
    input.given = m_given;
    if (m_given)
        for (std::size_t n = 0; n < kQuantities.size(); ++n)
            if (kQuantities[n] == *m_given)
                input.typed = m_amounts[n]->text().toStdString();
    m_calculation = calculate(input);

    const QString shown = qs(m_calculation.shownFormula);
    if (m_shown->text() != shown) {
        m_shown->setText(shown);
        m_shown->setAccessibleName(shown);
    }
    // The field typed into keeps what was typed, the others are worked out.
    for (std::size_t n = 0; n < kQuantities.size(); ++n)
        if (kQuantities[n] != m_given && m_amounts[n]->text() != qs(m_calculation.amounts[n]))
            m_amounts[n]->setText(qs(m_calculation.amounts[n]));
    m_message->say(qs(m_calculation.message));
    QLineEdit *volume = m_amounts[kQuantities.size() - 1];
    volume->setEnabled(m_calculation.volumeOffered);
    m_volumeCaption->setEnabled(m_calculation.volumeOffered); // grey with its field
    const QString note = qs(m_calculation.volumeNote);
    volume->setAccessibleDescription(note);
    volume->setToolTip(note);
    m_volumeNote->setText(
        qs(m_calculation.volumeOffered ? chemistry::kNormalConditions : chemistry::kNotAGas));
    m_volumeNote->setAccessibleName(note);
    QList<LineView::Line> lines;
    lines.reserve(qsizetype(m_calculation.lines.size()));
    for (const chemistry::RichText &line : m_calculation.lines)
        lines.append(LineView::Line::of(line.plain(), line.html()));
    m_working->setLines(lines);
}

bool CalculatorWindow::keyForWindow(QKeyEvent &event, QWidget *focus) {
    if (!event.matches(QKeySequence::Copy))
        return false;
    // A selection in a field copies just the selection.
    if (event.type() != QEvent::KeyPress || holdsSelection(focus))
        return false;
    const QString text = qs(m_calculation.text());
    if (text.isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}

void CalculatorWindow::printWorking(QPagedPaintDevice &page) const {
    // The formula and the working in black, at the design's size whatever
    // the window's zoom.
    QList<LineView::Line> lines{{m_shown->text(), {}}};
    for (const chemistry::RichText &line : m_calculation.lines)
        lines.append(LineView::Line::of(line.plain(), line.html()));
    printLines(page, windowTitle(), designFont(kWorkingFont), kWorkingPlace.toPixels().width(),
               lines);
}

} // namespace vielnis::calculator
