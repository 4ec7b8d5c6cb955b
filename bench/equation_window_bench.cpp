// A pupil's equation and a task of amounts in the reaction helper, as one
// key press makes them: an equation typed anew, checked through the window,
// its findings laid out and painted; the value of a task typed anew, the
// task worked and written out after the answer and painted; an equation
// changed under a task, both worked again and painted; the exact masses
// switched. Each within 4 ms, at 100 and 200 %. Prints the machine's load.

#include "bench_util.h"
#include "load_average.h"

#include "shell/formula_opening.h"
#include "shell/line_view.h"
#include "shell/zoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace vielnis;

int main(int argc, char *argv[]) {
    bench::Handbook handbook(argc, argv, WindowId::Form2);
    WindowSet &windows = handbook.windows;
    bench::printLoadAverage("before");
    openReactionHelper(windows, WindowId::Form2, QString(), FormulaStart::Typed);
    HandbookWindow *window = windows.window(WindowId::Reaction);
    auto *typed = window->findChild<QLineEdit *>(QStringLiteral("txtReaction"));
    auto *value = window->findChild<QLineEdit *>(QStringLiteral("txtGiven"));
    auto *sought = window->findChild<QComboBox *>(QStringLiteral("cboSoughtSubstance"));
    auto *soughtQuantity = window->findChild<QComboBox *>(QStringLiteral("cboSoughtQuantity"));
    auto *exact = window->findChild<QCheckBox *>(QStringLiteral("chkExact"));
    auto *lines = window->findChild<LineView *>(QStringLiteral("lines"));

    // The longest findings: a redox equation atoms alone do not decide, and
    // an unbalanced exchange with a wrong product; two of each change below
    // in turn, so that each round changes every line.
    const QString redox = QStringLiteral("KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O");
    const QString exchange = QStringLiteral("Al2(SO4)3 + BaCl2 = AlCl3 + BaSO4↑ + H2O");
    const auto equationTyped =
        bench::alternately(window, [&](bool flip) { typed->setText(flip ? exchange : redox); });
    typed->setText(redox);
    std::printf("%s: %lld lines\n", qPrintable(redox),
                static_cast<long long>(lines->lines().size()));
    for (int zoom : {100, 200}) {
        const QByteArray at = bench::zoomTo(*window, zoom);
        bench::report(("equation typed anew, checked, painted at " + at).constData(),
                      bench::measure(300, {}, equationTyped), 4.0);
    }

    // A task under Al + HCl: the volume of hydrogen from a mass of aluminium.
    const auto valueTyped = bench::alternately(window, [&](bool flip) {
        value->setText(flip ? QStringLiteral("2,7") : QStringLiteral("5,4"));
    });
    const auto equationChanged = bench::alternately(window, [&](bool flip) {
        typed->setText(flip ? QStringLiteral("Al + H2SO4") : QStringLiteral("Al + HCl"));
    });
    const auto exactSwitched =
        bench::alternately(window, [&](bool flip) { exact->setChecked(flip); });
    Zoom::instance().setPercent(100);
    QCoreApplication::processEvents();
    typed->setText(QStringLiteral("Al + HCl"));
    sought->setCurrentIndex(sought->findText(QStringLiteral("H₂")));
    soughtQuantity->setCurrentIndex(3);
    value->setText(QStringLiteral("5,4"));
    std::printf("Al + HCl, 5,4 g of Al, V(H2) sought: %lld lines\n",
                static_cast<long long>(lines->lines().size()));
    for (int zoom : {100, 200}) {
        const QByteArray at = bench::zoomTo(*window, zoom);
        bench::report(("value typed anew, task worked, painted at " + at).constData(),
                      bench::measure(300, {}, valueTyped), 4.0);
        bench::report(("  equation changed under the task, painted at " + at).constData(),
                      bench::measure(300, {}, equationChanged), 4.0);
        bench::report(("  exact masses switched, painted at " + at).constData(),
                      bench::measure(300, {}, exactSwitched), 4.0);
    }
    bench::printLoadAverage("after");
    return 0;
}
