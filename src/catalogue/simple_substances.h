#pragma once

#include "catalogue/element_record.h"

#include <string>

namespace vielnis::catalogue {

// The formula of the element's simple substance as school books write it,
// in plain ASCII digits: "O2", "S8", "P4", "Fe", "He".
std::string simpleSubstanceFormula(const ElementRecord &element);

} // namespace vielnis::catalogue
