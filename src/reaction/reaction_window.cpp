#include "reaction/reaction_window.h"

#include "reaction/amounts_panel.h"

#include "chemistry/asked_quantity.h"
#include "chemistry/formula.h"
#include "shell/controls.h"
#include "shell/design_button.h"
#include "shell/design_fonts.h"
#include "shell/design_palette.h"
#include "shell/line_view.h"
#include "shell/message_band.h"
#include "shell/page_print.h"
#include "shell/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>

namespace vielnis::reaction {

namespace {

using chemistry::LineKind;
using palette::kYellow;

constexpr FontSpec kTitleFont{Face::Serif, 15.75, true};
constexpr FontSpec kCaptionFont{Face::Serif, 12, true};
constexpr FontSpec kFieldFont{Face::Serif, 12, true}; // the calculator's field
constexpr FontSpec kExampleFont{Face::Serif, 10, true};
constexpr FontSpec kShownFont{Face::Serif, 18, true};
constexpr FontSpec kLinesFont{Face::Serif, 12, true};

const LabelSpec kTitle{"lblTitle", "VAI REAKCIJA NOTIEK?", {840, 180, 9570, 450},
                       kTitleFont, palette::kGreen,        Qt::AlignHCenter | Qt::AlignTop,
                       false};
const LabelSpec kReactionCaption{
    "lblReaction", "&Izejvielas", {360, 810, 1380, 345}, kCaptionFont, kYellow};
const Twips kReactionField{1800, 765, 9090, 405};
// How a pupil writes what the field takes, under it.
const LabelSpec kExamples{"lblExamples",
                          "Piemēram: CuSO4 + NaOH;   Zn + H2SO4 (atšķ.);   Cu + H2SO4 (konc.);   "
                          "Zn + 2HCl = ZnCl2 + H2",
                          {1800, 1215, 9090, 300},
                          kExampleFont,
                          kYellow,
                          Qt::AlignLeft | Qt::AlignTop,
                          false};
// The reactants as the helper read them, with sub- and superscripts.
const LabelSpec kShown{"lblReactionShown",
                       "",
                       {1800, 1560, 9090, 480},
                       kShownFont,
                       kYellow,
                       Qt::AlignLeft | Qt::AlignVCenter,
                       false};
const LabelSpec kMessage{"lblMessage", "",      {360, 2100, 10530, 660},
                         kCaptionFont, kYellow, Qt::AlignLeft | Qt::AlignVCenter,
                         true};
// Under the band, the amounts (AmountsPanel), then the lines.
const Twips kLinesPlace{360, 3780, 10530, 3405};

// Blanks before a line that carries on the one above it.
const QString kCarriedOn = QStringLiteral("    ");

bool isEquation(LineKind kind) {
    switch (kind) {
    case LineKind::Molecular:
    case LineKind::FullIonic:
    case LineKind::ShortIonic:
    case LineKind::Oxidation:
    case LineKind::Reduction:
    case LineKind::Right:
        return true;
    default:
        return false;
    }
}

// A sentence broken between words into lines of at most `room` pixels, the
// lines after the first indented; a word wider than the room stands alone.
QStringList wrapped(const QString &text, const QFontMetricsF &metrics, qreal room) {
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || line == kCarriedOn || metrics.horizontalAdvance(longer) <= room) {
            line = line == kCarriedOn ? line + word : longer;
            continue;
        }
        lines << line;
        line = kCarriedOn + word;
    }
    lines << line;
    return lines;
}

// The lines the list shows: all but the reactants (or the pupil's
// equation), which the label above shows large, and a message, which the
// band says. A sentence wider than
// the list goes on over lines, as in a book; an equation is never broken,
// only put under its label where the two are too wide together.
QList<LineView::Line> shownLines(const HelperAnswer &answer, const QFontMetricsF &metrics,
                                 qreal room) {
    QList<LineView::Line> lines;
    for (const chemistry::ReactionLine &line : answer.lines()) {
        if (line.kind == LineKind::Reactants || line.kind == LineKind::Equation ||
            line.kind == LineKind::Message)
            continue;
        const QString whole = qs(chemistry::linesText({line})).chopped(1);
        QStringList parts;
        if (metrics.horizontalAdvance(whole) <= room)
            parts << whole;
        else if (isEquation(line.kind) && !line.label.empty())
            parts << qs(line.label) + QLatin1Char(':') << kCarriedOn + qs(line.text);
        else
            parts = wrapped(whole, metrics, room);
        for (const QString &part : parts)
            lines.append({part, {}});
    }
    return lines;
}

// A task's lines (or its substances') after the answer's: a line with a constant's subscript
// whole, drawn rich; a plain one carried on over lines where it is too
// wide, as the answer's sentences are.
QList<LineView::Line> taskLines(const std::vector<chemistry::RichText> &task,
                                const QFontMetricsF &metrics, qreal room) {
    QList<LineView::Line> lines;
    for (const chemistry::RichText &line : task) {
        const QString plain = qs(line.plain());
        if (line.html() != line.plain()) {
            lines.append({plain, qs(line.html())});
            continue;
        }
        const QStringList parts = metrics.horizontalAdvance(plain) <= room
                                      ? QStringList{plain}
                                      : wrapped(plain, metrics, room);
        for (const QString &part : parts)
            lines.append({part, {}});
    }
    return lines;
}

} // namespace

ReactionWindow::ReactionWindow(WindowSet &windows) : HandbookWindow(WindowId::Reaction, windows) {
    buildControls();
    setTabOrderOfControls();
    addPrintShortcut(this, QPageLayout::Portrait,
                     [this](QPagedPaintDevice &page) { printReaction(page); });
    decide();
}

