/*
 * Takes the player from a level back to where it was entered, chosen by OriginType. Sprites are
 * released first; then the hall and the wardrobe are reached through a loading view that receives
 * the destination, while a story goes straight to its book.
 */
#include "core/app/GameDriver.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "match3/cells/SpriteManager.h"
#include "story/model/StoryManager.h"
#include "ui/loading/EliminateLoadingView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

constexpr int kDiscoverTab = 0;
constexpr int kHomeTab = 1;

void BehindCurtains(UI::EliminateLoadingType type, int tabIndex) {
  // If the view can't be shown, the change of scene is not started.
  if (const auto view = UIManager::Instance().ShowWindow<UI::EliminateLoadingView>("EliminateLoadingView")) {
    view->StartLoading(type, tabIndex);
  }
}

void ToHall(int tabIndex) {
  // Closing comes first, because the loading view is itself a window of the same manager.
  UIManager::Instance().CloseAllWindow();
  EliminateManager::Instance().GoBackToHallScene(tabIndex);
}

}  // namespace

void EliminateManager::ComeBackPreviousScene() {
  SpriteManager::Instance().Dispose();
  SpriteManager::Instance().ReleaseAtlas1();
  switch (OriginType) {
    case GoEliminateOriginType::None:
    case GoEliminateOriginType::HallView_discover: return ToHall(kDiscoverTab);
    case GoEliminateOriginType::HallView_home: return ToHall(kHomeTab);
    case GoEliminateOriginType::Story:
      // A book can be gone by now, after a reset of the saves; the hall is always there.
      if (!StoryManager::Instance().currentSelectBook) return ToHall(kDiscoverTab);
      return GameDriver::Instance().GotoBook(StoryManager::Instance().CurrentBookId());
    case GoEliminateOriginType::Garderobe: UIManager::Instance().CloseAllWindow(); return GoBackToGarderobe();
  }
  // Every handled origin returns above, so this is reached just by a value without a case, and the
  // player then stays put.
  Log::Error("ComeBackPreviousScene error! 尚未处理的 GoEliminateOriginType：{}", ToInt(OriginType));
}

void EliminateManager::GoBackToHallScene(int tabIndex) {
  BehindCurtains(UI::EliminateLoadingType::Hall_view, tabIndex);
}

void EliminateManager::GoBackToGarderobe() {
  BehindCurtains(UI::EliminateLoadingType::EliminateToGarderobe, 0);
}

}  // namespace Zorvik
