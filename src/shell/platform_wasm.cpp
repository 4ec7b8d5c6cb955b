// The handbook in a browser's page (Qt for WebAssembly): every window lives
// on one canvas, framed by Qt, and the page around it stands in for what a
// desktop has and a browser lacks.

#include "shell/platform.h"
#include "shell/platform_kinds.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <functional>
#include <string>
#include <utility>

namespace vielnis {

namespace {

// The page's script (web/vielnis-page.js) builds all that the page shows
// around the canvas; the handbook asks it through these few functions.
// Nothing is asked of a page without them.
template <typename... Arguments> void askPage(const char *function, Arguments &&...arguments) {
    const emscripten::val page = emscripten::val::global("vielnisPage");
    if (page.isUndefined() || page.isNull())
        return;
    page.call<void>(function, std::forward<Arguments>(arguments)...);
}

// What the page's buttons for minimised windows bring back, by the number
// the button carries.
QHash<int, std::function<void()>> &restorers() {
    static QHash<int, std::function<void()>> byNumber;
    return byNumber;
}

// The button that stands for a minimised window, by the window.
QHash<const QWidget *, int> &dockedWindows() {
    static QHash<const QWidget *, int> byWindow;
    return byWindow;
}

void removeDockButton(const QWidget *window) {
    const int number = dockedWindows().take(window);
    if (number == 0)
        return;
    restorers().remove(number);
    askPage("removeMinimised", number);
}

// Called by the page when a minimised window's button is clicked.
void restoreDocked(int number) {
    const std::function<void()> restore = restorers().value(number);
    if (restore)
        restore();
}

EMSCRIPTEN_BINDINGS(vielnis_page) {
    emscripten::function("vielnisRestore", &restoreDocked);
}

class BrowserPlatform final : public Platform {
public:
    std::optional<QMargins> frameBeforeShow(QWidget &window) const override {
        // Qt draws the frames on the page itself: known as soon as the
        // window has its native window.
        window.winId();
        if (const QWindow *native = window.windowHandle())
            return native->frameMargins();
        return std::nullopt;
    }

    void show(QWidget &window) const override {
        removeDockButton(&window);
        // Qt 6.4 in the browser makes every window that is shown with show()
        // fill the page without a frame; made visible, it keeps its own size
        // and gets a frame with its caption.
        window.setVisible(true);
    }

    void minimise(QWidget &window, std::function<void()> restore) const override {
        // The browser has no minimised state: the window is hidden and a
        // button with its caption at the foot of the page brings it back.
        static int lastNumber = 0;
        removeDockButton(&window);
        const int number = ++lastNumber;
        restorers().insert(number, std::move(restore));
        dockedWindows().insert(&window, number);
        // A window unloaded while it waits at the foot of the page takes its
        // button with it.
        if (!window.property("vielnisDockWatched").toBool()) {
            window.setProperty("vielnisDockWatched", true);
            QObject::connect(&window, &QObject::destroyed,
                             [widget = &window] { removeDockButton(widget); });
        }
        window.hide();
        askPage("addMinimised", number, window.windowTitle().toStdString());
    }

    // Qt for WebAssembly 6.4 shows no bitmap cursor (the arrow, and a
    // warning at every one); the browser's own hands it does.
    bool showsDrawnCursors() const override { return false; }

    bool startsAtTheEntryLeft() const override { return true; }

    // The page is the screen, and the pupil changes its size at will: split
    // screen, the browser's zoom, a small window.
    bool fitsWindowsToScreen() const override { return true; }

    void keepRoomFor(const QSize &outer) const override {
        // The canvas is the screen: at least this large, the page scrolls
        // where the browser's window is smaller (Qt follows the canvas's size).
        askPage("keepRoom", outer.width(), outer.height());
    }

    void tellBriefly(QWidget &, const QString &text) const override {
        askPage("note", text.toStdString());
    }

    void ended() const override {
        // The page shows that the handbook has ended and how to open it
        // again; its bar of minimised windows goes with the canvas.
        restorers().clear();
        dockedWindows().clear();
        askPage("showExitPage");
    }
};

} // namespace

const Platform &browserPlatform() {
    static const BrowserPlatform platform;
    return platform;
}

} // namespace vielnis
