/*
 * Brings the game to a playable level without its menus, and translates between board positions
 * and the screen. Build loads the game's data if none is loaded yet, creates the map, loads the
 * scene and starts the game; BeginPlay then opens the board for moves. PointOf, ScreenRect and
 * Picture read the running board through Managers::board, and Swap turns two positions into a
 * drag.
 */
#include "drive/Boards.h"

#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/app/StartUp.h"
#include "core/config/ConfigManager.h"
#include "core/resource/ResourcesAssetManager.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/CellInfos.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/SpriteManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"

namespace Drive::Boards {
namespace {

using namespace Zorvik;

void LoadScene(Driver& driver) {
  SceneLoader::Instance().Load(SceneType::LevelScene);
  driver.Until([] { return !SceneLoader::Instance().IsLoading(SceneType::LevelScene); }, "the level's scene");
}

// The steps run in a fixed order: the bundles are waited for before the tables are read, and the
// tables and saved data are loaded before the managers start.
void LoadGame(Driver& driver) {
  // This calls off the game's own start-up, which waits on a timer.
  TimerManager::Instance().RemoveAll(false);
  // The callback shares ownership of the flag, so it can still write to it if the wait ends with
  // an exception and this function is gone.
  const auto hasBundles = std::make_shared<bool>();
  ResourcesAssetManager::Instance().LoadAllBundles([hasBundles] { *hasBundles = true; });
  driver.Until([&] { return *hasBundles; }, "the bundles");
  ConfigManager::Instance().Init();
  DataManager::Instance().LoadData();
  StartUp::InitManagers();
  SpriteManager::Instance().Init();
}

// A space means no grid, a dot an empty one, and a digit the colour, so colour 3 shows as '3'. The
// five tool types must follow tool_row in the order of the string: tool_row gives '-', the next
// one '|'. Anything else is '#'.
char LetterOf(const Ref<Grid>& grid) {
  if (!grid) return ' ';
  const CellType type = grid->GetMiddleCellType();
  if (type == CellType::none) return '.';
  if (type == CellType::normal) return static_cast<char>('0' + ToInt(grid->GetColorType()));
  return IsTool(type) ? "-|BFS"[ToInt(type) - ToInt(CellType::tool_row)] : '#';
}

}  // namespace

void Build(Driver& driver, int level, LevelLoader::Use use) {
  if (!DataManager::Instance().IsLoaded()) LoadGame(driver);
  // A refused level throws here, before windows are closed or the scene is loaded.
  if (!LevelLoader::Instance().CreateMap(level, use)) throw Error("the game refuses level {}", level);
  EliminateManager::Instance().SetPrepareLevel(level);
  // A level left at its victory, before the bonus that would unlock the input, must not keep the next one locked.
  EliminateManager::Instance().SetClickLock(false);
  UIManager::Instance().CloseAllWindow();
  LoadScene(driver);
  SpriteManager::Instance().OnGameStart();
  GameDriver::Instance().StartGame({});
  // The board can be played without the level's display.
  if (Diagnostics::Missing() == std::vector<std::string>{"template UILevelPanel"}) driver.AcceptMissing();
  EliminateManager::Instance().SetBoardActive(true);
  EffectManager::Instance().SetPoolState(true);
}

// Call this after Build, since it uses the board's managers. Input is allowed last, once falling
// is on and the starting props are made.
void BeginPlay() {
  Managers::stateManager->ChangeState(LevelState::Gaming);
  Managers::fallManager->SetFallable(true);
  Managers::fallManager->CheckMatchDelay();
  Managers::board->CreateStartProp();
  Managers::cellInputManager->SetAllowOperation(true);
}

Vec2 PointOf(GridPosition pos) {
  if (!Managers::board) throw Error("no level is running");
  if (!Managers::board->IsVaildPos(pos)) throw Error("there is no grid at row {}, column {}", pos.row, pos.column);
  return Camera::Main()->WorldToScreenPoint(Managers::board->GetGrid(pos)->transform->Position());
}

std::optional<Rect> ScreenRect() {
  if (!Managers::board || Managers::board->AllGrids().empty()) return std::nullopt;
  // Half a cell's width, with the board's own scaling applied.
  const float half = CellSize() * Managers::board->AdjustBoardRatio() / 2;
  std::optional<Rect> area;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    const Vec3 centre = grid->transform->Position();
    // Two opposite corners are projected and then sorted by minimum and maximum, so the rectangle
    // holds whichever way the screen's axes run.
    const Vec2 a = Camera::Main()->WorldToScreenPoint(centre - Vec3(half, half, 0));
    const Vec2 b = Camera::Main()->WorldToScreenPoint(centre + Vec3(half, half, 0));
    const Rect cell{glm::min(a, b), glm::max(a, b)};
    // The first cell starts the area and each later one widens it, so gaps in the board are
    // covered too.
    area = area ? Rect{glm::min(area->min, cell.min), glm::max(area->max, cell.max)} : cell;
  }
  return area;
}

// Both points are worked out before the drag starts, so a wrong position throws without touching
// the board.
void Swap(Driver& driver, GridPosition from, GridPosition to, float seconds) {
  driver.Drag(PointOf(from), PointOf(to), seconds);
}

// The highest row is written first, so row 0 is the bottom line; three rows come out as 2, 1, 0,
// with no line break after the last. A level must be running.
std::string Picture() {
  const Board& board = *Managers::board;
  std::string picture;
  for (int row = board.Rows() - 1; row >= 0; --row) {
    for (int column = 0; column < board.Columns(); ++column) picture += LetterOf(board.GetGrid(row, column));
    if (row > 0) picture += '\n';
  }
  return picture;
}

}  // namespace Drive::Boards
