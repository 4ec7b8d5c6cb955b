#include "app/command_line.h"
#include "app/page_address.h"
#include "app/windows.h"
#include "shell/design_fonts.h"
#include "shell/window_set.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>
#ifdef Q_OS_WASM
#include "shell/handbook_window.h"

#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <emscripten/val.h>
#endif

#ifndef Q_OS_WASM
namespace {

int run(int argc, char *argv[]) {
    vielnis::setUpIdentity();

    vielnis::StartRequest request;
    if (argc > 1 && !vielnis::kAnswersInMessageBox) {
        // The command line is read before any window opens, and without a
        // display, so that --help works anywhere.
        QCoreApplication reader(argc, argv);
        vielnis::setUpLanguage();
        const vielnis::CommandLine line = vielnis::parseCommandLine(QCoreApplication::arguments());
        if (!line.starts()) {
            QTextStream out(stdout);
            QTextStream err(stderr);
            return vielnis::answerCommandLine(line, out, err);
        }
        request = line.start;
    }

    QApplication app(argc, argv);
    vielnis::setUpApplication();
    if (argc > 1 && vielnis::kAnswersInMessageBox) {
        const vielnis::CommandLine line = vielnis::parseCommandLine(QCoreApplication::arguments());
        if (!line.starts()) {
            QString answer;
            QTextStream out(&answer);
            const int status = vielnis::answerCommandLine(line, out, out);
            vielnis::showCommandLineAnswer(answer, !line.error.none());
            return status;
        }
        request = line.start;
    }

    vielnis::WindowSet windows;
    vielnis::registerWindows(windows);
    vielnis::startHandbook(windows, request);
    return app.exec();
}

} // namespace
#endif

#ifdef Q_OS_WASM
// In the browser the page's address stands for the command line, and the
// program keeps running after main has returned to the page: the event loop
// is the browser's, and exec() hands over to it without unwinding.
int main(int argc, char *argv[]) {
    vielnis::setUpIdentity();
    QApplication app(argc, argv);
    vielnis::setUpApplication();
    const auto search = emscripten::val::global("location")["search"].as<std::string>();
    const vielnis::PageRequest request = vielnis::readPageAddress(QString::fromStdString(search));
    static vielnis::WindowSet windows;
    vielnis::registerWindows(windows);
    vielnis::startHandbook(windows, request.start);
    if (!request.problem.isEmpty()) {
        // Not exec(): a page cannot wait inside a nested event loop. Not
        // modal either: Qt 6.4 in the browser hands the activation back and
        // forth without end between a modal box and the window it blocks.
        auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                    request.problem, QMessageBox::Ok);
        box->setTextFormat(Qt::PlainText); // the address is anyone's text
        box->setObjectName(QStringLiteral("pageAddressAnswer"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        QWidget *start = windows.window(vielnis::WindowId::Form1);
        const auto showInFront = [box] {
            box->show();
            box->raise();
            box->activateWindow();
        };
        if (!start) {
            showInFront();
        } else {
            // The start window is activated later, from the page's event
            // loop, and a box shown before that stays behind it: the box
            // comes once the start window has the keys, and gives them back
            // when it is closed.
            auto *waiting = new QObject(box);
            QObject::connect(
                qApp, &QGuiApplication::focusWindowChanged, waiting,
                [start = QPointer<QWidget>(start), waiting, showInFront](QWindow *now) {
                    if (!start || now != start->windowHandle())
                        return;
                    waiting->deleteLater();
                    showInFront();
                });
            QObject::connect(box, &QDialog::finished, start, [start] { start->activateWindow(); });
        }
    }
    return app.exec();
}
#else
int main(int argc, char *argv[]) {
    vielnis::startFontSetUp();
    return run(argc, argv);
}
#endif
