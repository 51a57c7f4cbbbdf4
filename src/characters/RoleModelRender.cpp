// The render rig: a dressed copy of a role, drawn by its own camera into a window's picture.

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/resource/RTemplate.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "engine/scene/Node.h"
#include "ui/widgets/CameraRenderTexture.h"

namespace Zorvik {

namespace {

constexpr std::string_view kRigTemplate = "SkeletonModelRender";
constexpr std::string_view kModelChild = "model";
constexpr std::string_view kCameraChild = "modelCamera";
constexpr int kPlayerRoleId = 1;
constexpr int kKeepOwn = -1;

// Type 7 for hair replaces the copied hair, while -1 leaves the entry as it was.
void Override(Look& look, ApprearancePos pos, int type) {
  if (type != kKeepOwn) look[pos] = type;
}

}  // namespace

std::unique_ptr<RoleObject> RoleManager::CreateRoleModelRenderTexture(const Ref<RawImage>& rawImage, int roleId,
                                                                      int skinID, int hairID, int clothID) {
  const int mainRoleId = DataManager::Instance().GetData<CommonServerData>().currentMainRoleId;
  // Id 1 is redirected only when a main role is recorded; with 0 there, it stays 1.
  if (roleId == kPlayerRoleId && mainRoleId != 0) roleId = mainRoleId;
  DestroyRoleModel();
  // The copy's model needs the pool node and the lookup below needs a filled registry; both are
  // gone if Dispose ran earlier.
  Init();
  modelShowCameraObject = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, kRigTemplate);
  if (!modelShowCameraObject) return nullptr;
  modelShowCameraObject->MakePersistent();

  const RoleObject* registered = FindRole(roleId);
  if (!registered) return nullptr;
  // The copy is not entered in roleDic, so trying on looks changes neither the registered role nor
  // what SaveServerData stores. Its temporary cloth stays at none, so the picture shows the look
  // itself.
  auto copy = std::make_unique<RoleObject>(registered->m_data);
  copy->m_apprearanceDic = registered->m_apprearanceDic;
  Override(copy->m_apprearanceDic, ApprearancePos::Skin, skinID);
  Override(copy->m_apprearanceDic, ApprearancePos::Hair, hairID);
  Override(copy->m_apprearanceDic, ApprearancePos::Cloth, clothID);
  // Dresses the model from m_apprearanceDic, so the overrides must be in place by now.
  copy->CreateItem();
  if (RoleItem* model = copy->Item()) {
    model->SetParent(modelShowCameraObject->Find(kModelChild), true, false);
    model->SetLayer(Layer::Model);
  }
  SetRenderRawImage(rawImage);
  return copy;
}

void RoleManager::SetRenderRawImage(const Ref<RawImage>& rawImage) {
  if (!modelShowCameraObject) return;
  if (const auto camera = modelShowCameraObject->Find<CameraRenderTexture>(kCameraChild)) {
    camera->SetRenderRawImage(rawImage);
  }
}

void RoleManager::DestroyRoleModel() {
  if (modelShowCameraObject) modelShowCameraObject->Destroy();
  // With the reference null, SetRenderRawImage returns early until a new rig exists.
  modelShowCameraObject = nullptr;
}

}  // namespace Zorvik
