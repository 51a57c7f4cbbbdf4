#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name without its namespaces, for messages. A pointer type gives the name of what it points to.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