void ReactionWindow::buildControls() {
    makeLabel(client(), kTitle);

    QLabel *caption = makeLabel(client(), kReactionCaption);
    m_typed = makeField(client(), "txtReaction", kReactionField, kFieldFont);
    m_typed->setMaxLength(chemistry::kMaxFormulaLength);
    caption->setBuddy(m_typed);
    m_typed->setAccessibleName(QStringLiteral("Izejvielas"));
    QLabel *examples = makeLabel(client(), kExamples);
    m_typed->setAccessibleDescription(examples->text());
    connect(m_typed, &QLineEdit::textChanged, this, &ReactionWindow::decide);

    m_shown = makeLabel(client(), kShown);
    m_message = new MessageBand(client(), kMessage);
    m_amounts = new AmountsPanel(client());
    connect(m_amounts, &AmountsPanel::taskChanged, this, &ReactionWindow::showAnswer);

    m_lines = makeLineView(client(), "lines", kLinesPlace, kLinesFont, QStringLiteral("Atbilde"));
}

void ReactionWindow::setTabOrderOfControls() {
    QList<QWidget *> order{m_typed};
    order << m_amounts->tabOrder();
    order << m_lines << backButton() << minimiseButton() << exitButton();
    setTabOrderOf(order);
    m_typed->setFocus();
}

void ReactionWindow::openOn(WindowId opener, const QString &reaction, FormulaStart start) {
    m_opener = opener;
    if (!reaction.isEmpty()) {
        m_typed->setText(reaction);
        if (start == FormulaStart::Offered)
            m_typed->selectAll();
    }
    m_typed->setFocus(Qt::OtherFocusReason);
}

void ReactionWindow::askAmounts(const QString &given, const QString &find) {
    const auto asked = [](const QString &text, bool valueWanted) {
        return text.isEmpty() ? chemistry::AskedQuantity{}
                              : chemistry::readAskedQuantity(text.toStdString(), valueWanted);
    };
    m_amounts->ask(asked(given, true), asked(find, false));
}

void ReactionWindow::decide() {
    m_answer = HelperAnswer(m_typed->text().toStdString());
    const QString shown = qs(m_answer.heading());
    if (m_shown->accessibleName() != shown) {
        m_shown->setText(shown);
        m_shown->setAccessibleName(shown);
    }
    // The task is worked anew from the new equation, and then everything
    // shown (showAnswer).
    m_amounts->setEquation(m_answer.equation(), qs(m_answer.whyNoEquation()));
}

void ReactionWindow::showAnswer() {
    // An empty field asks nothing; anything else that cannot be read is
    // said, before what is wrong with the task.
    m_message->say(m_answer.asked() && !m_answer.error().none() ? qs(m_answer.error().message)
                                                                : m_amounts->message());
    showLines();
}

void ReactionWindow::showLines() {
    // A pupil's long equation shown large is set a little tighter, then
    // smaller, to keep on its line; what still does not fit ends in "…",
    // its whole text in the accessible name.
    const QFont design = zoomedFont(designFont(kShownFont), zoomPercent() / 100.0);
    const QString heading = m_shown->accessibleName();
    const int room = m_shown->contentsRect().width();
    const QFont fitted = fittedFont(design, heading, room);
    if (m_shown->font() != fitted)
        m_shown->setFont(fitted);
    const QString shown = QFontMetrics(fitted).elidedText(heading, Qt::ElideRight, room);
    if (m_shown->text() != shown)
        m_shown->setText(shown);
    const QFontMetricsF metrics(m_lines->font());
    const qreal lineRoom = m_lines->lineRoom() - 1;
    const chemistry::AmountTask &task = m_amounts->task();
    const QList<LineView::Line> worked =
        shownLines(m_answer, metrics, lineRoom) + taskLines(task.lines, metrics, lineRoom);
    m_lines->setLines(worked + taskLines(task.substanceLines, metrics, lineRoom));
    // The task and its substances end the list: the task's answer in sight,
    // and as much after it as the list holds.
    if (!task.lines.empty()) {
        m_lines->scrollToBottom();
        m_lines->scrollTo(m_lines->model()->index(int(worked.size()) - 1, 0));
    }
}

QString ReactionWindow::wholeText() const {
    const chemistry::AmountTask &task = m_amounts->task();
    return qs(m_answer.text()) + qs(task.text()) + qs(task.substancesText());
}

bool ReactionWindow::keyForWindow(QKeyEvent &event, QWidget *focus) {
    if (!event.matches(QKeySequence::Copy))
        return false;
    // A selection in the field or the lines copies just the selection.
    if (event.type() != QEvent::KeyPress || holdsSelection(focus))
        return false;
    if (!m_answer.asked())
        return false;
    QGuiApplication::clipboard()->setText(wholeText());
    return true;
}

void ReactionWindow::printReaction(QPagedPaintDevice &page) const {
    // Every line in black, at the design's size whatever the window's zoom.
    QList<LineView::Line> lines;
    const QString text = qs(m_answer.text());
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.append({line, {}});
    // The task whole, a constant's subscript drawn.
    const chemistry::AmountTask &task = m_amounts->task();
    for (const auto *part : {&task.lines, &task.substanceLines})
        for (const chemistry::RichText &line : *part)
            lines.append(LineView::Line::of(line.plain(), line.html()));
    printLines(page, windowTitle(), designFont(kLinesFont), kLinesPlace.toPixels().width(), lines);
}

} // namespace vielnis::reaction
