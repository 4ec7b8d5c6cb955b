#include "catalogue/simple_substances.h"

#include <string_view>

namespace vielnis::catalogue {

namespace {

struct Molecule {
    std::string_view symbol;
    int atoms;
};

// The elements whose simple substance is made of molecules of more than one
// atom, in the form stable at room temperature: the diatomic gases and
// halogens, white phosphorus P4 and rhombic sulfur S8 (N. N. Greenwood,
// A. Earnshaw, Chemistry of the Elements, 2nd ed., 1997, chapters 11, 14, 15
// and 17). Astatine is written At2 as the details panel writes it, with the
// other halogens. Every other element's simple substance is written by its
// symbol alone: the metals, the noble gases, carbon, silicon, boron.
constexpr Molecule kMolecules[] = {
    {"H", 2}, {"N", 2},  {"O", 2},  {"F", 2}, {"P", 4},
    {"S", 8}, {"Cl", 2}, {"Br", 2}, {"I", 2}, {"At", 2},
};

} // namespace

std::string simpleSubstanceFormula(const ElementRecord &element) {
    std::string formula(element.symbol);
    for (const Molecule &molecule : kMolecules)
        if (molecule.symbol == element.symbol)
            formula += std::to_string(molecule.atoms);
    return formula;
}

} // namespace vielnis::catalogue
