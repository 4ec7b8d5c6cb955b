// The zoom: a step on the table window with an element shown, laid out again
// and painted in full; opening each window at 200 %; and resident memory
// after a thousand steps against the memory at the same zoom in an early
// round of steps.
//
// Offscreen unless QT_QPA_PLATFORM says otherwise, on a screen large enough
// for every window at every step (the offscreen platform's own screen is
// 800 x 600, too small for any zoom of most windows).

#include "bench_util.h"

#include "shell/design_button.h"
#include "shell/zoom.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <vector>

using namespace vielnis;

namespace {

// The steps up and down again, as a teacher tries them: 100 -> 300 -> 100.
int stepAfter(int percent, bool &rising) {
    if (percent == kZoomSteps.back())
        rising = false;
    else if (percent == kZoomSteps.front())
        rising = true;
    return rising ? nextZoomStep(percent) : previousZoomStep(percent);
}

} // namespace

int main(int argc, char *argv[]) {
    QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = scratch.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 3840,
                "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
            return 1;
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    bench::Handbook handbook(argc, argv);
    WindowSet &windows = handbook.windows;
    Zoom &zoom = Zoom::instance();

    windows.show(WindowId::Form1);
    windows.show(WindowId::Form2);
    HandbookWindow *table = windows.window(WindowId::Form2);
    if (auto *iron = table->findChild<DesignButton *>(QStringLiteral("cmdFe")))
        iron->click();
    table->grab();

    int percent = zoom.percent();
    bool rising = true;
    const bench::Figures step = bench::measure(120, {}, [&] {
        percent = stepAfter(percent, rising);
        zoom.setPercent(percent);
        table->grab();
    });
    bench::report("zoom step, table window with iron, relaid and painted", step, 50);

    zoom.setPercent(200);
    for (WindowId id :
         {WindowId::Form1, WindowId::Form2, WindowId::Form3, WindowId::Form4, WindowId::Form5,
          WindowId::Form6, WindowId::Form7, WindowId::Form8, WindowId::Form9, WindowId::Form10,
          WindowId::Form11, WindowId::Form12, WindowId::Calculator}) {
        const QByteArray what = "opening Form" + QByteArray::number(int(id)) + " at 200 %";
        bench::report(what.constData(), bench::openingTime(windows, id, 21), 60);
    }

    // Memory: a thousand steps on the table window, each painted. A window at
    // 300 % holds nine times the pixels of one at 100 %, so memory is only
    // compared at the same place in the round (100 -> 300 -> 100 %). The
    // first round makes every picture once; each step of the second round is
    // the mark for the same step of every later round. A single step can lie
    // a few megabytes off its mark (where the allocator happens to find room
    // for the window's pixels), so the target is read on the last round: the
    // mean growth over its steps.
    windows.show(WindowId::Form2);
    table = windows.window(WindowId::Form2);
    zoom.setPercent(100);
    percent = 100;
    rising = true;
    const int steps = qEnvironmentVariableIsSet("VIELNIS_STEPS")
                          ? qEnvironmentVariableIntValue("VIELNIS_STEPS")
                          : 1000;
    const int round = 2 * (int(kZoomSteps.size()) - 1);
    std::vector<long> marks(std::size_t(round), 0);
    long largestGrowth = 0;
    int largestAt = 0;
    long lastGrowth = 0;
    std::vector<long> lastRound; // the growth of the last steps, one round of them
    for (int step = 1; step <= std::max(steps, 2 * round); ++step) {
        percent = stepAfter(percent, rising);
        zoom.setPercent(percent);
        table->grab();
        QCoreApplication::processEvents();
        const long resident = bench::residentKilobytes();
        if (step <= round)
            continue;
        long &mark = marks[std::size_t((step - 1) % round)];
        if (step <= 2 * round) {
            mark = resident;
            continue;
        }
        lastGrowth = resident - mark;
        lastRound.push_back(lastGrowth);
        if (int(lastRound.size()) > round)
            lastRound.erase(lastRound.begin());
        if (lastGrowth > largestGrowth) {
            largestGrowth = lastGrowth;
            largestAt = step;
        }
    }
    std::printf("resident memory over the second round of steps (100 to 300 %% and back): "
                "%ld to %ld kB\n",
                *std::min_element(marks.begin(), marks.end()),
                *std::max_element(marks.begin(), marks.end()));
    const long roundGrowth = std::accumulate(lastRound.begin(), lastRound.end(), 0L) /
                             std::max(1L, long(lastRound.size()));
    std::printf("after %d steps: %+ld kB over the second round, step for step, on average over "
                "the last round (target within 2048 kB)  %s\n",
                steps, roundGrowth, std::labs(roundGrowth) <= 2048 ? "met" : "MISSED");
    std::printf("  the last step (%d %%) %+ld kB; the most at any one step %+ld kB (step %d)\n",
                percent, lastGrowth, largestGrowth, largestAt);
    return 0;
}
