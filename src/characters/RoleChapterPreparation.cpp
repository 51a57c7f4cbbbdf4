// The cast's share of loading a chapter: main models, spare models and the sprites of every look it shows.

#include "characters/LookParts.h"
#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "engine/base/Log.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik {

namespace {

constexpr int kNudeCloth = 0;
constexpr int kSpareFromUses = 3;

// Only these two types get spare models in InitRoleItemByChapter; roles of other types make do
// with the one CreateItem makes.
bool KeepsSpares(RoleType type) {
  return type == RoleType::Main || type == RoleType::Startegy;
}

/// The positions in ascending order.
std::vector<ApprearancePos> Positions(const LookUse& use, bool withNone) {
  // Walking the enum instead of the map fixes the order whatever order the looks were recorded in.
  // None is left out for counting and kept for loading. Positions without an entry are dropped, so
  // callers index only keys that exist.
  std::vector<ApprearancePos> positions;
  for (const ApprearancePos pos : EnumValues<ApprearancePos>()) {
    if ((withNone || pos != ApprearancePos::None) && use.contains(pos)) positions.push_back(pos);
  }
  return positions;
}

/// What the story model has loaded of that chapter.
ChapterRoles LoadedChapter(int bookId, int chapter) {
  // An unknown book or a chapter that is not loaded gives an empty result, which tests false in
  // the callers.
  StoryModel::StoryBook* book = StoryModel::StoryManager::Instance().FindBook(bookId);
  const auto* loaded = book ? book->chapterDic.Find(chapter) : nullptr;
  if (!loaded || !*loaded) return {};
  return {&(*loaded)->roleUseNumDic, &(*loaded)->roleUseAppreaceDic};
}

}  // namespace

// Chapter 0 stands for the book's current chapter: with currentChapter at 4, asking for 0 looks up
// 4. It stays 0 if the book is not found. A chapterRoleSource, when set, is asked instead of the
// story model.
ChapterRoles RoleManager::FindChapter(int bookId, int chapter) const {
  if (chapter == 0) {
    if (const StoryModel::StoryBook* book = StoryModel::StoryManager::Instance().FindBook(bookId)) {
      chapter = book->currentChapter;
    }
  }
  ChapterRoles roles = chapterRoleSource ? chapterRoleSource(bookId, chapter) : LoadedChapter(bookId, chapter);
  if (!roles) Log::Error("the cast of book {} chapter {} is not loaded", bookId, chapter);
  return roles;
}

int RoleManager::CaculatePreLoadRoleSpritesCount(int roleId, LookUse& useAppreaceList) {
  const RoleObject* role = FindRole(roleId);
  if (!role) return 0;
  // The list is the caller's own, so the added cloth stays in the chapter's record and a later
  // preload of that record reads it too.
  if (role->m_data.roleType == RoleType::Main) useAppreaceList[ApprearancePos::Cloth].push_back(kNudeCloth);
  int count = 0;
  for (const ApprearancePos pos : Positions(useAppreaceList, false)) {
    for (const int type : useAppreaceList[pos]) {
      const AppearanceData row = ConfigManager::Instance().GetAppearanceData(role->m_data.resPath, ToInt(pos), type);
      const auto parts = CombineParts(row.combine);
      if (parts.empty()) {
        Log::Error("can't find apprearanceData in roleName {} pos {} appreaceType {}", role->m_data.resPath,
                   EnumName(pos), type);
      }
      // Each part of a combination is one sprite, so a look of three parts adds 3. A look without
      // parts is logged and adds nothing.
      count += static_cast<int>(parts.size());
    }
  }
  return count;
}

int RoleManager::CaculateInitRoleItemByChapterFrameCount(int bookId, int chapter) {
  const ChapterRoles roles = FindChapter(bookId, chapter);
  if (!roles) return 0;
  int total = 0;
  // From three uses on, a role adds its uses and its sprites: 5 uses and 12 sprite parts make 17.
  // With 1 or 2 uses it adds just those, and with none, nothing.
  for (const auto& [roleId, uses] : *roles.roleUseNumDic) {
    if (!FindRole(roleId)) {
      Log::Error("can't find role = {}", roleId);
    } else if (uses >= kSpareFromUses) {
      total += uses + CaculatePreLoadRoleSpritesCount(roleId, (*roles.roleUseAppreaceDic)[roleId]);
    } else if (uses > 0) {
      total += uses;
    }
  }
  return total;
}

