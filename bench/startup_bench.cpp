// Start-up to the first painted start window, timed from outside the
// process against a bare Qt Widgets window with one button, in the same
// run; then opening each section from the start window, in process.

#include "bench_util.h"

#include "app/windows.h"
#include "shell/handbook_window.h"
#include "shell/window_set.h"

#include <QApplication>
#include <QDir>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vielnis;

namespace {

struct Run {
    double paintedMilliseconds = 0; // until the first paint was handed to the screen
    double endedMilliseconds = 0;   // until the process had ended
    long residentKilobytes = 0;     // peak resident memory of the process
};

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Starts the program, reads the moment it tells of its first paint, waits for
// it to end, and reads its peak resident memory from outside.
Run runOnce(const QString &program) {
    const QByteArray path = program.toLocal8Bit();
    int painted[2];
    if (pipe(painted) != 0)
        qFatal("no pipe");
    const QByteArray paintedFd = QByteArray::number(painted[1]);
    const std::int64_t started = monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        close(painted[0]);
        setenv("VIELNIS_PAINTED_FD", paintedFd.constData(), 1);
        execl(path.constData(), path.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(painted[1]);
    std::int64_t paintedAt = 0;
    const bool told = read(painted[0], &paintedAt, sizeof paintedAt) == sizeof paintedAt;
    close(painted[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::int64_t ended = monotonicNanoseconds();
    if (!told)
        qFatal("%s did not tell of its first paint", path.constData());
    return {double(paintedAt - started) / 1e6, double(ended - started) / 1e6, usage.ru_maxrss};
}

// Drops the program's file from the page cache, so that it is read from disk
// as after a restart. Pages the linker has just written may stay cached in
// larger blocks, and a process maps a whole cached block where it touches
// one page of it: its resident memory would then depend on how the program
// was last written, not on what it reads.
void readFromDisk(const QString &program) {
    const int file = open(program.toLocal8Bit().constData(), O_RDONLY);
    if (file < 0)
        return;
    fdatasync(file);
    posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    close(file);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    bench::offscreenUnlessChosen();
    QApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const QString bare = QDir(dir).filePath(QStringLiteral("bare_window"));
    const QString handbook = QDir(dir).filePath(QStringLiteral("handbook_start"));

    // Alternate the two so both see the same machine.
    constexpr int rounds = 21;
    std::vector<double> bareTimes, handbookTimes, bareEnds, handbookEnds, bareMemory,
        handbookMemory;
    readFromDisk(bare);
    readFromDisk(handbook);
    // On Linux the handbook's launcher loads the program from this library.
    readFromDisk(QDir(dir).filePath(QStringLiteral("libhandbook_start_program.so")));
    runOnce(bare);
    runOnce(handbook);
    for (int i = 0; i < rounds; ++i) {
        const Run bareRun = runOnce(bare);
        const Run handbookRun = runOnce(handbook);
        bareTimes.push_back(bareRun.paintedMilliseconds);
        handbookTimes.push_back(handbookRun.paintedMilliseconds);
        bareEnds.push_back(bareRun.endedMilliseconds);
        handbookEnds.push_back(handbookRun.endedMilliseconds);
        bareMemory.push_back(double(bareRun.residentKilobytes));
        handbookMemory.push_back(double(handbookRun.residentKilobytes));
    }
    const double bareTime = median(bareTimes), handbookTime = median(handbookTimes);
    const double bareEnd = median(bareEnds), handbookEnd = median(handbookEnds);
    const double bareRss = median(bareMemory), handbookRss = median(handbookMemory);
    std::printf("bare Qt window, start to first paint          median %8.2f ms, %6.0f kB"
                " (ended after %.2f ms)\n",
                bareTime, bareRss, bareEnd);
    std::printf("handbook start window, start to first paint   median %8.2f ms, %6.0f kB"
                " (ended after %.2f ms)\n",
                handbookTime, handbookRss, handbookEnd);
    std::printf("time ratio %.2f (target at most 1.1), memory ratio %.2f (target at most 1.15);"
                " to the process's end %.2f\n",
                handbookTime / bareTime, handbookRss / bareRss, handbookEnd / bareEnd);

    setUpApplication();
    WindowSet windows([] {});
    registerWindows(windows);
    for (int n = 2; n <= kWindowCount; ++n) {
        const auto id = WindowId(n);
        const auto figures = bench::openingTime(windows, id, 15);
        const QByteArray what =
            QStringLiteral("open Form%1 (created, shown, painted)").arg(n).toLatin1();
        bench::report(what.constData(), figures, 40);
    }
    return 0;
}
