#pragma once

// Small helpers shared by the benchmarks: repeat an action, report the median
// and the spread in milliseconds.

#include "load_average.h"

#include "app/windows.h"
#include "shell/handbook_window.h"
#include "shell/window_set.h"
#include "shell/zoom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace vielnis::bench {

struct Figures {
    double median = 0;
    double low = 0;
    double high = 0;
};

// Runs prepare (not timed) and then action (timed) the given number of times.
inline Figures measure(int rounds, const std::function<void()> &prepare,
                       const std::function<void()> &action) {
    std::vector<double> times;
    times.reserve(std::size_t(rounds));
    for (int i = 0; i < rounds; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        action();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

inline void report(const char *what, const Figures &figures, double targetMs) {
    std::printf("%-52s median %8.3f ms  (min %.3f, max %.3f)  target < %.1f ms  %s\n", what,
                figures.median, figures.low, figures.high, targetMs,
                figures.median < targetMs ? "met" : "MISSED");
}

// The process's resident memory in kilobytes, as the kernel counts it.
inline long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Benchmarks run offscreen unless a platform is chosen; call before the
// application object is made.
inline void offscreenUnlessChosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The application and the handbook's window set, as a benchmark needs them:
// offscreen unless a platform is chosen, ending observed instead of quitting;
// the window given shown first, if any (the table window, which the
// calculator and the reaction helper are opened from).
class Handbook {
public:
    Handbook(int &argc, char **argv, std::optional<WindowId> first = std::nullopt)
        : m_platform((offscreenUnlessChosen(), true)), m_application(argc, argv), windows([] {}) {
        setUpApplication();
        registerWindows(windows);
        if (first)
            windows.show(*first);
    }

private:
    bool m_platform;
    QApplication m_application;

public:
    WindowSet windows;
};

// Opening a window: created in its designed state, shown and painted in full,
// as its first expose asks for. The window is unloaded before each round.
inline Figures openingTime(WindowSet &windows, WindowId id, int rounds) {
    return measure(
        rounds,
        [&] {
            windows.unload(id);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [&] {
            windows.show(id);
            windows.window(id)->grab();
        });
}

// What a key press leaves for the event loop, done as the loop does it: the
// repaint it asked for (what changed, painted in one pass and put on the
// screen), then whatever else it left.
inline void paintPending(QWidget *window) {
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
}

// An action for measure(): a change made one way, then the other, in turn
// (so that each round changes what the window shows), and painted as
// paintPending() paints it.
inline std::function<void()> alternately(QWidget *window, std::function<void(bool)> change) {
    return [window, change = std::move(change), flip = false]() mutable {
        change(flip = !flip);
        paintPending(window);
    };
}

// Sets the zoom and lets the window follow it; returns the zoom it took, as
// "200 %", for the report (a screen too small for a step keeps a smaller one).
inline QByteArray zoomTo(const HandbookWindow &window, int percent) {
    Zoom::instance().setPercent(percent);
    QCoreApplication::processEvents();
    return QByteArray::number(window.zoomPercent()) + " %";
}

// Printing to a PDF file at the printer's high resolution, from making the
// printer to the file written, as "print to file" in the print dialog does.
inline Figures printingTime(int rounds, const std::function<void(QPrinter &)> &print) {
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("table.pdf"));
    return measure(rounds, {}, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        print(printer);
    });
}

} // namespace vielnis::bench
