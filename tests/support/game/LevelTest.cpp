/*
 * Turns a drawn board into the text of a level, plays that level on the real board and records
 * what a move takes from it. A Sketch converts to the text, Build supplies it as a resource and
 * builds the board, and Start lets play begin. The helpers read the live board, so they need one
 * built first.
 */
#include "support/game/LevelTest.h"

#include <gtest/gtest.h>

#include "core/ConstDefine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "match3/board/Grid.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/GoalMessage.h"

namespace Zorvik {
namespace {

// A listed sign goes through the table, any other single character gets the prefix, so 0 gives
// normal_0, and a longer word such as stone_2 stays as it is.
std::string CodeOf(std::string_view word) {
  static const StringMap<std::string> kShortForms = {{"-", "rowline"},    {"|", "columnline"}, {"B", "bomb"},
                                                     {"F", "butterfly"},  {"S", "same"},       {".", "middle_null"},
                                                     {"x", "middle_null"}};
  if (const auto form = kShortForms.find(word); form != kShortForms.end()) return form->second;
  return fmt::format("{}{}", word.size() == 1 ? "normal_" : "", word);
}

}  // namespace

Sketch::operator std::string() const {
  std::string map, middle;
  for (const std::string& row : rows) {
    for (const std::string_view word : SplitWords(row)) {
      // A hole still gets a code in the middle section, so both sections keep one entry for each
      // word: "0 . x" gives "1,1,0," here.
      map += word == "x" ? "0," : "1,";
      middle += CodeOf(word) + ",";
    }
    map += '\n';
    middle += '\n';
  }
  // The first row alone sets the column count, and at() throws when there are no rows.
  return fmt::format(
      "[config][row_count]{}[row_count][column_count]{}[column_count][color_count]{}[color_count]"
      "[moves_total]{}[moves_total][config]\n{}\n[screen][map]{}[map][middle]{}[middle]{}[screen]",
      rows.size(), SplitWords(rows.at(0)).size(), colors, moves, goals, map, middle, screen);
}

void LevelTest::Build(const std::string& levelText) {
  Drive::Driver& game = Game();
  Resources::Supply(fmt::format("Levels/MainMap/level_001_{:03}", levelNumber), levelText);
  Drive::Boards::Build(game, levelNumber, Match3Core::LevelLoader::Use::Look);
}

void LevelTest::Start(const std::string& levelText) {
  Build(levelText);
  Drive::Boards::BeginPlay();
}

std::vector<std::string> LevelTest::Rows() {
  const std::string picture = Drive::Boards::Picture();
  const auto rows = Split(picture, '\n');
  return {rows.begin(), rows.end()};
}

void LevelTest::Screenshot(std::string_view file) {
  Run(fmt::format("shot {}", file));
}

Sketch NineByNine(const std::map<GridPosition, char>& pieces) {
  constexpr int kSide = 9;
  constexpr int kColours = 5;
  Sketch sketch;
  // Counts down because a sketch lists the top row first, while row 0 is the bottom one.
  for (int row = kSide - 1; row >= 0; --row) {
    std::string line;
    for (int column = 0; column < kSide; ++column) {
      const auto piece = pieces.find({row, column});
      if (!line.empty()) line += ' ';
      // Neighbours differ by 1 along a row and by 2 along a column, modulo 5, so they never share
      // a colour. Row 8 starts at 16 % 5 = 1 and reads 1 2 3 4 0 1 2 3 4.
      line += piece != pieces.end() ? piece->second : static_cast<char>('0' + (column + 2 * row) % kColours);
    }
    sketch.rows.push_back(line);
  }
  return sketch;
}

std::optional<GridPosition> LevelTest::GridAt(const Vec3& position) {
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (glm::distance(grid->transform->Position(), position) < 0.01f) return grid->gridPosition;
  }
  return std::nullopt;
}

Taken LevelTest::Listen(const std::function<void()>& move, float seconds) {
  Taken taken;
  Subscription listening =
      Bus::Subscribe(Managers::Level(), ConstDefine::Event_CellBeCollect, [&](const GoalMessage& message) {
        if (message.goalType != GoalType::none) {
          taken.goals.insert(message.goalType);
          return;
        }
        if (message.cellType != CellType::normal) return;
        if (!taken.firstPlainAt) taken.firstPlainAt = Time::Now();
        const auto at = GridAt(message.position);
        if (!at) {
          ADD_FAILURE() << "a plain piece was taken off the board";
          return;
        }
        taken.plain.insert(*at);
        // Keeps the first time if the same place is reported twice.
        taken.plainAt.try_emplace(*at, Time::Now());
      });
  Managers::fallManager->SetFallable(false);
  move();
  Wait(seconds);
  // Listening ends before falling is allowed again, so what the settling board matches is not
  // counted.
  listening.Dispose();
  Managers::fallManager->SetFallable(true);
  WaitForRest();
  return taken;
}

}  // namespace Zorvik
