#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/util/GlobalFunction.h"
#include "core/util/Util.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "match3/props/effects/EffectManager.h"
#include "story/model/BookNode.h"
#include "story/model/StoryBook.h"
#include "story/reader/ReaderBook.h"
#include "story/reader/StoryView.h"

namespace Zorvik::UI {
namespace {

using StoryModel::BookNode;
using StoryModel::OptionType;

/// The scene's picture at that time of day, or at the other when it has none for this one.
std::string PictureOf(const SceneData& row, int dayOrNight) {
  const std::string& wanted = dayOrNight != 0 ? row.pictureNight : row.pictureDay;
  if (!wanted.empty()) return wanted;
  return row.pictureDay.empty() ? row.pictureNight : row.pictureDay;
}

using NodePtr = std::shared_ptr<BookNode>;

/// The node after this one in its paragraph; null at the paragraph's end or when the chapter is not loaded.
NodePtr NextInParagraph(const BookNode& node) {
  const StoryModel::StoryBook* book = CurrentBook();
  const StoryModel::BookChapter* chapter = book ? book->FindChapter(book->currentChapter) : nullptr;
  const StoryModel::BookParagraph* paragraph = chapter ? chapter->FindParagraph(node.m_data.paragraphId) : nullptr;
  if (!paragraph) return nullptr;
  const auto at = std::ranges::find(paragraph->nodeList, &node, &NodePtr::get);
  return at == paragraph->nodeList.end() || std::next(at) == paragraph->nodeList.end() ? nullptr : *std::next(at);
}

constexpr float kPictureChangeAfter = 1;
constexpr float kFirstSceneSeconds = 2;
constexpr float kNameFadeInAfter = 1;
constexpr float kNameFadeIn = 1;
constexpr float kNameFadeOutAfter = 4;
constexpr float kNameFadeOut = 0.5f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSpeakerLean = 100;
// A scene is drawn for a screen of 1080 x 1920; what its picture has beyond that on either side is a mirrored margin,
// which must never show.
constexpr float kDrawnAspect = 1080.0f / 1920;
constexpr int kEyeOrder = 300;
constexpr std::string_view kFirstSceneMask = "open";

void Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
  Tween::Value(*group, group->Alpha(), alpha, seconds, [group](float value) { group->SetAlpha(value); });
}

}  // namespace

void StoryView::ChangeScene() {
  const BookNode& node = *bookNode;
  const int oldScene = std::exchange(curSceneId, node.sceneId);
  const int oldTime = std::exchange(curDayOrNight, node.dayOrNight);
  // Switched off and on, the overlay's fade plays from its start. The first scene comes after the loading screen,
  // which was the way out of the last one: it only rises out of the dusk.
  sceneMask->SetActive(false);
  sceneMask->SetActive(true);
  if (bgEffectObj) bgEffectObj->Destroy();
  const bool isFirst = oldScene == 0;
  if (isFirst) {
    sceneMask->Get<ClipPlayer>()->Play(kFirstSceneMask);
    ChangeBgImage(curSceneId);
  }
  AddTimer(kPictureChangeAfter, [this, isFirst, changed = oldScene != curSceneId || oldTime != curDayOrNight] {
    if (isFirst) return;
    if (changed) ChangeBgImage(curSceneId);
    // The roles of the last scene leave with it, in the dark, and their mood's glow, unless the speaker's card stays
    // open across.
    if (!m_isNotPackUpDialogue) {
      stage_.HideAll();
      headBg->GetNode().SetActive(false);
    }
    bgMoveAni->Play("move");
  });
  AddTimer(isFirst ? kFirstSceneSeconds : bgMoveAni->Length("move") + kPictureChangeAfter, [this] { UpdateNode(); });
}

void StoryView::ChangeBgImage(int sceneId) {
  const auto& scenes = ConfigManager::Instance().sceneDataDic;
  const SceneData* found = scenes.Find(sceneId);
  if (!found) return;
  const SceneData& row = *found;
  sceneDescText->SetText(row.sceneName);
  FadeSceneName();
  if ((bookNode->dayOrNight != 0 ? row.pictureNight : row.pictureDay).empty()) {
    Log::Error("sceneId = {},can't find dayOrNight = {}", sceneId, bookNode->dayOrNight);
  }
  const std::string picture = PictureOf(row, bookNode->dayOrNight);
  bgImage->SetTexture(nullptr);
  if (picture == aheadBackdrop_.name && aheadBackdrop_.texture) {
    bgImage->SetTexture(aheadBackdrop_.texture);
  } else if (!picture.empty()) {
    bgImage->SetTexture(RTexture::Instance().LoadWebp(picture));
  }
  ShowBgEffect(picture);
}

