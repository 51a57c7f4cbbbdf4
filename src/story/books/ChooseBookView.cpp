/*
 * Starts the music and clones a card for each book marked isFirst in Init; OnShow then waits
 * briefly, types out the title and slides the cards in. A tap on a card takes a lock kept in
 * GlobalTempData, reports the launch and hands the book's id to GameDriver. PlayDialogue is static
 * and uses nothing of the window but its arguments.
 */
#include "story/books/ChooseBookView.h"

#include <algorithm>
#include <cmath>

#include "bridge/attribution/AdjustDotManager.h"
#include "core/GlobalDefine.h"
#include "core/app/GameDriver.h"
#include "core/audio/AudioManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "story/books/BookPictures.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<ChooseBookView> kRegistration("ChooseBookView");

constexpr std::string_view kMusic = "music_fiction_0";
constexpr std::string_view kTitle = "CHOOSE YOUR STORY";
constexpr float kTitleDelay = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kShortestTyping = 0.2f;
constexpr float kTypingPerFullText = 0.6f;
constexpr float kCharactersForLongest = 100;

}  // namespace

void ChooseBookView::Init() {
  scrollContent_ = FindDeep("scrollContent");
  templateItem_ = FindDeep("templateItem");
  templateItem_->SetActive(false);
  AudioManager::Instance().PlayAudio(kMusic, AudioType::bgm, true, false, 1);
  for (const auto& [id, book] : StoryModel::StoryManager::Instance().storyBookDic) {
    if (book->m_data.isFirst) AddCard(id);
  }
}

void ChooseBookView::AddCard(int bookId) {
  // The id comes straight from storyBookDic, which is why the book is taken to exist.
  const StoryModel::StoryBook& book = *StoryModel::StoryManager::Instance().FindBook(bookId);
  const Ref<Node> card = templateItem_->Clone(scrollContent_);
  card->SetActive(true);
  card->FindDeep<Text>("descText")->SetText(book.m_data.desc);
  // bgArt hides only when the book's own picture could be shown, so a missing picture leaves it in
  // view.
  if (ShowBookPicture(card->FindDeep<RawImage>("bg"), book.m_data.chooseBookImg))
    card->FindDeep("bgArt")->SetActive(false);
  const bool hasLogo = ShowBookPicture(card->FindDeep<RawImage>("logoImg"), book.m_data.logoImg);
  const Ref<Text> name = card->FindDeep<Text>("nameText");
  name->SetText(book.m_data.name);
  // The written name shows only when there is no logo to take its place.
  name->GetNode().SetActive(!hasLogo);
  card->Get<Button>()->OnClick(*this, [bookId] {
    bool& isLock = GlobalTempData::Instance().chooseBookIsLock;
    // The exchange hands back the old value: the first tap finds false and goes on, later taps on
    // any card find true and stop. The flag lives outside the window, so building the window anew
    // does not clear it.
    if (std::exchange(isLock, true)) return;
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::book_launch, {bookId});
    GameDriver::Instance().GotoBook(bookId);
  });
  itemList_.push_back(card);
}

void ChooseBookView::OnShow() {
  AddTimer(
      kTitleDelay,
      [this] {
        StartRoutine(*this, PlayDialogue(std::string(kTitle), FindDeep<Text>("tipText")));
        const Ref<Node> scroll = FindDeep("bookScrollTrans");
        Tween::MoveLocalX(scroll, 0, kSlideSeconds);
      },
      true);
}

// Both arguments are taken by value, because the coroutine runs on after the call that started it.
Routine ChooseBookView::PlayDialogue(std::string str, Ref<Text> component) {
  component->SetText("");
  std::string text;
  const auto words = Split(str, ' ');
  // Several words are joined again with a blank after each, so "A B" becomes "A B ", and are kept
  // on one line. A single word keeps the label's wrap setting.
  if (words.size() > 1) {
    component->SetWrap(false);
    for (const auto word : words) text += std::string(word) + ' ';
  } else {
    text = std::move(str);
  }
  component->SetText(text);
  const int length = component->CharacterCount();
  // 50 characters take 0.2 + 0.6 * 0.5 = 0.5 seconds; from 100 characters on the time stays at
  // 0.8.
  const float total = kShortestTyping + kTypingPerFullText * std::clamp(length / kCharactersForLongest, 0.0f, 1.0f);
  component->SetVisibleCharacters(0);
  for (float elapsed = 0; elapsed < total;) {
    // Unscaled time keeps the typing at its pace when the game's time scale changes.
    elapsed += Time::UnscaledDelta();
    // The last frame can carry elapsed past total, so the count is held to the length.
    const int shown = std::clamp(static_cast<int>(std::floor(elapsed / total * length)), 0, length);
    component->SetVisibleCharacters(shown);
    co_await NextFrame();
  }
  component->SetVisibleCharacters(-1);
}

}  // namespace Zorvik::UI