Routine RoleManager::InitRoleItemByChapter(int bookId, int chapter, std::function<void()> onStep) {
  const ChapterRoles first = FindChapter(bookId, chapter);
  if (!first) co_return;
  // Copied, and the chapter found again after every wait: the story model may drop it meanwhile.
  const OrderedMap<int, int> useCounts = *first.roleUseNumDic;
  for (const auto& [roleId, uses] : useCounts) {
    const ChapterRoles roles = FindChapter(bookId, chapter);
    if (!roles) co_return;
    RoleObject* role = FindRole(roleId);
    if (!role) {
      Log::Error("can't find role = {}", roleId);
      continue;
    }
    // The main model must exist before the sprites are loaded: PreLoadRoleSpirtes takes the cloth
    // changer from it and returns at once without one.
    role->CreateItem();
    std::vector<int>& cloths = (*roles.roleUseAppreaceDic)[roleId][ApprearancePos::Cloth];
    const int savedCloth = role->m_apprearanceDic.ValueOr(ApprearancePos::Cloth, 1);
    // The cloth the role wears now is loaded even if the chapter does not list it: {2, 3} with 5
    // saved becomes {2, 3, 5}.
    if (std::ranges::find(cloths, savedCloth) == cloths.end()) cloths.push_back(savedCloth);
    const RoleType type = role->m_data.roleType;
    // The registry may be emptied while this waits, so nothing of the role is used afterwards.
    if (uses > 0) co_await PreLoadRoleSpirtes(roleId, (*roles.roleUseAppreaceDic)[roleId], onStep);
    // The main model covers one use, so a role with 4 uses needs three spares, for i = 0, 1 and 2.
    if (!KeepsSpares(type) || uses < 2) continue;
    for (int i = 0; i <= uses - 2; ++i) {
      // The registry may have been emptied during the frames waited.
      if (!FindRole(roleId) || !roleItemPoolObj) co_return;
      auto& waiting = roleItemCacheDic[roleId];
      // Spares already waiting are counted in: with two there and 4 uses, only i = 2 builds one.
      if (static_cast<int>(waiting.size()) <= i) {
        const Ref<RoleItem> spare = BuildSpare(*FindRole(roleId));
        spare->ShowOrHide(true);
        waiting.push_back(spare);
      }
      co_await NextFrame();
    }
  }
  // Reached only when the whole cast was gone through; an early return leaves the previous book
  // and chapter recorded.
  currentInitBook = bookId;
  currentInitChapter = chapter;
}

// The looks are taken by value because the routine spans many frames, in which the chapter's own
// record may go away. The changer and the role name are likewise fetched before the first wait,
// and the role is not touched again.
Routine RoleManager::PreLoadRoleSpirtes(int roleId, LookUse useAppreaceList, std::function<void()> callback) {
  const RoleObject* role = FindRole(roleId);
  if (!role || !role->m_item || !role->m_item->clothChanger) co_return;
  const Ref<SkeletonClothChanger> changer = role->m_item->clothChanger;
  const std::string roleName = role->m_item->roleName;
  for (const ApprearancePos pos : Positions(useAppreaceList, true)) {
    for (const int type : useAppreaceList[pos]) {
      const AppearanceData row = ConfigManager::Instance().GetAppearanceData(roleName, ToInt(pos), type);
      if (row.appearanceId == 0) continue;
      for (const LookPart& part : LookParts(row)) {
        const auto sprite = RTexture::Instance().LoadSprite(part.spriteName, ConstDefine::RoleSpriteBundle, false);
        if (!sprite) {
          Log::Warning("PreLoadRoleSpirtes spirte can't be null, spriteName = {}", part.spriteName);
        } else if (changer) {
          const AttachmentPtr* origin = changer->originAMap.Find(part.attachmentKey);
          // The first clone made for a sprite name is kept, so looks that share a sprite do not
          // clone it twice. Without an original attachment under the part's key, the sprite is
          // loaded but no clone is cached.
          if (origin && *origin && !cacheAttachmentMap->contains(part.spriteName)) {
            attachmentComponentRef[part.spriteName];
            (*cacheAttachmentMap)[part.spriteName] = (*origin)->CloneOnto(sprite);
          }
        }
        // A part whose sprite is missing still reports a step and takes a frame, so the number of
        // steps depends on the parts listed and not on what could be loaded.
        if (callback) callback();
        co_await NextFrame();
      }
    }
  }
}

}  // namespace Zorvik
