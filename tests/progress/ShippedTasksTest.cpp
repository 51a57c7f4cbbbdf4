/*
 * Makes sure that the tasks the game ships can be finished by things a player does. Plays maps
 * each target to an action that moves it by a given count, through recorders, topics or item
 * costs. One test checks that the shipped rows have such an action; the other runs once per
 * target, draws the most demanding row, plays it and claims the reward. A new target in the
 * shipped table needs an entry in Plays, which also gives it its own test.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "core/config/ProgressRecords.h"
#include "economy/items/ItemManager.h"
#include "engine/json/Json.h"
#include "match3/rules/goals/GoalMessage.h"
#include "progress/ProgressTest.h"

namespace Zorvik {
namespace {

using R = RecorderType;
using T = TaskTarget;
using Match3Core::CellType;
using Match3Core::ColorType;

// How a player moves each target: through the calls and topics that the story, the shop and the board make.
using Play = std::function<void(int count)>;

void Times(int count, const std::function<void()>& step) {
  for (int i = 0; i < count; ++i) step();
}

// Captures the type by value, because the returned action is kept in Plays long after this call.
// Each unit is recorded separately, as the game does when things happen one after another.
Play Recording(R type) {
  return [type](int count) { Times(count, [type] { RecorderManager::Instance().Record(type, 1, false); }); };
}

// The recorders go first, since they count the moves left over; the topic then credits the tasks
// with what the level has gathered.
void WinLevel() {
  RecorderManager::Instance().LevelVictoryHandle(0);
  Bus::Publish(ConstDefine::Event_LevelVictory, 0);
}

// Goes through the board's topic and not straight to a recorder, so the step from a collected
// piece to its colour is tested too. The level must be won, or the pieces would stay in the
// buffer.
Play Collecting(ColorType color) {
  return [color](int count) {
    Times(count,
          [color] { Bus::Publish(ConstDefine::Event_CellBeCollect, {.cellType = CellType::normal, .color = color}); });
    WinLevel();
  };
}

Play Making(R type) {
  return [type](int count) {
    Recording(type)(count);
    WinLevel();
  };
}

// Adds the amount first so that the cost can be met; it is the spending that moves the target.
void Spend(Item item, int count) {
  ItemManager& items = ItemManager::Instance();
  items.AddItemCount(item, count, ItemChangeReason::None);
  items.CheckAndCost(
      item, count, [](bool) {}, ItemChangeReason::UseProp);
}

// Building the map only creates the actions and runs none, so the targets can be listed before a
// game exists. For CollectMoves, a need of n is played as n wins, which is enough as long as a win
// leaves at least one move.
const std::map<T, Play>& Plays() {
  static const std::map<T, Play> plays{
      {T::ReadChapter, Recording(R::Complete_chapter)},
      {T::ReadNewChapter, Recording(R::Read_new_chapter)},
      {T::ChooseChoices, Recording(R::Choose_choices)},
      {T::ChoosePremiumChoices, Recording(R::Choose_premium_choices)},
      {T::ChoosePremiumOutfits, Recording(R::Choose_premium_outfits)},
      {T::ChoosePremiumHairstyles, Recording(R::Choose_premium_hairstyles)},
      {T::UseGems, [](int count) { Spend(Item::Diamond, count); }},
      {T::UseTickets, [](int count) { Spend(Item::Ticket, count); }},
      {T::CollectColor0, Collecting(ColorType::color0)},
      {T::CollectColor1, Collecting(ColorType::color1)},
      {T::CollectColor2, Collecting(ColorType::color2)},
      {T::CollectColor3, Collecting(ColorType::color3)},
      {T::CollectColor4, Collecting(ColorType::color4)},
      {T::MakeFireworks, Making(R::Make_line)},
      {T::MakeRockets, Making(R::Make_butterfly)},
      {T::MakeBombs, Making(R::Make_bomb)},
      {T::MakeRainbows, Making(R::Make_same)},
      // Each won level counts the moves left over.
      {T::CollectMoves, [](int count) { Times(count, WinLevel); }},
  };
  return plays;
}

bool OnTheBoard(TaskGenre genre) {
  return genre == TaskGenre::Elimate;
}

// A name that is not a known target becomes None, which has no entry in Plays, so a misspelt row
// fails the first test.
T TargetOf(const TaskData& row) {
  return ParseEnum<T>(row.target).value_or(T::None);
}

// Must be called before OpenTasks, which puts the test's own table under the same name.
std::vector<TaskData> ShippedRows() {
  return Engine::Json::Read<std::vector<TaskData>>(Engine::Resources::ReadText("Json/task").value(), "task");
}

// Together with the draw made on opening, this gives up to eleven draws. If the target still has
// not come up, TaskOf throws and the test fails.
constexpr int kDaysToDrawIt = 10;

bool IsDrawn(T target) {
  for (const auto& [key, handler] : DailyTaskManager::Instance().DailyTaskDict()) {
    if (handler->Data() && handler->Data()->TargetType() == target) return true;
  }
  return false;
}

class ShippedTasksTest : public ProgressTest, public ::testing::WithParamInterface<T> {};

// A row with a count of 0 is refused as well, since there would be nothing to play for.
TEST_F(ProgressTest, EveryShippedTaskCountsSomethingThatAPlayerDoes) {
  for (const TaskData& row : ShippedRows()) {
    EXPECT_TRUE(Plays().contains(TargetOf(row))) << row.id << " counts " << row.target;
    EXPECT_GT(row.count, 0) << row.id;
  }
}

TEST_P(ShippedTasksTest, CanBeFinishedByPlaying) {
  std::vector<TaskData> rows = ShippedRows();
  std::erase_if(rows, [](const TaskData& row) { return TargetOf(row) != GetParam(); });
  // Has to come before the search for the largest count, whose result could not be read if there
  // were no rows.
  if (rows.empty()) GTEST_SKIP() << fmt::format("no shipped row counts {}", GetParam());
  // The row that asks the most stands for the others.
  const TaskData row = *std::ranges::max_element(rows, {}, &TaskData::count);
  SCOPED_TRACE(row.id);
  // With one row in the table, the day holds this task or none, so no other task can take its
  // place.
  OpenTasks(Engine::Json::Write(std::vector{row}));
  // The third task of a day is a pay or a puzzle one, at random.
  for (int day = 0; day < kDaysToDrawIt && !IsDrawn(GetParam()); ++day) {
    Run("skip-clock 86400\nwait 1.1");
  }
  // Pieces count while a level is being played, so puzzle targets need a board first; the others
  // are played from the hall.
  if (OnTheBoard(row.genre)) Run("board 1");
  Plays().at(GetParam())(row.count);
  const DailyTask& task = TaskOf(GetParam());
  EXPECT_TRUE(task.HasCompeleted);
  // At least, not exactly: one action can bring more than one, as a win with several moves left
  // does.
  EXPECT_GE(task.AlreadyCount, row.count);
  EXPECT_TRUE(Tasks().GetTaskItemReward(row.id));
}

std::vector<T> PlayedTargets() {
  std::vector<T> targets;
  for (const auto& [target, play] : Plays()) targets.push_back(target);
  return targets;
}

// The target's name becomes the test's name, so a failure tells at once which target cannot be
// finished.
INSTANTIATE_TEST_SUITE_P(Targets, ShippedTasksTest, ::testing::ValuesIn(PlayedTargets()),
                         [](const auto& info) { return fmt::format("{}", info.param); });

}  // namespace
}  // namespace Zorvik
