/*
 * Reads back what a character shows and what the save holds for it, and puts models before a
 * camera of their own so that a screenshot frames them alone. A test places its models on a stage,
 * lets time run and takes the shot while the stage still stands, because the stage's destructor
 * destroys its node and the camera under it.
 */
#include "CastFixture.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "core/save/DataManager.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace Zorvik {

namespace {
// Place counts in pixels: x = -432 becomes -4.32 units.
constexpr float kPixelsPerUnit = 100;
constexpr Color kStageColour = Color::Hex(0xF6E7D2);
}  // namespace

std::string CastTest::Shown(const RoleItem& model, std::string_view slot) {
  const AttachmentPtr shown = model.skeletonAnimation->ShownAttachment(slot);
  return shown && shown->sprite ? shown->sprite->name : std::string();
}

Look CastTest::SavedLook(int roleId) {
  Look look;
  const auto& list = DataManager::Instance().GetData<AllRoleServerData>().roleServerDataList;
  if (!list) return look;
  const RoleServerData* entry = list->Find(std::to_string(roleId));
  if (!entry || !entry->apprearanceDic) return look;
  // The save keys positions by number as text, so "2" becomes position 2; std::stoi throws on a
  // key that is no number.
  for (const auto& [key, value] : *entry->apprearanceDic) look[static_cast<ApprearancePos>(std::stoi(key))] = value;
  return look;
}

void CastTest::Shot(std::string_view name) {
  const char* folder = std::getenv("ZORVIK_CAST_SHEETS");
  const std::filesystem::path path = folder ? std::filesystem::path(folder) : Engine::Files::DataFolder();
  Run(fmt::format("shot {}", (path / fmt::format("{}.png", name)).string()));
}

CastStage::CastStage() : stage_(Node::Create("CastStage")) {
  const Ref<Node> eye = Node::Create("eye", stage_);
  eye->SetLocalPosition(Vec3(0, 0, -10));
  const Ref<Camera> camera = eye->Add<Camera>();
  camera->SetLayers({Layer::Model});
  camera->SetDepth(100);
  camera->SetBackground(kStageColour);
  // The eye is a child of the stage, so it moves along and keeps its ten units of distance.
  stage_->SetPosition(Vec3(-4000, 0, 0));
}

CastStage::~CastStage() {
  if (stage_) stage_->Destroy();
}

void CastStage::Place(RoleItem& model, Vec2 position, float scale) {
  model.SetParent(stage_, false, false);
  model.modelRoot->SetLocalPosition(Vec3(position / kPixelsPerUnit, 0));
  model.modelRoot->SetLocalScale(Vec3(scale));
  model.SetLayer(Layer::Model);
  model.ShowOrHide(true);
}

}  // namespace Zorvik
