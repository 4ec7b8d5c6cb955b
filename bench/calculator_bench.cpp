// The calculator window: opened (created, shown, painted), and a 200-character
// formula pasted into its field with a mass given, the working recomputed
// through the window, laid out by its line view and painted, as one key press
// makes it: within 4 ms.

#include "bench_util.h"
#include "long_formula.h"

#include "calculator/calculator_window.h"
#include "shell/line_view.h"
#include "shell/zoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <ctime>
#include <vector>

using namespace vielnis;

int main(int argc, char *argv[]) {
    bench::Handbook handbook(argc, argv, WindowId::Form2);
    bench::printLoadAverage("before");

    bench::report("calculator window opened (created, shown, painted)",
                  bench::openingTime(handbook.windows, WindowId::Calculator, 30), 40);

    HandbookWindow *window = handbook.windows.window(WindowId::Calculator);
    auto *formula = window->findChild<QLineEdit *>(QStringLiteral("txtFormula"));
    auto *mass = window->findChild<QLineEdit *>(QStringLiteral("txtMass"));
    auto *working = window->findChild<LineView *>(QStringLiteral("working"));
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
        "  of which recomputed and laid out, no painting",
        bench::measure(300, {}, [&] { formula->setText((flip = !flip) ? other : longest); }), 4.0);
    // The key's work done in full: the repaint, and whatever else it left
    // for the event loop.
    const auto recomputePaintAndRest = [&] {
        recomputeAndPaint();
        QCoreApplication::processEvents();
    };
    for (int zoom : {100, 200}) {
        Zoom::instance().setPercent(zoom);
        QCoreApplication::processEvents();
        const QByteArray at = QByteArray::number(zoom) + " %";
        bench::report(("200-character formula recomputed, painted at " + at).constData(),
                      bench::measure(300, {}, recomputePaintAndRest), 4.0);
        // The same as processor time of this thread: what the key costs on
        // a busy machine, less the time spent waiting for a processor.
        std::vector<double> busy;
        for (int round = 0; round < 300; ++round) {
            timespec start{}, end{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
            recomputePaintAndRest();
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
            busy.push_back(double(end.tv_sec - start.tv_sec) * 1e3 +
                           double(end.tv_nsec - start.tv_nsec) / 1e6);
        }
        std::sort(busy.begin(), busy.end());
        bench::report(("  the same in processor time, " + at).constData(),
                      {busy[busy.size() / 2], busy.front(), busy.back()}, 4.0);
    }
    bench::printLoadAverage("after");
    return 0;
}
