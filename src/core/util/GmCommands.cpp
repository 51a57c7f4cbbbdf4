/*
 * Runs text commands for testers. `HandleGmCommond` drops the '#', splits the rest at '_' and
 * hands the parts to `Run`, which chooses the action by the first part. Bad input throws an
 * `Error` in `Numbers` or `Jump`, and the handler at the top logs it with the command, so it does
 * not reach the caller.
 */
#include <array>
#include <span>

#include "core/util/GameUtils.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik::GameUtils {
namespace {

using Parts = std::span<const std::string_view>;

constexpr int kWindfall = 999;

/// The first three parts as numbers; those left out are 0.
std::array<int, 3> Numbers(Parts parts, std::size_t required) {
  // `required` tells a forgotten number from an optional one. For "#addItem_1013_50" the result is
  // {1013, 50, 0}. Parts after the third are ignored.
  if (parts.size() < required) throw Error("a number is missing");
  std::array<int, 3> numbers{};
  for (std::size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) {
    const auto number = ParseNumber<int>(Trim(parts[i]));
    if (!number) throw Error("\"{}\" is not a number", parts[i]);
    numbers[i] = *number;
  }
  return numbers;
}

void Grant(int itemId, int amount) {
  ItemManager::Instance().AddItemCount(itemId, amount, ItemChangeReason::None, false, true);
}

void Jump(Parts place, const std::function<void(std::string_view)>& announce) {
  // Parsed before the announcement, so a mistyped place is not announced. The listener does hear
  // "jump" even if no book turns out to be open.
  const auto [chapter, paragraph, node] = Numbers(place, 1);
  if (announce) announce("jump");
  StoryBook* book = StoryManager::Instance().currentSelectBook;
  if (!book) throw Error("no book is open");
  book->Play(chapter, paragraph, node);
}

void Run(Parts parts, const std::function<void(std::string_view)>& action) {
  const std::string_view name = parts.front();
  const Parts arguments = parts.subspan(1);
  if (name == "jump") {
    Jump(arguments, nullptr);
  } else if (name == "666") {
    for (const Item item : {Item::Diamond, Item::Ticket}) Grant(ToInt(item), kWindfall);
  } else if (name == "addItem") {
    const auto numbers = Numbers(arguments, 2);
    Grant(numbers[0], numbers[1]);
  } else if (name == "setItem") {
    const auto numbers = Numbers(arguments, 2);
    ItemManager::Instance().SetItemCount(numbers[0], numbers[1]);
  } else if (name == "gift") {
    Numbers(arguments, 1);
  } else {
    // With no known name, the first part is taken as a number too: "#3_20" plays chapter 3,
    // paragraph 20, node 0. A misspelt command also ends here and fails as not a number.
    Jump(parts, action);
  }
}

}  // namespace

void HandleGmCommond(std::string_view command, const std::function<void(std::string_view)>& action) {
  if (!command.starts_with('#')) return;
  try {
    Run(Split(command.substr(1), '_'), action);
  } catch (const Error& error) {
    Log::Error("debug command {}: {}", command, error.what());
  }
}

}  // namespace Zorvik::GameUtils
