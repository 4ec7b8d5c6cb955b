#pragma once

#include "shell/window_id.h"

#include <QString>

namespace vielnis {

class WindowSet;

// How the formula handed to the calculator stands in its field.
enum class FormulaStart {
    Typed,   // as if the pupil had typed it (the command line, a solubility cell)
    Offered, // a suggestion, selected, so that typing replaces it
};

// The calculator as the windows that open it see it. Window families do not
// know each other: a window hands the calculator a formula through this, by
// window id, and the calculator's back button returns to it.
class FormulaReceiver {
public:
    virtual ~FormulaReceiver() = default;
    // Where back leads, and the formula to start from (empty: none).
    virtual void openOn(WindowId opener, const QString &formula, FormulaStart start) = 0;
};

// Shows the calculator on the formula and hides the opener, which is kept as
// the pupil left it.
void openCalculator(WindowSet &windows, WindowId opener, const QString &formula,
                    FormulaStart start);

} // namespace vielnis
