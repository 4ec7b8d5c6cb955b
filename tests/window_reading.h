#pragma once

// What a window of worked lines shows, read as the suites of the calculator
// and the reaction helper read it: a list's lines as a screen reader reads
// them, the order the Tab key goes in, a printout's text.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>

namespace vielnis::testing {

// The lines of a list as a screen reader reads them: one item a line, or a
// line saying what is wrong with the list instead.
inline QStringList linesRead(QWidget *list) {
    // Read afresh: without a screen reader's bridge on this platform Qt
    // does not tell the list's accessible side of the lines that came and
    // went (the end-to-end cases read them through the bridge).
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(list))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    if (!view)
        return {QStringLiteral("no accessible list")};
    QStringList out;
    for (int n = 0; n < view->childCount(); ++n) {
        QAccessibleInterface *line = view->child(n);
        if (!line || view->indexOfChild(line) != n || line->role() != QAccessible::ListItem)
            return {QStringLiteral("line %1 is not an item of the list: %2 %3 %4 of %5")
                        .arg(n)
                        .arg(line != nullptr)
                        .arg(line ? view->indexOfChild(line) : -2)
                        .arg(line ? int(line->role()) : -2)
                        .arg(view->childCount())};
        out << line->text(QAccessible::Name);
    }
    return out;
}

// The lines as the library writes them: a line the list carries on
// (indented) joined to the one above it.
inline QStringList carriedOnJoined(const QStringList &lines) {
    QStringList out;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("    ")) && !out.isEmpty())
            out.last() += QLatin1Char(' ') + line.mid(4);
        else
            out << line;
    }
    return out;
}

// The names of the controls the Tab key goes through from start, in order,
// until it is back (at most 20).
inline QStringList focusOrder(QWidget *start) {
    QStringList order;
    QWidget *at = start;
    do {
        order << at->objectName();
        at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus || !at->isVisible())
            at = at->nextInFocusChain();
    } while (at != start && order.size() < 20);
    return order;
}

// The text of what print draws on a PDF page, as pdftotext reads it: its
// lines in the order they are drawn, a form feed after each page. Fails the
// test where pdftotext is missing or does not finish.
inline void readPrintout(const std::function<void(QPrinter &)> &print, QString &text) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/install-deps testing installs poppler-utils");
    QTemporaryDir scratch;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = scratch.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(path);
    print(printer);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    text = QString::fromUtf8(process.readAllStandardOutput());
}

// What Ctrl+C copies from the control, which takes the focus for it (the
// clipboard emptied first, so that nothing left there passes for a copy).
inline QString copiedBy(QWidget *control) {
    control->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

// What Ctrl+C copies from a list with lines selected by the keys as a
// pupil selects them: Home, Down to the first (counted from 0), Shift+Down
// to the last of `count`.
inline QString copiedLines(QWidget *list, int first, int count) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int n = 0; n < first; ++n)
        QTest::keyClick(list, Qt::Key_Down);
    for (int n = 1; n < count; ++n)
        QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

// Print drawn on one PDF page whose text holds each of the wanted texts.
inline void printedOnOnePage(const std::function<void(QPrinter &)> &print,
                             const QStringList &wanted) {
    QString text;
    readPrintout(print, text);
    if (QTest::currentTestFailed())
        return;
    for (const QString &part : wanted)
        QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
    QCOMPARE(text.count(QLatin1Char('\f')), 1);
}

} // namespace vielnis::testing