void StoryView::PrefetchPictures(const NodePtr& node) {
  const NodePtr next = NextInParagraph(*node);
  stage_.PrefetchRole(*node);
  if (next) stage_.PrefetchRole(*next);
  // Kept until the new ones are asked for, so that a picture still to come is not dropped and decoded again.
  const auto previous = std::exchange(aheadPictures_, {});
  PrefetchWindows(*node, next.get());
  for (const BookNode* coming : {node.get(), next.get()}) {
    if (coming && coming->m_data.optionType == OptionType::Apprearance) PrefetchLookCards(*coming);
  }
  // One backdrop at a time: this node's if it changes the scene, else the next one's.
  const bool changes = node->sceneId != curSceneId || node->dayOrNight != curDayOrNight;
  const BookNode* coming = changes ? node.get() : next.get();
  const SceneData* row = coming ? ConfigManager::Instance().sceneDataDic.Find(coming->sceneId) : nullptr;
  const std::string picture = row ? PictureOf(*row, coming->dayOrNight) : std::string();
  if (picture.empty() || picture == aheadBackdrop_.name) return;
  aheadBackdrop_ = {picture, RTexture::Instance().LoadWebp(picture)};
  if (aheadBackdrop_.texture) aheadBackdrop_.texture->Prefetch();
}

void StoryView::FadeSceneName() {
  AddTimer(kNameFadeInAfter, [this] { Fade(sceneDescGroup, 1, kNameFadeIn); });
  AddTimer(kNameFadeOutAfter, [this] { Fade(sceneDescGroup, 0, kNameFadeOut); });
}

void StoryView::ShowBgEffect(std::string_view picture) {
  if (bgEffectObj) bgEffectObj->Destroy();
  const BgEffectData row = ConfigManager::Instance().GetBgEffectData(picture);
  if (row.effectName.empty()) return;
  bgEffectObj = EffectManager::Instance().Play2DEffect(row.effectName, bgImage->GetNode(), UiType.uiLayer, 0, 1);
  if (!bgEffectObj) return Log::Error("can't find bgEffectObj = {}", row.effectName);
  RectTransform& rect = bgEffectObj->Rect();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetAnchoredPosition({row.posX, row.posY});
  bgEffectObj->SetLocalScale(Vec3(row.flip ? -1.0f : 1.0f, 1, 1) * row.scale);
}

// The picture is drawn large enough that the scene itself, without its margins, still fills the screen when it leans.
void StoryView::FitBackdrop() {
  const float view = bgRectrans->Parent()->Rect().Size().x;
  const float scene = bgRectrans->Rect().Size().y * kDrawnAspect;
  const float zoom = std::max(1.0f, (view + 2 * kSpeakerLean) / scene);
  bgImage->GetNode().SetLocalScale(zoom);
  leanRoom_ = std::max(0.0f, (scene * zoom - view) / 2);
}

void StoryView::SlideBackground(float x, bool snap) {
  FitBackdrop();
  x = std::clamp(snap ? std::round(x) : x, -leanRoom_, leanRoom_);
  Tween::MoveAnchored(bgRectrans, {x, bgRectrans->Rect().AnchoredPosition().y}, kSlideSeconds);
}

// The picture leans towards whoever speaks next, and stands straight for narration and choices.
void StoryView::SlideTowardsSpeaker() {
  if (!bookNode) return;
  const BookNode& node = *bookNode;
  const OptionType option = node.m_data.optionType;
  const bool straight = !node.isHaveRole() || option == OptionType::Branch || option == OptionType::Apprearance ||
                        option == OptionType::SetName;
  SlideBackground(straight ? 0 : (node.m_data.dialguePos == 1 ? kSpeakerLean : -kSpeakerLean), false);
}

void StoryView::UpdateNodeEffect(const BookNode& node) {
  const std::string& effect = node.m_data.effect;
  if (nodeEffectObj && nodeEffectObj->Name() != effect) nodeEffectObj->Destroy();
  if (effect.empty() || nodeEffectObj) return;
  nodeEffectObj = EffectManager::Instance().Play2DEffect(effect, GetNode(), UiType.uiLayer, 0, 1);
  if (!nodeEffectObj) return;
  nodeEffectObj->SetName(effect);
  nodeEffectObj->SetLocalScale(1);
}

void StoryView::PlayNodeSound() {
  const std::string& sound = bookNode->m_data.sound;
  if (!sound.empty()) AudioManager::Instance().PlayAudio(sound, false, true);
}

Ref<Node> StoryView::MakeEyes() {
  const Ref<Node> eye = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "eye", GetNode());
  if (eye) Util::SetSortingOrder(*eye, kEyeOrder, UiType.uiLayer);
  return eye;
}

// Shut at once, they hold still until their opening is due.
void StoryView::ShutEyes() {
  shutEyes_ = MakeEyes();
  if (const Ref<ClipPlayer> clip = shutEyes_ ? shutEyes_->GetInChildren<ClipPlayer>() : nullptr)
    clip->SetEnabled(false);
}

void StoryView::PlayEyeOpenEffect() {
  const Ref<Node> eye = shutEyes_ ? std::exchange(shutEyes_, {}) : MakeEyes();
  if (eye) {
    // The lids open by a skeleton's "open", or else by the template's own clip.
    if (const Ref<SkeletonGraphic> skeleton = eye->GetInChildren<SkeletonGraphic>()) {
      skeleton->Play("open", *eye, [eye] { eye->Destroy(); });
    } else if (const Ref<ClipPlayer> clip = eye->GetInChildren<ClipPlayer>()) {
      clip->SetEnabled(true);
      AddTimer(clip->Length(), [eye] {
        if (eye) eye->Destroy();
      });
    } else {
      eye->Destroy();
    }
  }
  GlobalFunction::PlayEyeOpenAnim();
}

}  // namespace Zorvik::UI
