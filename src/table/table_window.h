#pragma once

#include "catalogue/catalogue.h"
#include "shell/handbook_window.h"
#include "table/element_finder.h"

#include <QPointer>

class QKeyEvent;
class QPagedPaintDevice;

namespace vielnis {

class DesignButton;
class DetailsPanel;
class ElementGrid;

// Form2, the periodic table: the element grid and the details panel an
// element click fills (two parts on the one client area), put together with
// the menus, the legend button, printing, typing to find an element, the tab
// order and the focus kept while a page is open.
class TableWindow : public HandbookWindow {
    Q_OBJECT
public:
    explicit TableWindow(WindowSet &windows);

    // Empties the details panel and locks the picker.
    void ClearDetails();
    // Makes the picker choosable.
    void EnablePicker();
    // Empties the modification-dependent fields and restores their rows.
    void ResetModificationFields();

    // The clock of what is typed to find an element (tests drive their own).
    void setTypingClock(ElementFinder::Clock clock);
    // What Ctrl+C copies: the shown element and its simple substance, one
    // "caption: value" line per field that shows something; empty while the
    // panel is empty.
    QString shownAsText() const;
    // Prints the periodic table on one page under the window's title.
    void printTable(QPagedPaintDevice &page) const;
    // Clicks the element's button and gives it the keyboard focus, as a click
    // with the mouse does.
    void selectElement(const catalogue::ElementRecord &record);

protected:
    // Finding an element by typing, and Ctrl+C.
    bool keyForWindow(QKeyEvent &event, QWidget *focus) override;
    // Coming back from a page, the focus is where it was.
    bool event(QEvent *event) override;

private:
    void buildMenus();
    void buildButtons();
    // Opens the calculator on the simple substance of the element shown.
    void openCalculator();
    void setTabOrderOfControls();
    // Keys of the window beyond the menus: Ctrl+P.
    void setUpKeys();

    ElementGrid *m_grid = nullptr;
    DetailsPanel *m_details = nullptr;
    DesignButton *m_legend = nullptr; // Apz
    ElementFinder m_finder;
    // The control that last held the focus here, the menu bar aside.
    QPointer<QWidget> m_lastFocus;
};

} // namespace vielnis
