/*
 * Registers one role object per configured role, lends out spare models and keeps the cloned
 * attachments that models share. Init has to run before models are built, since it creates the
 * pool node passed to each new one. A spare stays owned by spareModels_ until Dispose, while
 * references to it move between the waiting and in-use lists as GetRoleItem hands it out and
 * RemoveRoleItem takes it back. Saved state flows from the record into the roles on load and back
 * into it on save.
 */
#include "characters/RoleManager.h"

#include <algorithm>

#include "characters/RoleItem.h"
#include "characters/RoleObject.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/util/GlobalFunction.h"
#include "engine/scene/Node.h"
#include "story/model/StoryManager.h"

namespace Zorvik {

namespace {

constexpr std::string_view kPoolName = "RoleItemPoolObj";
constexpr float kPoolScale = 0.01f;

template <class T>
void AppendOnce(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
  if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

}  // namespace

RoleManager::RoleManager() : cacheAttachmentMap(std::make_shared<OrderedMap<std::string, AttachmentPtr>>()) {}

RoleManager::~RoleManager() = default;

void RoleManager::Init() {
  if (!roleItemPoolObj) {
    roleItemPoolObj = Node::Create(std::string(kPoolName));
    roleItemPoolObj->MakePersistent();
    roleItemPoolObj->SetPosition(cachePos);
    roleItemPoolObj->SetLocalScale(kPoolScale);
  }
  for (const auto& [id, row] : ConfigManager::Instance().roleDataDic) {
    // A role already registered keeps its object, so references to it and its built model survive
    // a second Init.
    if (!roleDic.contains(id)) roleDic[id] = std::make_unique<RoleObject>(row);
  }
  // Comes after the loop because only a registered role can take its saved entry. On a repeated
  // Init it also writes the record's values over those of the roles that were kept.
  LoadServerData();
}

Ref<RoleObject> RoleManager::GetMainRole() const {
  const StoryModel::StoryManager& story = StoryModel::StoryManager::Instance();
  if (!story.currentSelectBook) return nullptr;
  const int bookId = story.CurrentBookId();
  for (const auto& [id, role] : roleDic) {
    if (role->m_data.roleType == RoleType::Main && role->m_data.bookId == bookId) return role.get();
  }
  return nullptr;
}

RoleObject* RoleManager::FindRole(int roleId) const {
  const auto* role = roleDic.Find(roleId);
  return role ? role->get() : nullptr;
}

Ref<RoleObject> RoleManager::GetRoleObject(int roleId) {
  RoleObject* role = FindRole(roleId);
  if (!role) {
    GlobalFunction::ShowTip(fmt::format("找不到角色ID = {}", roleId), 0);
    return nullptr;
  }
  // Builds on the first request only. For a role that already has its model this changes nothing,
  // so one hidden earlier stays hidden.
  role->CreateItem();
  return role;
}

void RoleManager::RemoveRoleObject(const Ref<RoleObject>& roleObj) {
  if (roleObj) roleObj->ShowOrHide(false);
}

void RoleManager::HideRoleModel(int roleId) {
  if (RoleObject* role = FindRole(roleId)) role->ShowOrHide(false);
}

Ref<RoleItem> RoleManager::BuildSpare(const RoleObject& role) {
  // spareModels_ holds the owning pointer and the lists hold only a Ref, so taking a model off a
  // list does not destroy it.
  auto& model = spareModels_.emplace_back(std::make_unique<RoleItem>(role.m_data, roleItemPoolObj));
  model->CopyObject(role);
  return model.get();
}

Ref<RoleItem> RoleManager::GetRoleItem(int roleId) {
  const RoleObject* role = FindRole(roleId);
  if (!role) return nullptr;
  auto& waiting = roleItemCacheDic[roleId];
  auto& inUse = roleItemUseDic[roleId];
  Ref<RoleItem> model;
  // A spare that a caller disposed while it waited is passed over.
  while (!waiting.empty() && !(model && model->IsAlive())) {
    model = waiting.back();
    waiting.pop_back();
  }
  // Builds when nothing waited or when the last spare taken was dead. With two spares waiting and
  // the newer one dead, the loop drops that one, takes the older and nothing is built here.
  if (!model || !model->IsAlive()) model = BuildSpare(*role);
  model->ShowOrHide(true);
  inUse.push_back(model);
  return model;
}

void RoleManager::RemoveRoleItem(const Ref<RoleItem>& roleItem) {
  if (!roleItem) return;
  auto* inUse = roleItemUseDic.Find(roleItem->roleId);
  // A role id with no in-use list has never lent out a spare, so the model is left untouched.
  if (!inUse) return;
  // Appending once keeps a model that is returned twice from waiting twice, which would later hand
  // it to two callers.
  AppendOnce(roleItemCacheDic[roleItem->roleId], roleItem);
  roleItem->ShowOrHide(false);
  EraseFirst(*inUse, roleItem);
  roleItem->SetParent(roleItemPoolObj, false, true);
  roleItem->ShowOrHide(false);
}

std::vector<Ref<RoleItem>> RoleManager::SpareModels(int roleId) const {
  std::vector<Ref<RoleItem>> models;
  for (const auto* lists : {&roleItemCacheDic, &roleItemUseDic}) {
    if (const auto* list = lists->Find(roleId)) models.insert(models.end(), list->begin(), list->end());
  }
  return models;
}

bool RoleManager::IsInUse(const Ref<RoleItem>& roleItem) const {
  const auto* inUse = roleItem ? roleItemUseDic.Find(roleItem->roleId) : nullptr;
  return inUse && std::ranges::find(*inUse, roleItem) != inUse->end();
}

void RoleManager::ChangeAllAppreance(int roleId, ApprearancePos pos, int type) {
  for (const Ref<RoleItem>& model : SpareModels(roleId)) {
    if (model) model->SetAppearance(pos, type);
  }
}

void RoleManager::HideCacheRole() {
  for (const auto& [id, waiting] : roleItemCacheDic) {
    for (const Ref<RoleItem>& model : waiting) {
      if (model) model->ShowOrHide(false);
    }
  }
}

void RoleManager::AddAttachmentRef(SkeletonClothChanger& component, const std::string& spriteName,
                                   AttachmentPtr attachment) {
  (*cacheAttachmentMap)[spriteName] = std::move(attachment);
  AppendOnce(attachmentComponentRef[spriteName], Ref<SkeletonClothChanger>(component));
}

void RoleManager::RemoveAttachmentRef(SkeletonClothChanger& component) {
  const Ref<SkeletonClothChanger> user(component);
  for (auto& [spriteName, users] : attachmentComponentRef) EraseFirst(users, user);
  for (const auto& [spriteName, users] : attachmentComponentRef) {
    // The entry becomes null instead of being erased; CloneFor reads null as a miss and clones the
    // sprite again. If A and B are listed for a sprite, removing A keeps the clone cached and
    // removing B drops it.
    if (users.empty()) (*cacheAttachmentMap)[spriteName] = nullptr;
  }
}

void RoleManager::Dispose() {
  roleItemCacheDic.clear();
  roleItemUseDic.clear();
  roleDic.clear();
  // Emptied in place, since each initialised changer holds a pointer to this same map.
  cacheAttachmentMap->clear();
  attachmentComponentRef.clear();
  spareModels_.clear();
  if (roleItemPoolObj) roleItemPoolObj->Destroy();
  roleItemPoolObj = nullptr;
}

void RoleManager::LoadServerData() {
  const AllRoleServerData& record = DataManager::Instance().GetData<AllRoleServerData>();
  if (!record.roleServerDataList) return;
  for (const auto& [key, entry] : *record.roleServerDataList) {
    if (RoleObject* role = FindRole(entry.id)) role->LoadServerData(entry);
  }
}

void RoleManager::SaveServerData() {
  auto& list = DataManager::Instance().GetData<AllRoleServerData>().roleServerDataList;
  if (!list) list.emplace();
  // The id as text is the key: role 12 is stored under "12", and saving again replaces that entry.
  for (const auto& [id, role] : roleDic) (*list)[std::to_string(id)] = role->GetServerData();
}

void RoleManager::SaveServerDataById(int roleId) {
  const RoleObject* role = FindRole(roleId);
  if (!role) return;
  auto& list = DataManager::Instance().GetData<AllRoleServerData>().roleServerDataList;
  if (!list) list.emplace();
  (*list)[std::to_string(roleId)] = role->GetServerData();
}

}  // namespace Zorvik
