/*
 * Shows one model for each distinct skeleton, made one after another by a routine. ShowAll notes
 * each path in shownPaths_ and each model in showModelObjs_, which LineUp then spaces out. Clear
 * empties both, so a later ShowAll starts afresh.
 */
#include "ui/hall/HallModelShow.h"

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/util/Util.h"
#include "ui/window/UIType.h"

namespace Zorvik::UI {
namespace {

// The whole row of skeletons fits across the hall at this size.
constexpr float kShowModelDistance = 1.3f;
constexpr float kModelScale = 35;
constexpr int kModelOrder = 100;
constexpr float kStepSeconds = 0.5f;

}  // namespace

Routine HallModelShow::ShowAll(Ref<Node> parent) {
  RoleManager& roles = RoleManager::Instance();
  roles.Init();
  // The ids are copied because the roles may change during the waits; each one is looked up again
  // before use.
  std::vector<int> ids;
  for (const auto& [id, role] : roles.Roles()) ids.push_back(id);
  for (const int id : ids) {
    const RoleObject* role = roles.FindRole(id);
    if (!role || !shownPaths_.insert(role->m_data.resPath).second || !roles.GetRoleObject(id)) continue;
    const Ref<RoleItem> model = roles.GetRoleItem(id);
    // The parent is tested in each round, as it may go during a wait.
    if (!model || !model->modelRoot || !parent) continue;
    model->SetParent(parent, false, true);
    model->modelRoot->SetLocalScale(kModelScale);
    model->SetLayer(Layer::UI);
    Util::SetSortingOrder(*model->modelRoot, kModelOrder, UILayer::HUD);
    showModelObjs_.push_back(model);
    co_await Seconds(kStepSeconds);
  }
  LineUp();
}

// A row centred on the hall, in the order the models were made.
void HallModelShow::LineUp() const {
  // Three models stand at -1.3, 0 and 1.3. One that has gone leaves its gap.
  const float first = -kShowModelDistance * static_cast<float>(showModelObjs_.size() - 1) / 2;
  for (std::size_t i = 0; i < showModelObjs_.size(); ++i) {
    const Ref<RoleItem>& model = showModelObjs_[i];
    if (!model || !model->modelRoot) continue;
    const Vec3 at = model->modelRoot->Position();
    model->modelRoot->SetPosition(Vec3(first + kShowModelDistance * static_cast<float>(i), at.y, at.z));
  }
}

void HallModelShow::Clear() {
  for (const Ref<RoleItem>& model : showModelObjs_) RoleManager::Instance().RemoveRoleItem(model);
  showModelObjs_.clear();
  shownPaths_.clear();
}

}  // namespace Zorvik::UI
