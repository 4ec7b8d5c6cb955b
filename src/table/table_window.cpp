#include "table/table_window.h"

#include "catalogue/simple_substances.h"
#include "shell/controls.h"
#include "shell/design_button.h"
#include "shell/formula_opening.h"
#include "shell/menu_alt_key.h"
#include "shell/page_print.h"
#include "shell/shared_texts.h"
#include "shell/text.h"
#include "shell/window_set.h"
#include "shell/zoom.h"
#include "table/details_panel.h"
#include "table/element_grid.h"
#include "table/field_box.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QVBoxLayout>

namespace vielnis {

using catalogue::ElementRecord;

TableWindow::TableWindow(WindowSet &windows) : HandbookWindow(WindowId::Form2, windows) {
    // The grid before the panel: the bracket lowest, the backdrop under the
    // oxidation block, every control stacked as the design has them.
    m_grid = new ElementGrid(client(), this);
    m_details = new DetailsPanel(client(), this);
    connect(m_grid, &ElementGrid::elementClicked, m_details, &DetailsPanel::show);
    setNavigator(m_grid->navigator());
    buildMenus();
    buildButtons();
    setTabOrderOfControls();
    m_details->field(DetailsPanel::Field::Name)->setFocus();
    setUpKeys();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && isVisible() && isAncestorOf(now) && !qobject_cast<QMenuBar *>(now))
            m_lastFocus = now;
    });
}

bool TableWindow::event(QEvent *event) {
    // When a page opened from the menu by the keyboard, the window system
    // may hand the hidden window the activation for a moment, and Qt then
    // moves its focus on to the next control, since the focused one is not
    // shown. Shown again, the focus goes back to the control it left.
    if (event->type() == QEvent::WindowActivate && m_lastFocus && m_lastFocus->isVisibleTo(this) &&
        focusWidget() != m_lastFocus)
        m_lastFocus->setFocus(Qt::ActiveWindowFocusReason);
    return HandbookWindow::event(event);
}

void TableWindow::ClearDetails() {
    m_details->ClearDetails();
}

void TableWindow::EnablePicker() {
    m_details->EnablePicker();
}

void TableWindow::ResetModificationFields() {
    m_details->ResetModificationFields();
}

QString TableWindow::shownAsText() const {
    return m_details->shownAsText();
}

void TableWindow::buildMenus() {
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    frameLayout()->setMenuBar(bar);

    struct Item {
        const char *name;
        QString caption; // empty: a separator
        std::function<void()> command;
        QKeySequence shortcut = {};
    };
    auto addMenu = [this, bar](const char *name, const char *caption,
                               const std::vector<Item> &items) {
        QMenu *menu = bar->addMenu(QString::fromUtf8(caption));
        menu->setObjectName(QString::fromUtf8(name));
        menu->menuAction()->setObjectName(QString::fromUtf8(name));
        new MenuAltKey(menu);
        for (const Item &item : items) {
            QAction *action =
                item.caption.isEmpty() ? menu->addSeparator() : menu->addAction(item.caption);
            action->setObjectName(QString::fromUtf8(item.name));
            if (!item.shortcut.isEmpty()) {
                action->setShortcut(item.shortcut);
                action->setShortcutContext(Qt::WindowShortcut);
                addAction(action); // Ctrl+Q works while the menu is closed
            }
            if (item.command)
                connect(action, &QAction::triggered, this, item.command);
        }
    };
    WindowSet &set = windows();
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
    addMenu("cmdKomandaImt", "&Komanda",
            {{"cmdIziet", text(texts::kBack), [this] { forwardAndKeep(WindowId::Form1); }},
             {"cmd_MinImt", text(texts::kMinimise), [&set] { set.minimise(WindowId::Form2); }},
             {"mnu1", {}, {}},
             {"cmdIzietImt", texts::withAccessKey(texts::kExit, 3), [&set] { set.end(); },
              QKeySequence(Qt::CTRL | Qt::Key_Q)}});
    addMenu(
        "cmdZiņasItm", "&Ziņas",
        {{"cmdApzimejumiImt", text(texts::kLegend), [this] { forwardAndKeep(WindowId::Form6); }},
         {"mnu3", {}, {}},
         {"cmdDMendeļejevsItem", text(texts::kBiography),
          [this] { forwardAndKeep(WindowId::Form7); }},
         {"mnu2", {}, {}},
         {"cmdAutorItm", text(texts::kAuthors), [this] { forwardAndKeep(WindowId::Form4); }},
         {"cmdhelp", texts::withAccessKey(texts::kHelp, 2),
          [this] { forwardAndKeep(WindowId::Form11); }}});
    // The handbook's own menu after the design's two: the calculator, offered
    // the simple substance of the element shown, and the reaction helper.
    addMenu("mnuAprekini", "&Aprēķini",
            {{"cmdAprekini", QStringLiteral("Aprēķini pēc &formulas"), [this] { openCalculator(); },
              QKeySequence(Qt::CTRL | Qt::Key_M)},
             {"cmdReakcija", texts::withAccessKey(texts::kReaction, 4),
              [this] { openReactionHelper(windows(), WindowId::Form2, {}, FormulaStart::Offered); },
              QKeySequence(Qt::CTRL | Qt::Key_R)}});
}

