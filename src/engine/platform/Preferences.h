#pragma once

#include <string>
#include <string_view>

/// Texts by key, kept in one file of the data folder. A change is stored at once, and throws when it cannot be.
namespace Engine::Preferences {

/// The empty text when there is none.
std::string Get(std::string_view key);
void Set(std::string_view key, std::string_view value);
void DeleteAll();

}  // namespace Engine::Preferences
