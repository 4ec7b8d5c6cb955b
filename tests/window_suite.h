#pragma once

// Shared by the suites that each try one window a pupil types into (the
// calculator, the reaction helper): a fresh handbook for every test, the
// window and its controls by their design names, the ways a pupil opens it
// (the table window's menu and key, a solubility cell, the command line) and
// the zoom steps it follows.

#include "fixture.h"

#include "app/command_line.h"
#include "shell/twips.h"
#include "shell/zoom.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace vielnis::testing {

// Clicks an item of a window's menu as a person does: the menu's title on
// the bar, then the item in the menu that opened.
inline void clickMenuItem(QWidget *window, const char *menuName, QAction *item) {
    auto *bar = window->findChild<QMenuBar *>();
    auto *menu = window->findChild<QMenu *>(QString::fromUtf8(menuName));
    QVERIFY(bar && menu && item);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// The library's text as Qt's.
inline QString qs(const std::string &text) {
    return QString::fromStdString(text);
}

template <typename Window, WindowId Id> class WindowSuite {
protected:
    std::unique_ptr<Handbook> book;

    Window *window() const { return qobject_cast<Window *>(book->windows.window(Id)); }
    template <typename T = QWidget> T *control(const char *name) const {
        return book->find<T>(Id, name);
    }
    QString label(const char *name) const { return control<QLabel>(name)->text(); }

    // For the suite's init(): a fresh handbook at 100 %.
    void freshHandbook() {
        Zoom::instance().setPercent(100);
        book = std::make_unique<Handbook>();
    }
    // For the suite's cleanup(): the handbook gone, the pointer off where
    // the next windows open (so that none opens under it), 100 % again.
    void closeHandbook() {
        book.reset();
        Handbook::settle();
        QCursor::setPos(0, 0);
        Zoom::instance().setPercent(100);
    }

    // The window opened from the table window by its Ctrl key, the table
    // window hidden behind it.
    void openFromTable(Qt::Key key) {
        HandbookWindow *table = book->open(WindowId::Form2);
        QVERIFY(QTest::qWaitForWindowActive(table));
        QTest::keyClick(table, key, Qt::ControlModifier);
        Handbook::settle();
        QVERIFY(window() && window()->isVisible());
        QVERIFY(!table->isVisible());
    }

    // The rows of a test of opening the window from the table window: by a
    // click on its item of the menu, and by its key (named as "Ctrl+M").
    static void menuOrKeyRows(const char *key) {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("menu clicked") << true;
        QTest::newRow(key) << false;
    }

    // The window opened from the table window as the row of menuOrKeyRows
    // asks: its item of the menu clicked, or its Ctrl key pressed; the table
    // window hidden behind it.
    void openAsTheRowAsks(HandbookWindow *table, QAction *item, Qt::Key key) {
        QFETCH(bool, byMenu);
        if (byMenu)
            clickMenuItem(table, "mnuAprekini", item);
        else
            QTest::keyClick(table, key, Qt::ControlModifier);
        Handbook::settle();
        QVERIFY(window() && window()->isVisible());
        QVERIFY(!table->isVisible());
    }

    // The window opened by its Ctrl key from the solubility table, with the
    // focus on the cell, or on KCl with the pointer over the cell; `focused`
    // is where the focus was.
    void openFromSolubilityCell(const QString &cell, bool pointed, Qt::Key key, QWidget *&focused) {
        HandbookWindow *table = book->open(WindowId::Form9);
        QVERIFY(QTest::qWaitForWindowActive(table));
        QWidget *target = book->find(WindowId::Form9, cell.toLatin1().constData());
        QVERIFY(target);
        focused = pointed ? book->find(WindowId::Form9, "KCl") : target;
        focused->setFocus();
        if (pointed) {
            QTest::mouseMove(target);
            QTRY_VERIFY(target->underMouse());
        }
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        Handbook::settle();
        QVERIFY(window() && window()->isVisible());
        QVERIFY(!table->isVisible());
    }

    // Escape from the control goes back to the window the pupil came from,
    // its focus where it was (if given).
    void escapeBackTo(QWidget *from, WindowId came, QWidget *focused = nullptr) {
        QTest::keyClick(from, Qt::Key_Escape);
        Handbook::settle();
        HandbookWindow *back = book->windows.window(came);
        QVERIFY(back && back->isVisible());
        QVERIFY(!book->windows.exists(Id));
        if (focused)
            QCOMPARE(back->focusWidget(), focused);
    }

    // The handbook started as the command line asks (after the program's
    // name): the window shown at the zoom asked for, the table window made
    // behind it and the start window not. What the line asked is in `asked`.
    void startFromCommandLine(const QStringList &arguments, int zoom, StartRequest &asked) {
        const CommandLine line =
            parseCommandLine(QStringList{QStringLiteral("vielnis")} + arguments);
        QVERIFY(line.starts());
        asked = line.start;
        startHandbook(book->windows, asked);
        Handbook::settle();
        QVERIFY(window() && window()->isVisible());
        QCOMPARE(window()->zoomPercent(), zoom);
        QVERIFY(book->windows.exists(WindowId::Form2));
        QVERIFY(!book->windows.exists(WindowId::Form1));
    }

    // The back button leads to the table window.
    void backToTheTable() {
        click(window()->backButton());
        QVERIFY(book->windows.window(WindowId::Form2)->isVisible());
        QVERIFY(!book->windows.exists(Id));
    }

    // The window followed to every zoom step the screen has room for (at
    // least two): its client area the design's grown by the step, every
    // control shown inside it; then `check` for that step.
    void atEveryZoomStep(const std::function<void(int step)> &check) {
        HandbookWindow *shown = window();
        const QSize design = shown->client()->size();
        int checked = 0;
        for (int step : kZoomSteps) {
            Zoom::instance().setPercent(step);
            shown->followZoom();
            Handbook::settle();
            if (shown->zoomPercent() != step)
                continue; // larger than the screen
            ++checked;
            const QRect client = shown->client()->rect();
            QCOMPARE(client.size(), zoomed(design, step / 100.0));
            for (QWidget *child :
                 shown->client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (child->isVisible())
                    QVERIFY2(client.contains(child->geometry()),
                             qPrintable(
                                 QStringLiteral("%1 at %2 %").arg(child->objectName()).arg(step)));
            check(step);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(checked >= 2);
    }
};

} // namespace vielnis::testing
