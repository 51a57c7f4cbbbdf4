/*
 * Looks up the points for scored events and appends a text report of each turn to a file. An open
 * manager loads its scheme on construction and then waits for the event that ends a fall. Between
 * two such events AddScore fills the running total, the turn total and the turn's list of reasons;
 * EndTurn writes them out and empties the two that belong to the turn. A closed manager loads
 * nothing and subscribes to nothing.
 */
#include "match3/rules/goals/ScoreManager.h"

#include <algorithm>

#include "core/ConstDefine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr std::string_view kScheme = "Schemes/Score";
constexpr std::string_view kReportFile = "Score.txt";
constexpr int kReasonsPerLine = 5;

}  // namespace

ScoreManager::ScoreManager() : ScoreManager(EliminateManager::IsDebugScorePackage) {}

ScoreManager::ScoreManager(bool isOpen) : isOpen_(isOpen) {
  if (!isOpen) return;
  LoadConfig();
  // Subscribed after the load, so a scheme that throws leaves no handler behind that refers to
  // this object.
  Bus::Subscribe(Managers::Level(), ConstDefine::Event_OnAllFallDownComplete, [this] { EndTurn(); });
}

void ScoreManager::LoadConfig() {
  const auto text = Resources::ReadText(kScheme);
  if (!text) throw Error("there is no score scheme {}", kScheme);
  for (const ScoreItem& item : Json::Read<std::vector<ScoreItem>>(*text, kScheme)) {
    // Of two rows with the same Id, the later one wins.
    scheme_[static_cast<ScoreReason>(item.id)] = item;
  }
}

ScoreItem ScoreManager::FindItem(ScoreReason reason) const {
  if (const auto item = scheme_.find(reason); item != scheme_.end()) return item->second;
  Log::Error("GetSchemeScore error! 配置中不存在 : {}", reason);
  return {};
}

void ScoreManager::AddScore(ScoreReason reason) {
  if (!isOpen_ || Managers::stateManager->State != LevelState::Gaming) return;
  const int points = GetSchemeScore(reason);
  score_ += points;
  turnScore_ += points;
  // A reason that the scheme lacks adds 0 points but is listed all the same, and is printed as an
  // empty pair of brackets.
  turnReasons_.push_back(reason);
}

int ScoreManager::ValidGridCnt() {
  return std::ssize(Managers::board->AllGrids());
}

int ScoreManager::CanOperateGridCnt() {
  return std::ranges::count_if(Managers::board->AllGrids(), [](const Ref<Grid>& grid) {
    return !grid->IsBusy() && grid->GetMiddleCellType() == CellType::normal && grid->IsSwapable();
  });
}

void ScoreManager::EndTurn() {
  // Taken before the reset, since the text is built from turnScore_ and turnReasons_. score_ is
  // not reset.
  const std::string report = FormatScore();
  turnScore_ = 0;
  turnReasons_.clear();
  Files::Append(kReportFile, report + '\n');
}

std::string ScoreManager::FormatScore() const {
  std::string text = "//--------------------------------------------------//\n";
  text += fmt::format("第{}关   当前剩余{}步   得分：{} 总得分：{}  （{}/{}）\n",
                      EliminateManager::Instance().Prepare2Level(), Managers::stepManager->LeftSteps(), turnScore_,
                      score_, CanOperateGridCnt(), ValidGridCnt());
  for (int count = 0; const ScoreReason reason : turnReasons_) {
    text += fmt::format("<{}> ", GetSchemeStr(reason));
    // Seven reasons give one line of five and one of two.
    if (++count % kReasonsPerLine == 0) text += '\n';
  }
  return text + '\n';
}

}  // namespace Zorvik::Match3Core
