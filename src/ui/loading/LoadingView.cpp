/*
 * Drives three roads behind one progress screen: start-up, opening a book at a chapter, and
 * entering the wardrobe. Each entry chooses the picture, waits briefly on a timer and then runs a
 * routine that works across frames and ends in a scene change, after which the window closes
 * itself. The book road uses the position set beforehand and turns off to the hall when the book
 * or its chapter is not there.
 */
#include "ui/loading/LoadingView.h"

#include "bridge/attribution/AdjustDotManager.h"
#include "characters/RoleManager.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "core/GlobalDefine.h"
#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/app/StartUp.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "match3/cells/SpriteManager.h"
#include "story/model/StoryManager.h"
#include "ui/popups/ErrorView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<LoadingView> kRegistration("LoadingView");

constexpr float kPauseSeconds = 0.3f;
constexpr float kWardrobePauseSeconds = 0.4f;
constexpr int kStartUpSteps = 100;
constexpr int kStartUpStride = 5;
constexpr int kFirstChapter = 1;
constexpr int kFirstParagraph = 10;
constexpr int kFirstNode = 10;

}  // namespace

void LoadingView::Init() {
  // Stays hidden until `ShowContent`, which picks the right content first and only then turns the
  // window on.
  SetActive(false);
  bar_.Bind(GetNode());
  bgImg_ = FindDeep<RawImage>("bgImg");
}

void LoadingView::StartLoadGame() {
  FindDeep("maskTrans")->SetActive(true);
  ShowContent(false);
  AddTimer(kPauseSeconds, [this] { StartRoutine(*this, LoadGameData()); });
}

void LoadingView::StartLoadBook(int bookId) {
  ShowContent(true);
  const auto cursor = StoryManager::Instance().BookCursor(bookId);
  if (!cursor) return GiveUp(fmt::format("there is no book {}", bookId));
  // Only the parts left at 0 are taken from the book's cursor: {0, 0, 0} becomes the cursor
  // itself, while {2, 10, 10} is kept as it is. This must be settled before `ShowChapter`, which
  // looks up its row by the chapter.
  if (position_.chapter == 0) position_.chapter = cursor->chapter;
  if (position_.paragraph == 0) position_.paragraph = cursor->paragraph;
  if (position_.nodeNumber == 0) position_.nodeNumber = cursor->nodeNumber;
  ShowChapter(bookId);
  AddTimer(kPauseSeconds, [this, bookId] { StartRoutine(*this, LoadChapter(bookId)); });
}

void LoadingView::StartLoadGarderobe(EnterType et) {
  // Coming from the launcher scene, the mask is left as it is.
  if (SceneLoader::Instance().CurrentSceneType() != SceneType::Launcher) FindDeep("maskTrans")->SetActive(true);
  ShowContent(false);
  AddTimer(kWardrobePauseSeconds, [this, et] {
    GarderobeManager::Instance().SetEnterType(et);
    // This road counts no steps, so the bar is filled before the work begins.
    UpdateSlider(LoadingBar::kFill);
    StartRoutine(*this, LoadGarderobeView([] { GarderobeManager::Instance().Inited(); }));
  });
}

void LoadingView::ShowContent(bool isChapter) {
  FindDeep("storyObj")->SetActive(isChapter);
  FindDeep("logoObj")->SetActive(!isChapter);
  SetActive(true);
}

void LoadingView::ShowChapter(int bookId) {
  const ChapterData row = ConfigManager::Instance().GetChapterData(bookId, position_.chapter);
  // A chapter without a poster keeps the picture that is already there.
  if (!row.poster.empty()) bgImg_->SetTexture(RTexture::Instance().LoadWebp(row.poster));
  FindDeep<Text>("titleText")->SetText(row.title);
  FindDeep<Text>("chapterText")->SetText(row.description);
}

void LoadingView::CloseOthers() const {
  // Passes its own name as the exception, so the loading screen stays up while the rest goes.
  UIManager::Instance().CloseAllWindow(WindowName());
}

// The way to the hall closes every window, this one too.
void LoadingView::GiveUp(std::string_view reason, std::string told) {
  Log::Error("{}", reason);
  if (told.empty()) return GameDriver::Instance().GoBackToHallScene(0);
  // The message is shown from the callback, because an error window opened now would be closed on
  // the way to the hall.
  GameDriver::Instance().GoBackToHallScene(0, [told = std::move(told)] {
    if (const auto view = UIManager::Instance().ShowWindow<ErrorView>("ErrorView", UILayer::Notice)) view->SetMsg(told);
  });
}

