#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Error.h"

// What every fuzz target shares. A target hands the input to the entry that the game uses; an `Error` is the
// refusal that bad input must get, and anything else that escapes is a fault for libFuzzer to report.
namespace Zorvik::Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Runs `read`, taking a refusal as an answer.
template <class Read>
void Refusable(Read&& read) {
  try {
    read();
  } catch (const Engine::Error&) {
  }
}

/// Silences the log, whose every line would slow the fuzzer down.
void Quiet();
/// Supplies the game's tables, from the content folder, as the resources "Json/<name>".
void SupplyTables();
/// The first line, and the rest of the text after it.
std::pair<std::string_view, std::string_view> SplitFirstLine(std::string_view text);

}  // namespace Zorvik::Fuzz
