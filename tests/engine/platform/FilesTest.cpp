#include "engine/platform/Files.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/platform/Preferences.h"

namespace Engine {
namespace {

class FilesTest : public testing::Test {
protected:
  FilesTest() { Files::SetDataFolder(folder_.GetPath()); }

private:
  Files::TemporaryFolder folder_;
};

TEST_F(FilesTest, AFailureAtAnyStepOfAWriteLeavesTheOldFileAndNothingElse) {
  Files::Write("save", "old");
  int step = 1;
  for (;; ++step) {
    Files::FailStep(step);
    try {
      Files::Write("save", "new");
      break;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("save"));
    }
    EXPECT_EQ(Files::Read("save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::DataFolder()), {}), 1);
  }
  EXPECT_GT(step, 4);
  EXPECT_TRUE(Files::IsFailurePending());
  Files::FailStep(0);
  EXPECT_EQ(Files::Read("save"), "new");
}

TEST_F(FilesTest, AbsentEmptyAndUnreadableDiffer) {
  Files::Write("empty", "");
  Files::CreateFolder("folder");
  EXPECT_EQ(Files::Read("absent"), std::nullopt);
  EXPECT_EQ(Files::Read("empty"), "");
  EXPECT_THROW(Files::Read("folder"), Error);
  EXPECT_THROW(Files::Write("folder", "x"), Error);
}

TEST_F(FilesTest, AppendsCopiesAndRemoves) {
  const std::string large(100'000, '\0');
  Files::Append("log", large);
  Files::Append("log", "end");
  Files::Copy("log", "copy");
  Files::Remove("log");
  Files::Remove("log");
  EXPECT_FALSE(Files::Exists("log"));
  EXPECT_EQ(Files::Read("copy"), large + "end");
}

TEST_F(FilesTest, PreferencesOutliveABrokenFileUntilTheyAreDeleted) {
  Files::Write("preferences.json", "{broken");
  Preferences::Set("name", "Zoë\n");
  Preferences::Set("other", "1");
  EXPECT_EQ(Preferences::Get("name"), "Zoë\n");
  Preferences::DeleteAll();
  EXPECT_EQ(Preferences::Get("name"), "");
}

}  // namespace
}  // namespace Engine
