#include "story/reader/ReaderStage.h"

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "characters/SkeletonClothChanger.h"
#include "core/config/ConfigManager.h"
#include "core/util/Util.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/base/Curve.h"
#include "story/model/BookNode.h"

namespace Zorvik::UI {
namespace {

constexpr int kCloseTempCloth = 2;
constexpr int kFirstTempCloth = 3;
constexpr int kBaseLook = 1;
constexpr int kOtherSide = 2;
/// Between the picture's canvas, which stands below the window's own, and the cards and controls on it.
constexpr int kStageOrder = -5;

RoleManager& Roles() {
  return RoleManager::Instance();
}

/// The role's own model, or null for an unknown role, which the registry reports.
RoleItem* ModelOf(const Ref<RoleObject>& role) {
  return role ? role->Item() : nullptr;
}

void Hide(int& roleId) {
  if (roleId == 0) return;
  if (RoleObject* role = Roles().FindRole(std::exchange(roleId, 0))) Roles().RemoveRoleObject(*role);
}

/// Bare, in a cloth for the moment, or back in the saved look, as the node says.
void Dress(RoleObject& role, const StoryModel::BookNode& node) {
  if (node.m_data.isNudeBody) {
    role.ShowOrHideNudeBody(true);
  } else if (role.isShowNudeBody) {
    role.ShowOrHideNudeBody(false);
  }
  if (node.m_data.isTempCloth >= kFirstTempCloth) {
    role.ShowTempCloth(ConfigManager::Instance().GetAppearanceDataByAppearanceId(node.m_data.isTempCloth).type);
  } else if (node.m_data.isTempCloth == kCloseTempCloth) {
    role.CloseTempCloth();
  }
}

}  // namespace

void ReaderStage::Bind(Node& window, UILayer layer) {
  layer_ = layer;
  bodyObject_ = window.FindDeep("bodyObject");
  headTf_ = window.FindDeep("headTf");
  renderTexture2_ = window.FindDeep("renderTexture2");
  roleTrans_ = window.FindDeep("roleTrans");
}

void ReaderStage::PlaceNodeRole(const StoryModel::BookNode& node) {
  HideAll();
  if (!node.isHaveRole()) return;
  renderTexture2_->SetActive(true);
  const Ref<RoleObject> role = Roles().GetRoleObject(node.m_data.role);
  RoleItem* model = ModelOf(role);
  if (!model) return;
  bodyId_ = node.m_data.role;
  Place(*model, bodyObject_, true);
  role->ShowOrHide(node.m_data.isShowBody);
  if (node.m_data.isShowBody) model->Play("idle", true, false);
  const int pos = node.m_data.dialguePos;
  if (pos == 1 || pos == kOtherSide) Place(*model, headTf_, false);
  renderTexture2_->SetLocalScale(pos == kOtherSide ? Vec3(-1, 1, 1) : Vec3(1, 1, 1));
}

void ReaderStage::PrefetchRole(const StoryModel::BookNode& node) const {
  const RoleObject* role = node.isHaveRole() ? Roles().FindRole(node.m_data.role) : nullptr;
  if (RoleItem* model = role ? role->Item() : nullptr; model && model->skeletonAnimation) {
    model->skeletonAnimation->PrefetchPictures();
  }
}

void ReaderStage::ShowSpeaker(const StoryModel::BookNode& node, bool keepOpen) {
  renderTexture2_->SetActive(false);
  if (!keepOpen) HideSpeaker();
  const Ref<RoleObject> role = Roles().GetRoleObject(node.m_data.role);
  RoleItem* model = ModelOf(role);
  if (!model) return;
  speakerId_ = node.m_data.role;
  Place(*model, headTf_, false);
  role->ShowOrHide(true);
  Dress(*role, node);
}

// The interface's camera draws it, between the picture and the cards.
void ReaderStage::Place(RoleItem& model, const Ref<Node>& parent, bool flip) const {
  model.SetParent(parent, flip, true);
  model.SetLayer(Layer::UI);
  Util::SetSortingOrder(*model.modelRoot, kStageOrder, layer_);
}

void ReaderStage::HideAll() {
  Hide(speakerId_);
  Hide(bodyId_);
}

// The models outlive the window: they go back under the registry's pool before the window's nodes go.
void ReaderStage::Release() {
  for (const int roleId : {speakerId_, bodyId_}) {
    RoleObject* role = roleId != 0 ? Roles().FindRole(roleId) : nullptr;
    if (role && role->Item()) role->Item()->SetParent(Roles().PoolObject(), false, true);
  }
  HideAll();
  Roles().HideCacheRole();
}

void ReaderStage::HideSpeaker() {
  Hide(speakerId_);
}

void ReaderStage::HideBody() {
  Hide(bodyId_);
}

void ReaderStage::PlaySpeaker(std::string_view animation) {
  RoleObject* role = speakerId_ != 0 ? Roles().FindRole(speakerId_) : nullptr;
  if (role && role->Item()) role->Item()->Play(animation, true, false);
}

void ReaderStage::HighlightSpeaker() {
  // A flash of light over the look, out and back within half a second.
  static const Curve pulse = [] {
    Curve curve;
    ParseValue("0: 0, 0.15: 1 OutQuad, 0.5: 0 InQuad", curve);
    return curve;
  }();
  RoleObject* role = speakerId_ != 0 ? Roles().FindRole(speakerId_) : nullptr;
  RoleItem* model = role ? role->Item() : nullptr;
  if (model && model->clothChanger)
    model->clothChanger->SkinHighLight(role->m_data.resPath, model->m_apprearanceDic, pulse);
}

std::string ReaderStage::MainRoleName() {
  const Ref<RoleObject> main = Roles().GetMainRole();
  return main ? main->ShownName() : std::string();
}

int ReaderStage::MainRoleId() {
  const Ref<RoleObject> main = Roles().GetMainRole();
  return main ? main->m_data.id : 0;
}

void ReaderStage::NameRole(int roleId, const std::string& name) {
  RoleObject* role = Roles().FindRole(roleId != 0 ? roleId : MainRoleId());
  if (!role) return;
  role->m_roleName = name;
  // Saved at once: the next node moves the book's place past the naming.
  SaveRoleRecord();
}

void ReaderStage::AddAttribute(int roleId, int attribute, int amount) {
  const Ref<RoleObject> role = Roles().GetRoleObject(roleId);
  if (role) role->AddAttribute(RoleAttribute{attribute}, amount);
}

// Only the clothes go back to the role's own: the face and the hair are those the player chose for it, which a
// later look choice copies from these models into the saved look.
void ReaderStage::ResetLooks(int roleId) {
  const RoleData row = ConfigManager::Instance().GetRoleDataById(roleId);
  const RoleObject* role = Roles().FindRole(roleId);
  const auto own = [role](ApprearancePos position, int fallback) {
    return role ? role->m_apprearanceDic.ValueOr(position, fallback) : fallback;
  };
  Roles().ChangeAllAppreance(roleId, ApprearancePos::Skin, own(ApprearancePos::Skin, kBaseLook));
  Roles().ChangeAllAppreance(roleId, ApprearancePos::Cloth, row.defaultClothes != 0 ? row.defaultClothes : kBaseLook);
  Roles().ChangeAllAppreance(roleId, ApprearancePos::Hair,
                             own(ApprearancePos::Hair, row.defaultHair != 0 ? row.defaultHair : kBaseLook));
}

}  // namespace Zorvik::UI
