// The calculator window: opened (created, shown, painted), and a 200-character
// formula pasted into its field with a mass given, the working recomputed
// through the window and painted, as one key press makes it.

#include "bench_util.h"
#include "long_formula.h"

#include "calculator/calculator_window.h"
#include "calculator/working_view.h"
#include "shell/zoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace vielnis;

int main(int argc, char *argv[]) {
    bench::Handbook handbook(argc, argv);
    WindowSet &windows = handbook.windows;
    windows.show(WindowId::Form2);

    bench::report("calculator window opened (created, shown, painted)",
                  bench::openingTime(windows, WindowId::Calculator, 30), 40);

    HandbookWindow *window = windows.window(WindowId::Calculator);
    auto *formula = window->findChild<QLineEdit *>(QStringLiteral("txtFormula"));
    auto *mass = window->findChild<QLineEdit *>(QStringLiteral("txtMass"));
    auto *working = window->findChild<calculator::WorkingView *>(QStringLiteral("working"));
    mass->setText(QStringLiteral("49"));
    QTest::keyClick(mass, Qt::Key_Backspace); // typed into, so the amounts are worked too
    QTest::keyClick(mass, Qt::Key_9);

    // Two formulas of 200 characters in turn, so each round changes the
    // working: the last hydrogen of the filler becomes a carbon.
    const QString longest = QString::fromStdString(bench::longFormula());
    const int filler = int(longest.lastIndexOf(QLatin1Char('H'), longest.indexOf(QChar(0xB7))));
    QString other = longest;
    other[filler] = QLatin1Char('C');
    std::printf("formula: %s (%lld characters), %lld lines of working\n", qPrintable(longest),
                static_cast<long long>(longest.size()), [&] {
                    formula->setText(longest);
                    return static_cast<long long>(working->lines().size());
                }());

    bool flip = false;
    const auto recomputeAndPaint = [&] {
        formula->setText((flip = !flip) ? other : longest);
        // The repaint the key press asked for, as the event loop makes it:
        // what changed, painted in one pass and put on the screen.
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    };
    bench::report(
        "  of which recomputed, no painting",
        bench::measure(300, {}, [&] { formula->setText((flip = !flip) ? other : longest); }), 1.0);
    // And the key's work done in full: the lines out of sight laid out
    // just after the repaint, for the scroll range.
    const auto recomputePaintAndMeasure = [&] {
        recomputeAndPaint();
        QCoreApplication::processEvents();
    };
    for (int zoom : {100, 200}) {
        Zoom::instance().setPercent(zoom);
        QCoreApplication::processEvents();
        const QByteArray at = QByteArray::number(zoom) + " %";
        bench::report(("200-character formula recomputed, painted at " + at).constData(),
                      bench::measure(300, {}, recomputeAndPaint), 1.0);
        bench::report(("  and the lines out of sight laid out after, " + at).constData(),
                      bench::measure(300, {}, recomputePaintAndMeasure), 1.0);
    }
    return 0;
}