void TableWindow::openCalculator() {
    QString formula;
    if (const ElementRecord *shown = m_details->shownElement())
        formula = qs(catalogue::simpleSubstanceFormula(*shown));
    vielnis::openCalculator(windows(), WindowId::Form2, formula, FormulaStart::Offered);
}

void TableWindow::buildButtons() {
    m_legend = addLegendButton("Apz");
    connect(m_legend, &QPushButton::clicked, this, [this] { forwardAndKeep(WindowId::Form6); });
}

void TableWindow::setTabOrderOfControls() {
    // Text1 first, so it holds the focus when the window opens; then the rest
    // of the details panel, the element buttons and the window's buttons.
    QList<QWidget *> order = m_details->focusOrder();
    for (DesignButton *button : m_grid->buttons())
        order << button;
    // The window's buttons as they stand: back, legend, minimise, exit.
    const QList<QWidget *> buttons = {backButton(), m_legend, minimiseButton(), exitButton()};
    for (QWidget *button : buttons)
        if (button)
            order << button;
    setTabOrderOf(order);
}

// ---- Keys beyond the menus: finding an element by typing, copy, print -----

namespace {

// Whether what is typed belongs to the control: a field one types into (the
// formula boxes), or the picker, which takes typing even while it is locked
// and ignores it then. The read-only fields take no typing.
bool takesTyping(const QWidget *control) {
    // The picker hands its keys on to its own line edit.
    for (const QWidget *box : {control, static_cast<const QWidget *>(control->parentWidget())})
        if (auto *combo = qobject_cast<const QComboBox *>(box))
            return combo->isEditable();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return !edit->isReadOnly();
    return false;
}

// Whether the control holds selected text, which Ctrl+C copies by itself.
bool holdsSelection(const QWidget *control) {
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->hasSelectedText();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->lineEdit() && combo->lineEdit()->hasSelectedText();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->hasSelectedText();
    return false;
}

} // namespace

void TableWindow::setUpKeys() {
    addPrintShortcut(this, QPageLayout::Landscape,
                     [this](QPagedPaintDevice &page) { printTable(page); });
}

void TableWindow::setTypingClock(ElementFinder::Clock clock) {
    m_finder = ElementFinder(std::move(clock));
}

bool TableWindow::keyForWindow(QKeyEvent &event, QWidget *target) {
    const bool press = event.type() == QEvent::KeyPress;
    if (event.matches(QKeySequence::Copy)) {
        // A selection in a field copies just the selection.
        if (!press || holdsSelection(target))
            return false;
        const QString text = shownAsText();
        if (text.isEmpty())
            return false;
        QGuiApplication::clipboard()->setText(text);
        return true;
    }
    // Text fields, arrows, Tab, Space, Enter and the menu keys keep their keys.
    if (takesTyping(target) ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Backspace) {
        // They belong to the typed text while there is one; without it they
        // go on to the window.
        if (m_finder.typed().isEmpty())
            return false;
        if (!press) {
            event.accept(); // not a shortcut of the window now
            return true;
        }
        if (event.key() == Qt::Key_Escape)
            m_finder.clear();
        else if (m_finder.takeBack())
            if (const ElementRecord *record = m_finder.match())
                selectElement(*record);
        return true;
    }
    const QString text = event.text();
    if (!press || text.size() != 1 || !ElementFinder::takes(text.front()))
        return false;
    // Taken even when it names no element: typing never writes into a field.
    if (const ElementRecord *record = m_finder.type(text.front()))
        selectElement(*record);
    return true;
}

void TableWindow::selectElement(const ElementRecord &record) {
    DesignButton *button = m_grid->buttonOf(record);
    Q_ASSERT(button);
    if (!button)
        return;
    button->click();
    if (button->hasFocus()) {
        // The focus stays where it is: screen readers are told its name anew.
        QAccessibleEvent focus(button, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    } else {
        button->setFocus(Qt::OtherFocusReason);
    }
}

void TableWindow::printTable(QPagedPaintDevice &page) const {
    // The grid with its period and group labels and the bracket; the window's
    // title stands above it instead of the title label. The controls lie at
    // the window's zoom; lines and pictures are printed at it too, so that
    // the page is the same at every zoom.
    const qreal zoom = zoomOf(this);
    const qreal m = 2 * zoom; // the margin around the grid
    printPage(page, windowTitle(), m_grid->area().adjusted(-m, -m, m, m),
              [&](QPainter &painter) { m_grid->paint(painter, zoom); });
}

} // namespace vielnis
