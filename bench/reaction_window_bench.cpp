// The reaction helper's window: opened (created, shown, painted) within
// 40 ms, opened on a reaction as the command line and the tables' Ctrl+R
// open it, and a reaction typed anew, decided through the window, its lines
// laid out and painted, as one key press makes it: within 4 ms. Prints the
// machine's load.

#include "bench_util.h"
#include "load_average.h"

#include "shell/formula_opening.h"
#include "shell/line_view.h"
#include "shell/zoom.h"

#include <QLineEdit>

using namespace vielnis;

int main(int argc, char *argv[]) {
    bench::Handbook handbook(argc, argv, WindowId::Form2);
    WindowSet &windows = handbook.windows;
    bench::printLoadAverage("before");

    bench::report("reaction helper opened (created, shown, painted)",
                  bench::openingTime(windows, WindowId::Reaction, 30), 40);
    // At 200 %, where the screen holds it (a larger screen than this one:
    // QT_QPA_PLATFORM=offscreen:configfile=tests/offscreen-large.json).
    Zoom::instance().setPercent(200);
    const bench::Figures zoomed = bench::openingTime(windows, WindowId::Reaction, 30);
    const QByteArray at =
        QByteArray::number(windows.window(WindowId::Reaction)->zoomPercent()) + " %";
    bench::report(("  the same at " + at).constData(), zoomed, 60);
    Zoom::instance().setPercent(100);
    bench::report("  opened on Na + CuSO4 (two steps), painted",
                  bench::measure(
                      30,
                      [&] {
                          windows.unload(WindowId::Reaction);
                          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                      },
                      [&] {
                          openReactionHelper(windows, WindowId::Form2, QStringLiteral("Na + CuSO4"),
                                             FormulaStart::Typed);
                          windows.window(WindowId::Reaction)->grab();
                      }),
                  40);

    HandbookWindow *window = windows.window(WindowId::Reaction);
    auto *typed = window->findChild<QLineEdit *>(QStringLiteral("txtReaction"));
    auto *lines = window->findChild<LineView *>(QStringLiteral("lines"));
    // Two answers of many lines in turn, so each round changes every line.
    const QString one = QStringLiteral("Na + CuSO4"), other = QStringLiteral("Al2(SO4)3 + BaCl2");
    const auto decideAndPaint =
        bench::alternately(window, [&](bool flip) { typed->setText(flip ? other : one); });
    typed->setText(one);
    std::printf("%s: %lld lines\n", qPrintable(one), static_cast<long long>(lines->lines().size()));
    for (int zoom : {100, 200}) {
        const QByteArray at = bench::zoomTo(*window, zoom);
        bench::report(("reaction typed anew, decided, painted at " + at).constData(),
                      bench::measure(300, {}, decideAndPaint), 4.0);
    }
    bench::printLoadAverage("after");
    return 0;
}
