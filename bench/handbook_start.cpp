// The handbook's own start-up, as main() does it (on Linux a library run by
// the same launcher), ending once the start window has first been painted.

#include "first_paint.h"

#include "app/windows.h"
#include "shell/design_fonts.h"
#include "shell/handbook_window.h"
#include "shell/window_set.h"

#include <QApplication>

namespace {

int run(int argc, char *argv[]) {
    QApplication app(argc, argv);
    vielnis::setUpApplication();
    vielnis::WindowSet windows;
    vielnis::registerWindows(windows);
    windows.show(vielnis::WindowId::Form1);
    QuitAfterFirstPaint quit(windows.window(vielnis::WindowId::Form1)->client());
    return app.exec();
}

} // namespace

#ifdef VIELNIS_LAUNCHED
// Run by the launcher (src/launcher.cpp), which has begun the font set-up.
extern "C" Q_DECL_EXPORT int vielnisRun(int argc, char *argv[], void (*awaitFontSetUp)()) {
    vielnis::awaitFontSetUpWith(awaitFontSetUp);
    return run(argc, argv);
}
#else
int main(int argc, char *argv[]) {
    vielnis::startFontSetUp();
    return run(argc, argv);
}
#endif
