#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Pack {

using Values = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{key}` that has a value; other braces stay.
std::string Substitute(std::string_view text, const Values& values);

}  // namespace Pack
