#pragma once

// Ends the process right after the given widget has first been painted, so a
// start-up can be timed from outside the process.
//
// Where the environment names a file descriptor in VIELNIS_PAINTED_FD, the
// moment the first paint has been handed to the screen (CLOCK_MONOTONIC, in
// nanoseconds) is written to it first: a person sees the window then, and
// what the process does to end is no part of its start-up.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#ifdef Q_OS_UNIX
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#endif

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget *watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the paint event has ended and its area been flushed.
            QTimer::singleShot(0, qApp, [] {
                tellPainted();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    static void tellPainted() {
#ifdef Q_OS_UNIX
        const char *fd = std::getenv("VIELNIS_PAINTED_FD");
        if (!fd)
            return;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const std::int64_t nanoseconds = std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
        [[maybe_unused]] const auto written =
            write(std::atoi(fd), &nanoseconds, sizeof nanoseconds);
#endif
    }

    bool m_seen = false;
};
