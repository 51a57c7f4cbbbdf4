#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/GarderobeView.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "engine/ui/graphics/RawImage.h"
#include "story/model/StoryManager.h"
#include "ui/window/UIRoot.h"

namespace Zorvik {
namespace {

constexpr std::string_view kIdle = "idle";
constexpr Vec3 kModelPosition{-1, 0, 0};
/// The rig's camera sees a good deal more than a whole figure: its picture is drawn well below the screen's size,
/// small enough that she stands whole between the title and the Buy button.
constexpr float kModelImageScale = 0.6f;

}  // namespace

int GarderobeView::AppearanceIdOf(ApprearancePos pos, int type) const {
  return ConfigManager::Instance()
      .GetAppearanceData(GarderobeManager::Instance().curRoleName, ToInt(pos), type)
      .appearanceId;
}

RoleObject* GarderobeView::SetRole(int roleId) {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  RoleManager& roles = RoleManager::Instance();
  if (wardrobe.curRoleObj && roles.modelShowCameraObject) {
    roles.SetRenderRawImage(modeImage);
  } else {
    if (roleId == 0) {
      const int bookId = DataManager::Instance().GetData<StoryServerData>().currentBookId;
      roleId = ConfigManager::Instance().storyBookDataDic.ValueOr(bookId).mainRoleId;
    }
    wardrobe.curRoleObj = roles.CreateRoleModelRenderTexture(modeImage, roleId, -1, -1, -1);
    if (RoleItem* model = wardrobe.CurModel()) {
      model->modelRoot->SetLocalPosition(kModelPosition);
    }
    const Vec2 size = UI::UIRoot::uiSize * kModelImageScale;
    modeImage->GetNode().Rect().SetSize(size);
    roleCollider->Rect().SetSize(size);
  }
  RoleObject* role = wardrobe.curRoleObj.get();
  if (!role) {
    Log::Error("the wardrobe has no role {} to dress", roleId);
    return nullptr;
  }
  // Role 0 and 1 stand for another role: its looks are those of the model that was made.
  wardrobe.curRoleName = wardrobe.SetCurRoleNameByRoleId(role->m_data.id);
  if (wardrobe.GetEnterType() == EnterType::Eliminate && !wardrobe.tempAppearanceDic.empty()) {
    for (const auto& [pos, type] : wardrobe.tempAppearanceDic) role->ChangeApprearance(Look{{pos, type}}, true);
    wardrobe.tempAppearanceDic.clear();
  }
  for (const auto& [pos, type] : role->m_apprearanceDic) {
    const int id = AppearanceIdOf(pos, type);
    wardrobe.originalAppearanceData[ToInt(pos)] = id;
    wardrobe.lastSavedItemIndexDic[ToInt(pos)] = id;
  }
  role->ShowOrHide(true);
  if (RoleItem* model = role->Item()) model->Play(kIdle, true, false);
  return role;
}

void GarderobeView::OnColliderRole(const std::string& partName) {
  if (isEmotionAnimationLock || isTouchLocked) return;
  const EmotionData* row = ConfigManager::Instance().emotionDic.Find(partName);
  if (!row) return;
  const std::string* animation = expressAnimationDic.Find(row->emotion);
  RoleItem* model = GarderobeManager::Instance().CurModel();
  if (!animation || !model) return;
  std::vector<std::string> sounds;
  for (const std::string& sound : {row->sound1, row->sound2, row->sound3}) {
    if (!sound.empty()) sounds.push_back(sound);
  }
  isEmotionAnimationLock = true;
  // The model calls back also when it cannot play the animation, so the lock never outlasts the reaction.
  model->Play(*animation, true, true, [view = Ref<GarderobeView>(this)] {
    if (view) view->isEmotionAnimationLock = false;
  });
  if (!sounds.empty()) {
    PlaySound(sounds[Util::GetRandomInt(0, static_cast<int>(sounds.size()))]);
  }
}

}  // namespace Zorvik
