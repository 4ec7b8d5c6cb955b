#include "shell/formula_opening.h"

#include "shell/handbook_window.h"
#include "shell/window_set.h"

namespace vielnis {

void openCalculator(WindowSet &windows, WindowId opener, const QString &formula,
                    FormulaStart start) {
    windows.show(WindowId::Calculator);
    if (auto *receiver = dynamic_cast<FormulaReceiver *>(windows.window(WindowId::Calculator)))
        receiver->openOn(opener, formula, start);
    if (opener != WindowId::Calculator)
        windows.hide(opener);
}

} // namespace vielnis
