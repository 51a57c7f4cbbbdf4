// What the player chooses or pays for, and what it buys, are kept in different files: whatever the moment of a kill,
// the game that starts again has either both or neither, and once the story has gone on, both.
#include <filesystem>
#include <fstream>

#include "characters/RoleServerData.h"
#include "core/save/DataManager.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "support/game/KillTest.h"

namespace Zorvik {
namespace {

using StoryModel::StoryManager;

constexpr int kFirstBook = 1001;
constexpr int kHeroine = 1;
constexpr std::string_view kName = "Ada";

/// Where the book was left, as a number that grows as the reading goes on.
int Place(int bookId) {
  const auto cursor = StoryManager::Instance().BookCursor(bookId);
  return cursor ? cursor->chapter * 1'000'000 + cursor->paragraph * 1000 + cursor->nodeNumber : 0;
}

const RoleServerData* SavedRole(int roleId) {
  const auto& roles = DataManager::Instance().GetData<AllRoleServerData>().roleServerDataList;
  return roles ? roles->Find(std::to_string(roleId)) : nullptr;
}

int SavedLook(const RoleServerData& role, ApprearancePos position) {
  return role.apprearanceDic ? role.apprearanceDic->ValueOr(std::to_string(ToInt(position))) : 0;
}

using KilledPurchaseTest = Drive::KillTest;

TEST_F(KilledPurchaseTest, TheHeroinesNameAndHerLookAreKeptOnceTheStoryHasGoneOn) {
  // A new player begins at the first node; the third one after it asks for the heroine's name.
  Run("until window StoryView\nread 3\nexpect node 1_10_40\nwait 1");
  const int naming = Place(kFirstBook);
  int choosing = 0;
  ForEachKill(
      [&] {
        Run(fmt::format("tap StoryView nameInput\ntype {}\ntap StoryView sureNameBtn", kName));
        Run("until value node 1_10_50\nread 1\nexpect node 1_10_60\nwait 1");
        choosing = Place(kFirstBook);
        // The second hairstyle of the row, which is free.
        Run("tap StoryView rightBtn\nwait 0.2\ntap StoryView apprearanceChooseBtn\nread 1");
      },
      [&](int landed, int writes) {
        SCOPED_TRACE(testing::Message() << "killed after " << landed << " of " << writes << " writes");
        Run("hall");
        const RoleServerData* heroine = SavedRole(kHeroine);
        const int place = Place(kFirstBook);
        if (place > naming) {
          ASSERT_TRUE(heroine) << "the story went on without the name";
          EXPECT_EQ(heroine->roleName, std::optional<std::string>(kName)) << "the story went on without the name";
        }
        if (place > choosing) {
          EXPECT_EQ(SavedLook(*heroine, ApprearancePos::Hair), 2) << "the story went on without the look";
        }
        EXPECT_TRUE(landed < writes || place > choosing) << "the story never went on";
      });
}

}  // namespace
}  // namespace Zorvik
