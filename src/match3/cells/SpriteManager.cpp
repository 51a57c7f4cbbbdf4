/*
 * Turns a cell, a bomb's count or a goal into a picture name, and looks that name up in two
 * atlases: first the one kept for the run, then the level's. Cells go through a table of name
 * patterns and goals through a table of icons. Atlases and clips that are not loaded yet are
 * loaded on first use, so the getters also work before `Init` and after `Dispose`.
 */
#include "match3/cells/SpriteManager.h"

#include <algorithm>

#include "core/resource/Loaders.h"
#include "core/resource/RTexture.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteAtlas.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kHighestNumber = 99;
constexpr int kPieSlices = 8;

constexpr std::string_view kClipNames[] = {
    "DropPieceIdle",   "DropFallStop",      "anim_remove_cell",  "GenerateProp",       "Explode",
    "IncorrectSwapUp", "IncorrectSwapDown", "IncorrectSwapLeft", "IncorrectSwapRight", "HintDir0",
    "HintDir1",        "HintDir2",          "HintDir3"};

/// The name of a kind's pictures, with `{0}` for the colour and `{1}` for the stage, and the stages that are drawn.
struct CellPicture {
  CellType type;
  std::string_view pattern;
  int firstStage = 1;
  int lastStage = 1;
  /// The stage is the hit points plus this.
  int stageOffset = 0;
};

// A pattern may leave out the colour or the stage, as unused format arguments are ignored. Oil is
// the one kind with an offset: 3 hit points give stage 2 and "oil2_2", and 9 give 8, held to 4.
constexpr CellPicture kCellPictures[] = {
    {CellType::normal, "f{0}"},
    {CellType::egg, "egg{0}"},
    {CellType::luck, "luck{0}"},
    {CellType::timer_bomb, "timer_bomb{0}"},
    {CellType::collection1, "f12"},
    {CellType::collection2, "f13"},
    {CellType::stone, "stone{1}", 1, 7},
    {CellType::stone_oil, "stone_oil"},
    {CellType::color_stone, "stone_color{0}_{1}", 1, 5},
    {CellType::firefly, "firefly_box1"},
    {CellType::factory, "factory{0}_{1}", 0, 3},
    {CellType::hard_stone, "hardstone{1}", 1, 5},
    {CellType::mushroom, "mushroom{1}", 1, 5},
    {CellType::lotus, "lotus{1}", 1, 2},
    {CellType::chocolate, "chocolate{1}", 1, 2},
    {CellType::chocolate_machine, "chocolate_machine"},
    {CellType::move_stone, "move_stone{1}", 1, 5},
    {CellType::hard_move_stone, "hard_move_stone{1}", 1, 5},
    {CellType::move_static_stone, "move_static_stone{1}", 1, 5},
    {CellType::bottle, "bottle{0}"},
    {CellType::lock_chain, "lock{1}", 1, 3},
    {CellType::oil, "oil2_{1}", 0, 4, -1},
    {CellType::moveoil, "moveoil{1}", 1, 5},
    {CellType::add_step5, "add5moves"},
    {CellType::jelly, "jelly{1}_1", 1, 3},
    {CellType::footcloth, "footcloth"},
    {CellType::jelly_bear, "jellybear"},
};

// The stage is held to the drawn range before it enters the name: a `color_stone` of `color3` with
// 7 hit points becomes "stone_color3_5".
std::string CellSpriteName(CellType type, ColorType color, int hp) {
  if (color == ColorType::none) {
    if (type == CellType::bottle) return "bottle_1";
    if (type == CellType::normal) Log::Info("Error 颜色是空值！");
  }
  const auto picture = std::ranges::find(kCellPictures, type, &CellPicture::type);
  if (picture == std::end(kCellPictures)) {
    Log::Info("Error 请检查参数!");
    // A kind without a row still shows something: the picture of a random plain piece.
    return fmt::format("f{}", Random::Cosmetic().Range(0, kColorCount));
  }
  const int stage = std::clamp(hp + picture->stageOffset, picture->firstStage, picture->lastStage);
  return fmt::format(fmt::runtime(picture->pattern), ToInt(color), stage);
}

