/*
 * Controls how the board, its cameras and the praise words appear. Hiding and showing the board
 * are timed fades: the renderers below the board root are gathered once, and a looping timer then
 * changes their alpha step by step until the tick count is reached. Hiding also shrinks and moves
 * the root, while showing first brings the root back to the position saved when it was parked.
 * Both fades do nothing without a board, and then their completion callback is not called.
 */
#include <cmath>

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/CameraManager.h"
#include "match3/board/CellInfos.h"
#include "match3/board/EliminateCommonRes.h"
#include "match3/board/Managers.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/EffectObject.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

constexpr float kFadeTick = 0.02f;
constexpr Vec3 kParkedPosition{10000, 10000, 10000};
constexpr Color kDimmedBackground{0.65f, 0.65f, 0.65f, 1};
constexpr float kHiddenScale = 0.75f;
constexpr float kHiddenCells = -4;
constexpr float kLineShrinkShare = 0.7f;
constexpr int kCameraStates = 12;
constexpr int kCameraStateToDepth = 7;
constexpr Vec3 kComboEffectPos{0, 2.1f, 0};
constexpr float kShufflingScale = 1.28f;
constexpr float kWordSeconds = 5;

/// What a fade changes: the board's pictures, and its skeletons through their tint.
struct BoardLooks {
  std::vector<Ref<SpriteRenderer>> sprites;
  std::vector<Ref<SkeletonAnimation>> skeletons;

  void SetAlpha(float alpha) const {
    // The references are tested at each step, since a fade goes on for many ticks after they were
    // gathered.
    for (const auto& sprite : sprites) {
      if (sprite) sprite->SetAlpha(alpha);
    }
    for (const auto& skeleton : skeletons) {
      if (!skeleton) continue;
      // Only the alpha is replaced, so a skeleton keeps whatever tint it has.
      Color color = skeleton->GetColor();
      color.a = alpha;
      skeleton->SetColor(color);
    }
  }
};

Ref<Node> BoardRoot() {
  return Managers::board ? Managers::board->AllBoardObj : Ref<Node>();
}

BoardLooks CollectLooks(const Node& root) {
  return {root.GetAllInChildren<SpriteRenderer>(), root.GetAllInChildren<SkeletonAnimation>()};
}

bool IsLinePieceSkeleton(const Ref<SkeletonAnimation>& skeleton) {
  // Recognised by node name alone, so renaming these nodes would put them back into the ordinary
  // fade.
  const std::string& name = skeleton->GetNode().Name();
  return name.find("tool_row_generate") != std::string::npos || name.find("tool_col_generate") != std::string::npos;
}

int FadeTicks(float duration) {
  // A fade of 0.5 seconds has 25 ticks, each changing the alpha by 0.04.
  return static_cast<int>(std::lround(duration / kFadeTick));
}

Ref<Camera> ChildCamera(std::string_view name) {
  // Looked up below the main camera, so the result is null if the main camera, the child or its
  // camera component is missing.
  const Ref<Camera> main = CameraManager::MainCamera();
  Node* node = main ? main->GetNode().TryFind(name) : nullptr;
  return node ? Ref<Camera>(node->Get<Camera>()) : Ref<Camera>();
}

}  // namespace

void EliminateManager::PlayHideBoardAnim(float duration, Owner owner, std::function<void()> onCompleted) {
  const Ref<Node> root = BoardRoot();
  if (!root) return;
  if (Node* backdrop = World::Root().TryFindDeep("Background")) {
    if (const Ref<SpriteRenderer> sprite = backdrop->Get<SpriteRenderer>()) {
      Tween::Tint(sprite, kDimmedBackground, duration);
    }
  }
  // A root was found, so Managers::board is set and needs no test of its own here.
  const float ratio = Managers::board->AdjustBoardRatio() * kHiddenScale;
  // The offset uses the already reduced ratio, so it shrinks with the board. With a board ratio of
  // 1 it is -4 * 0.75, or -3 cells, on both axes.
  const float corner = kHiddenCells * ratio * Match3Core::CellSize();
  Tween::Scale(root, ratio, duration);
  Tween::Move(root, {corner, corner, 1}, duration);

  auto looks = std::make_shared<BoardLooks>(CollectLooks(*root));
  // Line pieces shrink to nothing in 70% of the time instead of fading. They leave the list so
  // that the timer does not change their alpha too.
  std::erase_if(looks->skeletons, [duration](const Ref<SkeletonAnimation>& skeleton) {
    if (!IsLinePieceSkeleton(skeleton)) return false;
    Tween::Scale(skeleton, 0.f, duration * kLineShrinkShare);
    return true;
  });

  const int ticks = FadeTicks(duration);
  const float delta = kFadeTick / duration;
  // The callback's captures are const, so the tick count and the alpha live behind a shared
  // pointer to carry over from one call to the next.
  auto state = std::make_shared<std::pair<int, float>>(0, 1.f);
  // A hide still under way is stopped first, so two timers do not fade the same board.
  RemoveHideBoardTimer();
  hideBoardTimer_ = After(owner, kFadeTick,
                          [this, looks, state, ticks, delta, onCompleted = std::move(onCompleted)] {
                            auto& [ticked, alpha] = *state;
                            // The test comes before the step, so the callback that follows the
                            // last step ends the fade. With 25 ticks that is the 26th call.
                            if (ticked++ >= ticks) {
                              // The timer goes before onCompleted runs; in the other order, a new
                              // hide started by onCompleted would lose its timer.
                              RemoveHideBoardTimer();
                              if (onCompleted) onCompleted();
                              return;
                            }
                            alpha = std::max(0.f, alpha - delta);
                            looks->SetAlpha(alpha);
                          },
                          {.isLoop = true});
}

