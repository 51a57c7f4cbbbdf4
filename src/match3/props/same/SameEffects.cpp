/*
 * Spawns and places the pictures of the same-colour piece: its rays, the marks on its targets and
 * the circling pair. Nothing here changes the board; positions, colours and types are only read
 * from it. Marks are handed to the caller, who gives them back through Return, while rays and the
 * pair are not handed out. An effect that could not be spawned is passed over, so the game's own
 * timing goes on without its picture.
 */
#include "match3/props/same/SameEffects.h"

#include <string>

#include "core/util/Collections.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/EliminateCommonRes.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/same/SameRays.h"

namespace Zorvik::Match3Core::SameEffects {
namespace {

using CellActions::GridAt;

constexpr float kUntilReturned = -1;
constexpr float kUpright = 90;

void PutOn(Node& effect, GridPosition pos) {
  // The parent is set first, because the position and scale that follow are relative to it.
  effect.SetParent(GridAt(pos).transform);
  effect.SetLocalPosition(Vec3(0));
  effect.SetLocalScale(1);
}

void Show(Node& mark, std::string_view child, std::string_view texture, float angle) {
  const Ref<ParticleSystem> particles = mark.Find<ParticleSystem>(child);
  if (!particles) return;
  particles->GetNode().SetLocalAngle(angle);
  // Without a texture the particles keep the sprite they have, though the angle has been applied.
  if (const auto sprite = Sprite::FromTexture(EliminateCommonRes::Instance().GetTexture(texture))) {
    particles->SetSprite(sprite);
  }
}

Ref<EffectObject> Mark(std::string_view effect, GridPosition target, std::string_view picture, std::string_view outline,
                       float angle = 0) {
  const Ref<EffectObject> mark =
      EffectManager::Instance().PlayEffect(effect, GridAt(target).transform->Position(), false, Layer::Default);
  // The caller gets the null too, and Return accepts it.
  if (!mark) return mark;
  PutOn(mark->GetNode(), target);
  Show(mark->GetNode(), "color", picture, angle);
  Show(mark->GetNode(), "color (1)", outline, angle);
  return mark;
}

}  // namespace

void LaunchRay(GridPosition from, GridPosition to, ColorType color) {
  // Without a colour the digit is drawn for each ray, so one volley can fly in mixed colours.
  const int digit = IsColor(color) ? ToInt(color) : Util::GetRandomInt(0, kColorCount);
  const Ref<EffectObject> effect =
      EffectManager::Instance().SpawnEffect(fmt::format("effect_same_fly_{}", digit), kUntilReturned);
  if (!effect) return;
  PutOn(effect->GetNode(), from);
  // An effect that already carries the component keeps it and does not get a second one.
  const Ref<same_line_ctrl2> ray = effect->GetNode().GetOrAdd<same_line_ctrl2>();
  ray->startPosition = GridAt(from).transform->Position();
  ray->endPosition = GridAt(to).transform->Position();
  // OnRainbowTrailTarget waits for the same time, so the target reacts as the ray arrives.
  ray->duration = Tuning().SamePerRayMaxDuration;
  ray->PlayAnimation();
}

Ref<EffectObject> MarkPiece(GridPosition target) {
  // The piece must still be on its grid, as its colour picks the texture: colour 3 gives "f3" and
  // "f3_out", or "timer_bomb3" with an outline common to all colours.
  const int color = ToInt(GridAt(target).GetColorType());
  if (GridAt(target).GetMiddleCellType() == CellType::timer_bomb) {
    return Mark("effect_same_end", target, fmt::format("timer_bomb{}", color), "timer_bomb_out");
  }
  return Mark("effect_same_end", target, fmt::format("f{}", color), fmt::format("f{}_out", color));
}

Ref<EffectObject> MarkNewProp(GridPosition target, CellType type) {
  const std::string picture = IsLineTool(type) ? "vfx_line" : type == CellType::tool_bomb ? "vfx_bomb" : "vfx_fly";
  // Both line pieces share one picture. A `tool_col` shows "vfx_line" and "vfx_line_glow" turned
  // by 90 degrees.
  return Mark("effect_same_end2", target, picture, picture + "_glow", type == CellType::tool_col ? kUpright : 0);
}

void Return(const Ref<EffectObject>& effect) {
  if (effect) effect->DelayDeSpawn(0);
}

void DancePair(GridPosition first, GridPosition second, Vec3 centre) {
  // The pair starts halfway between the grids and drifts to the centre of the blast. With grids 1
  // unit apart, that is from 0.5 to 0.7 units away from the first.
  const Vec3 between = (GridAt(first).transform->Position() + GridAt(second).transform->Position()) / 2.0f;
  const char* const name = first.column == second.column ? "effect_same_pair_column" : "effect_same_pair_row";
  const Ref<EffectObject> pair = EffectManager::Instance().PlayEffect(name, between, true, Layer::Default);
  if (!pair) return;
  // The pair is not attached to a grid here, so it is given the board's ratio directly.
  pair->GetNode().SetLocalScale(Managers::board->AdjustBoardRatio());
  Tween::Move(pair, centre, Tuning().DoubleSameStartBoomEffectDelay);
}

}  // namespace Zorvik::Match3Core::SameEffects
