/*
 * Moves the player between the hall, levels, books and the wardrobe. Books and the wardrobe are
 * entered through a loading scene, whose window gets its task once it is shown; entering a level
 * and most ways out of the wardrobe use the curtain window instead. The hall is loaded directly,
 * with its windows rebuilt after the scene has arrived.
 */
#include "characters/wardrobe/EnterType.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/audio/Sounds.h"
#include "level/EliminateManager.h"
#include "level/GoEliminateOriginType.h"
#include "progress/recorders/RecorderManager.h"
#include "story/model/StoryManager.h"
#include "ui/hall/HallView.h"
#include "ui/loading/EliminateLoadingView.h"
#include "ui/loading/LoadingView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// The start step is moved into the callback because the scene finishes loading after this function
// has returned. If the window cannot be shown, the step is skipped.
void ThroughLoadingScene(std::function<void(LoadingView&)> start) {
  SceneLoader::Instance().Load(SceneType::LoadingScene, Owner::Run(), [start = std::move(start)] {
    if (const auto view = UIManager::Instance().ShowWindow<LoadingView>("LoadingView", UILayer::Loading)) start(*view);
  });
}

void BehindCurtains(EliminateLoadingType type) {
  if (const auto view = UIManager::Instance().ShowWindow<EliminateLoadingView>("EliminateLoadingView")) {
    view->StartLoading(type);
  }
}

void CountStoryRead() {
  RecorderManager::Instance().Record(RecorderType::Read_story_total, 1, true);
}

}  // namespace

void GameDriver::GotoGame(GoEliminateOriginType originType, bool /*isLevelFail*/) {
  EliminateManager& levels = EliminateManager::Instance();
  // None leaves the earlier origin in place, so play still returns to where it first came from.
  if (originType != GoEliminateOriginType::None) levels.OriginType = originType;
  if (levels.HadShowUIStart) {
    UIManager::Instance().ShowWindow("UIStart");
    return;
  }
  // The flag is set before the save, so the saved state already has it. The first call thus opens
  // TicketTipView, and later ones take the branch above to UIStart.
  levels.HadShowUIStart = true;
  levels.SaveDataImmediate();
  PlayClick();
  UIManager::Instance().ShowWindow("TicketTipView");
}

void GameDriver::NextLevel() {
  // The number is raised before UIStart opens: with level 12 prepared, the window opens with 13
  // already set.
  EliminateManager::Instance().SetPrepare2Level(EliminateManager::Instance().Prepare2Level() + 1);
  UIManager::Instance().CloseWindow("UILevelPanel");
  UIManager::Instance().ShowWindow("UIStart");
}

void GameDriver::Go2EliminateScene() {
  BehindCurtains(EliminateLoadingType::Eliminate_level);
}

void GameDriver::GotoBook(int bookId) {
  CountStoryRead();
  ThroughLoadingScene([bookId](LoadingView& view) { view.StartLoadBook(bookId); });
}

void GameDriver::GotoBook(int bookId, int chapter, int paragraph, int nodeNumber) {
  CountStoryRead();
  ThroughLoadingScene([=](LoadingView& view) {
    // The node and the story's cursor are set before the load starts, so that the load finds the
    // requested place.
    view.SetNodeInfo(chapter, paragraph, nodeNumber);
    StoryManager::Instance().SetBookCursor(bookId, chapter, paragraph, nodeNumber);
    view.StartLoadBook(bookId);
  });
}

void GameDriver::GoBackToHallScene(int tabIndex, std::function<void()> onShown) {
  // A call that is ignored here also drops its onShown.
  if (SceneLoader::Instance().IsLoading(SceneType::HallScene)) return;
  SceneLoader::Instance().Load(SceneType::HallScene, *this, [tabIndex, onShown = std::move(onShown)] {
    // Must come before the hall is shown, or it would close the hall as well.
    UIManager::Instance().CloseAllWindow();
    if (const auto hall = UIManager::Instance().ShowWindow<HallView>("HallView")) hall->SetTabIndex(tabIndex, true);
    if (onShown) onShown();
  });
}

void GameDriver::GotoGarderobe(EnterType et) {
  ThroughLoadingScene([et](LoadingView& view) { view.StartLoadGarderobe(et); });
}

void GameDriver::ExitGarderobe(EnterType et) {
  if (et == EnterType::HALL || et == EnterType::Eliminate) {
    BehindCurtains(EliminateLoadingType::Garderobe_Exit);
  } else if (et == EnterType::STORY) {
    // The wardrobe is left before the current book is loaded again. An enter type that matches
    // neither branch does nothing.
    GarderobeManager::Instance().ExitGarderobe();
    GotoBook(StoryManager::Instance().CurrentBookId());
  }
}

// Only loads the scene; no completion callback is given, so the level is not built from here.
void GameDriver::LoadLevel() {
  UIManager::Instance().CloseAllWindow();
  SceneLoader::Instance().Load(SceneType::LevelScene);
}

}  // namespace Zorvik
