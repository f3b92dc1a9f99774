#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name as written in the source, without its namespaces and enclosing classes.
std::string TypeName(const std::type_info& type);

} // namespace engine
