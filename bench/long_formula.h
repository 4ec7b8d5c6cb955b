#pragma once

// The benchmarks' longest formula, shared by the library's and the window's.

#include "chemistry/formula.h"

#include <iterator>
#include <string>

namespace vielnis::bench {

// Salts and a sugar one after another, a hydrate's water at the end: many
// elements, brackets two deep, and every count kind; filled up with
// hydrogen to exactly chemistry::kMaxFormulaLength characters.
inline std::string longFormula() {
    const char *const pieces[] = {"K4[Fe(CN)6]", "Ca3(PO4)2", "(NH4)2SO4", "Al2(SO4)3",
                                  "CuCl2",       "MgBr2",     "NaHCO3",    "C6H12O6",
                                  "Ba(NO3)2",    "ZnI2",      "KMnO4",     "Cr2O3"};
    const std::string water = "·12H2O"; // the dot is one character, two bytes
    std::string formula;
    for (int i = 0; int(formula.size()) + 11 + int(water.size()) - 1 < chemistry::kMaxFormulaLength;
         ++i)
        formula += pieces[i % std::size(pieces)];
    while (int(formula.size()) + int(water.size()) - 1 < chemistry::kMaxFormulaLength)
        formula += 'H';
    return formula + water;
}

} // namespace vielnis::bench