void LoadingView::EnterGame() {
  // Whatever the name suggests, false leads to the first book and true to the hall. The exchange
  // hands back the old value and leaves the flag true.
  const bool isReturning = std::exchange(CommonData().isFirstLogin, true);
  // It goes only when the next scene is there, so that no frame is drawn with neither screen.
  if (!isReturning) {
    UIManager::Instance().RemoveWindow(*this);
    // Attached before `GotoBook`, so that the scene it brings in cannot be missed.
    Scenes::Loaded().Add(*this, [this] { Close(); });
    return GameDriver::Instance().GotoBook(GlobalDefine::kFirstBookId, kFirstChapter, kFirstParagraph, kFirstNode);
  }
  // Shown any earlier, the hall would lose its timers and its music to the scene change.
  SceneLoader::Instance().Load(SceneType::HallScene, *this, [this] {
    Close();
    UIManager::Instance().ShowWindow("HallView");
  });
}

// Config and saves come before the managers, and the sprites and stories after them. Each wait
// gives the screen a chance to draw between heavy steps. `EnterGame` reads the saved common
// record, so it has to stay behind `LoadData`.
Routine LoadingView::LoadGameData() {
  bar_.SetTotal(kStartUpSteps);
  ConfigManager::Instance().Init();
  DataManager::Instance().LoadData();
  co_await EndOfFrame();
  StartUp::InitManagers();
  GarderobeManager::Instance().Init();
  co_await EndOfFrame();
  co_await EndOfFrame();
  // Three strides of 5 out of 100 bring the bar to 15%; the fill below then takes it to the end.
  UpdateSlider(kStartUpStride);
  SpriteManager::Instance().Init();
  co_await EndOfFrame();
  UpdateSlider(kStartUpStride);
  StoryManager::Instance().Init();
  co_await EndOfFrame();
  UpdateSlider(kStartUpStride);
  co_await EndOfFrame();
  UpdateSlider(LoadingBar::kFill);
  AdjustDotManager::Instance().CheckLoginTrackEvent();
  co_await Seconds(kPauseSeconds);
  EnterGame();
}

Routine LoadingView::LoadChapter(int bookId) {
  RoleManager& roles = RoleManager::Instance();
  StoryManager& story = StoryManager::Instance();
  // A copy in the routine's own frame: a `SetNodeInfo` during one of the waits cannot change the
  // chapter being opened.
  const Position position = position_;
  co_await EndOfFrame();
  CloseOthers();
  roles.Init();
  story.StartLoadBook(bookId);
  // Asked only after `StartLoadBook`, and before any role is loaded for the chapter.
  if (!story.HasChapter(bookId, position.chapter)) {
    // Its script was faulty or missing: the log has named the file and the place.
    co_return GiveUp(fmt::format("book {} has no chapter {}", bookId, position.chapter),
                     fmt::format("Chapter {} of this book cannot be opened", position.chapter));
  }
  co_await EndOfFrame();

  // The role manager says beforehand how many steps to expect, and each call of `step` counts one.
  // With a total of 40, ten calls show 25%.
  bar_.SetTotal(roles.CaculateInitRoleItemByChapterFrameCount(bookId, position.chapter));
  const std::function<void()> step = [this] { UpdateSlider(1); };
  co_await roles.InitRoleItemByChapter(bookId, position.chapter, step);
  // Other windows may have opened during the waits, so they are closed a second time.
  CloseOthers();
  GetNode().Get<Animator>()->Play("UIClose");
  UpdateSlider(LoadingBar::kFill);
  // The routine may be over before the scene arrives, so the book and position are captured by
  // value.
  SceneLoader::Instance().Load(SceneType::StoryScene, *this, [=, this] {
    Guarded(
        [&] { StoryManager::Instance().PlayBook(bookId, position.chapter, position.paragraph, position.nodeNumber); });
    Close();
  });
}

Routine LoadingView::LoadGarderobeView(std::function<void()> onComplete) {
  CloseOthers();
  RoleManager::Instance().Init();
  co_await NextFrame();
  SceneLoader::Instance().Load(SceneType::GarderobeScene, *this, [this, onComplete] {
    // The loading screen lingers for 0.3 s over the change, while the wardrobe's window is shown
    // at once and `onComplete` runs after it.
    AddTimer(kPauseSeconds, [this] { Close(); });
    UIManager::Instance().ShowWindow("GarderobeView");
    onComplete();
  });
}

}  // namespace Zorvik::UI