void EliminateManager::PlayShowBoardAnim(float duration, Owner owner, std::function<void()> onCompleted) {
  const Ref<Node> root = BoardRoot();
  if (!root) return;
  SetBoardActive(true);
  auto looks = std::make_shared<BoardLooks>(CollectLooks(*root));
  // Set at once, because the first tick comes only after 0.02 seconds and the board would be seen
  // at its old alpha until then.
  looks->SetAlpha(0);

  const int ticks = FadeTicks(duration);
  const float delta = kFadeTick / duration;
  auto state = std::make_shared<std::pair<int, float>>(0, 0.f);
  RemoveShowBoardAnimTimer();
  showBoardAnimTimer_ = After(owner, kFadeTick,
                              [looks, state, ticks, delta, onCompleted = std::move(onCompleted)] {
                                auto& [ticked, alpha] = *state;
                                if (ticked++ >= ticks) {
                                  // The caller stops this timer when it has heard.
                                  if (onCompleted) onCompleted();
                                  return;
                                }
                                alpha = std::min(1.f, alpha + delta);
                                looks->SetAlpha(alpha);
                              },
                              {.isLoop = true});
}

// Hiding means parking the root far away; the node itself stays active. The position is saved at
// every parking, so the board must be brought back before it is parked again, or the parked
// position would be saved as its place.
void EliminateManager::SetBoardActive(bool activate) {
  const Ref<Node> root = BoardRoot();
  if (!root) return;
  if (activate) return root->SetPosition(allBoardObjPos_);
  allBoardObjPos_ = root->Position();
  root->SetPosition(kParkedPosition);
}

void EliminateManager::SetCameraState(const Ref<Camera>& camera, EliminateCameraState state) {
  if (!camera) return;
  const int value = ToInt(state);
  const bool known = value >= 0 && value < kCameraStates;
  // States 0 to 11 map to depths -7 to 4, so a higher state draws later. A value outside that
  // range gets the depth of Default.
  camera->SetDepth(static_cast<float>(known ? value - kCameraStateToDepth
                                            : ToInt(EliminateCameraState::Default) - kCameraStateToDepth));
}

Ref<Camera> EliminateManager::GetCamera(EliminateCameraType type) const {
  switch (type) {
    case EliminateCameraType::Bg: return ChildCamera("BgCamera");
    case EliminateCameraType::Main: return CameraManager::MainCamera();
    case EliminateCameraType::UI: return Ref<Camera>(UIManager::Instance().UICamera());
    case EliminateCameraType::Effect: return ChildCamera("EffectCamera");
  }
  // Reached only by a value that no case names, as each case returns.
  Log::Error("GetCamera error! 尚未定义的 EliminateCameraType : {}", ToInt(type));
  return {};
}

void EliminateManager::PlayWordEffect(std::string_view resName) {
  const Ref<EffectObject> effect =
      EffectManager::Instance().PlayEffect("effect_word_gorgeous", kComboEffectPos, true, Layer::Default);
  if (!effect) return;
  // The node keeps this name whatever word it shows; only its sprite is exchanged.
  Node* word = effect->GetNode().TryFindDeep("combo1_word_lovely");
  if (!word) return;
  if (const Ref<SpriteRenderer> sprite = word->Get<SpriteRenderer>()) {
    sprite->SetSprite(EliminateCommonRes::Instance().GetSprite(resName));
  }
  // The scale is written for ordinary words too, so an enlargement left by the shuffling word
  // would not stay on the node.
  word->SetLocalScale(resName == "word_shuffling" ? kShufflingScale : 1.f);
}

}  // namespace Zorvik
