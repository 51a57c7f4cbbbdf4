#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/ApprearancePos.h"
#include "characters/RoleServerData.h"
#include "characters/SkeletonClothChanger.h"
#include "core/singleton/Singleton.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Node;
class RawImage;
}  // namespace Engine

namespace Zorvik {

class RoleItem;
class RoleObject;

/// By look position, the types that a chapter shows of one role.
using LookUse = OrderedMap<ApprearancePos, std::vector<int>>;

/// What a loaded chapter needs of the cast: how many figures of each role it shows at once, and their looks. The
/// story model owns both maps; the chapter preparation adds to the looks.
struct ChapterRoles {
  const OrderedMap<int, int>* roleUseNumDic = nullptr;
  OrderedMap<int, LookUse>* roleUseAppreaceDic = nullptr;

  explicit operator bool() const { return roleUseNumDic && roleUseAppreaceDic; }
};

/// The registry of story roles, rebuilt from the role table and the save record after every scene change. All its
/// models live under one pool node out of view; spare models of a role wait there between uses. It also keeps the
/// attachments that cloth changers clone, shared by sprite name, with the changers that use each one.
class RoleManager final : public Singleton<RoleManager> {
public:
  RoleManager();
  ~RoleManager() override;

  /// Registers every configured role not yet registered, and applies the save record again.
  void Init();
  /// The first main role of the current book.
  Ref<RoleObject> GetMainRole() const;
  /// The role with its main model built; a tip and null for an unknown id.
  Ref<RoleObject> GetRoleObject(int roleId);
  /// Quietly null for an unknown id; builds nothing.
  RoleObject* FindRole(int roleId) const;
  void RemoveRoleObject(const Ref<RoleObject>& roleObj);
  void HideRoleModel(int roleId);
  /// A spare model of a role whose main model exists, active and counted as in use; the caller places it.
  Ref<RoleItem> GetRoleItem(int roleId);
  void RemoveRoleItem(const Ref<RoleItem>& roleItem);
  /// Every spare model of the role, waiting or in use; not the main model.
  void ChangeAllAppreance(int roleId, ApprearancePos pos, int type);
  void HideCacheRole();

  void AddAttachmentRef(SkeletonClothChanger& component, const std::string& spriteName, AttachmentPtr attachment);
  void RemoveAttachmentRef(SkeletonClothChanger& component);

  /// Empties the registry and destroys the pool with the models under it. The render rig stays.
  void Dispose();

  void LoadServerData();
  void ReLoadServerData() { LoadServerData(); }
  void SaveServerData();
  void SaveServerDataById(int roleId);

  /// Chapter 0 is the book's current chapter.
  int CaculateInitRoleItemByChapterFrameCount(int bookId, int chapter);
  int CaculatePreLoadRoleSpritesCount(int roleId, LookUse& useAppreaceList);
  /// Builds the chapter's models and spare models and preloads its sprites; `onStep` once per sprite part.
  Routine InitRoleItemByChapter(int bookId, int chapter, std::function<void()> onStep);
  Routine PreLoadRoleSpirtes(int roleId, LookUse useAppreaceList, std::function<void()> callback);

  /// Shows a copy of the role, in the given look (-1 keeps its own), in `rawImage`. Role 1 is the current main role.
  /// The caller owns the copy and disposes it; null when the role is unknown.
  std::unique_ptr<RoleObject> CreateRoleModelRenderTexture(const Ref<RawImage>& rawImage, int roleId, int skinID,
                                                           int hairID, int clothID);
  void SetRenderRawImage(const Ref<RawImage>& rawImage);
  void DestroyRoleModel();

  const Ref<Node>& PoolObject() const { return roleItemPoolObj; }
  const OrderedMap<int, std::unique_ptr<RoleObject>>& Roles() const { return roleDic; }
  /// The spare models of a role, waiting and in use.
  std::vector<Ref<RoleItem>> SpareModels(int roleId) const;
  bool IsInUse(const Ref<RoleItem>& roleItem) const;

  /// Where the role needs of a chapter come from, when not from the story model; tests set it. Chapter 0 is resolved
  /// before.
  std::function<ChapterRoles(int bookId, int chapter)> chapterRoleSource;

  AttachmentCache cacheAttachmentMap;
  OrderedMap<std::string, std::vector<Ref<SkeletonClothChanger>>> attachmentComponentRef;
  int currentInitBook = 0;
  int currentInitChapter = 0;
  Ref<Node> modelShowCameraObject;

private:
  Ref<RoleItem> BuildSpare(const RoleObject& role);
  ChapterRoles FindChapter(int bookId, int chapter) const;

  OrderedMap<int, std::unique_ptr<RoleObject>> roleDic;
  /// Every spare model; the two lists below refer to them.
  std::vector<std::unique_ptr<RoleItem>> spareModels_;
  OrderedMap<int, std::vector<Ref<RoleItem>>> roleItemCacheDic;
  OrderedMap<int, std::vector<Ref<RoleItem>>> roleItemUseDic;
  Ref<Node> roleItemPoolObj;
  Vec3 cachePos{0, -99, 0};
};

}  // namespace Zorvik