/// Empty for a goal that has no icon.
std::string TargetSpriteName(GoalType type) {
  using enum GoalType;
  // The goal's own number goes into the name, so these goals have to be numbered like the plain
  // pieces' pictures.
  if (type >= color0 && type <= color5) return fmt::format("f{}", ToInt(type));
  if (type >= bigstone_type1 && type <= bigstone_type8) return fmt::format("target_{}", type);

  struct Icon {
    std::string_view name;
    GoalType goal;
    // Defaults to `goal`, so an icon with a single goal needs no second entry. It has to stay
    // declared after `goal`, which it reads.
    GoalType twin = goal;
  };
  static constexpr Icon kIcons[] = {
      {"f12", collection1},
      {"f13", collection2},
      {"target_line", tool_line},
      {"bomb", tool_bomb},
      {"target_same", tool_same},
      {"kite", tool_butterfly},
      {"target_bomb_bomb", tool_bomb_bomb},
      {"target_bomb_line", tool_bomb_line},
      {"target_same_same", tool_same_same},
      {"target_same_line", tool_same_line},
      {"target_same_bomb", tool_same_bomb},
      {"target_stone_dog", stone0, stone0_auto},
      {"target_stone_bear", stone1, stone1_auto},
      {"target_stone_10", stone10, stone10_auto},
      {"target_stone_20", stone20, stone20_auto},
      {"move_stone1", movestone, movestone_auto},
      {"target_chocolate", chocolate, chocolate_auto},
      {"lock1", lock_chain, lock_auto},
      {"target_oil1", oil, oil_auto},
      {"target_firefly", firefly, firefly_auto},
      {"target_move_static_stone", move_static_stone, move_static_stone_auto},
      {"target_hard_move_stone", hard_move_stone, hard_move_stone_auto},
      {"hardstone1", hardstone1, hardstone1_auto},
      {"target_bottle", bottle, bottle_auto},
      {"target_collect1", move_static_stone_rand_auto, collect_type1_auto},
      {"target_bear", jelly_bear_auto},
      {"target_footcloth", footcloth_auto},
      {"jelly1", jelly_auto},
  };
  for (const Icon& icon : kIcons) {
    // The first match wins, so a goal listed in two rows would show the upper one.
    if (icon.goal == type || icon.twin == type) return std::string(icon.name);
  }
  return {};
}

}  // namespace

void SpriteManager::Init() {
  atlas_ = RTexture::Instance().LoadSpriteAtlas("cell_sprites");
}

void SpriteManager::OnGameStart() {
  levelAtlas_ = RTexture::Instance().LoadSpriteAtlas("cell_sprites2");
  // Emptied first, so that a second start does not list the clips twice.
  clips_.clear();
  for (const std::string_view name : kClipNames) clips_.push_back(RAnimation::LoadAnimation(name));
}

void SpriteManager::ReleaseAtlas1() const {
  Log::Warning("ReleaseAtlas1");
}

void SpriteManager::Dispose() {
  levelAtlas_.reset();
  clips_.clear();
}

const std::vector<std::shared_ptr<Clip>>& SpriteManager::Clips() {
  // An empty list stands for "not loaded", which also brings back the level's atlas. The returned
  // reference is to the member itself, so its contents change with the next `OnGameStart` or
  // `Dispose`.
  if (clips_.empty()) OnGameStart();
  return clips_;
}

// A name found in both atlases comes from the run's. The level's atlas is loaded only when the
// first lookup fails, and that load brings the clips along.
std::shared_ptr<Sprite> SpriteManager::GetSprite(std::string_view name) {
  if (!atlas_) Init();
  if (auto sprite = atlas_ ? atlas_->GetSprite(name) : nullptr) return sprite;
  if (!levelAtlas_) OnGameStart();
  if (auto sprite = levelAtlas_ ? levelAtlas_->GetSprite(name) : nullptr) return sprite;
  Diagnostics::ReportMissing("cell sprite", name);
  return nullptr;
}

std::shared_ptr<Sprite> SpriteManager::GetCellSprite(CellType type, ColorType color, int hp) {
  return GetSprite(CellSpriteName(type, color, hp));
}

// Other kinds and other data give null without a lookup, so nothing is reported as missing.
std::shared_ptr<Sprite> SpriteManager::GetCellSprite(CellType type, std::string_view data) {
  if (type != CellType::stone) return nullptr;
  if (data == "0") return GetSprite("stone1_none");
  if (data == "1") return GetSprite("stone1");
  return data == "2" ? GetSprite("stone1_collect1") : nullptr;
}

std::shared_ptr<Sprite> SpriteManager::GetTimerBombNumSprite(int num) {
  // Held to the numbers 0 to 99: 120 shows "num99" and -3 shows "num0".
  return GetSprite(fmt::format("num{}", std::clamp(num, 0, kHighestNumber)));
}

std::shared_ptr<Sprite> SpriteManager::GetPie1Sprite(int hp) {
  return GetSprite(fmt::format("pie_bomb1_{}", std::clamp(hp, 0, kPieSlices)));
}

std::shared_ptr<Sprite> SpriteManager::GetTargetSprite(GoalType type) {
  const std::string name = TargetSpriteName(type);
  if (!name.empty()) return GetSprite(name);
  // A goal without an icon is logged here and never reaches `GetSprite`, so it is not reported as
  // a missing sprite.
  Log::Info("Error 请检查参数:{}", type);
  return nullptr;
}

}  // namespace Zorvik::Match3Core
