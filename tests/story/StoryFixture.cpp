/*
 * Prepares a launched game with two small books for the story tests. SetUp launches the story
 * scene, replaces two windows with empty ones, writes rows into the config tables and last has the
 * books rebuilt from them. Tests then supply scripts, open a book at its saved place and read back
 * what was saved.
 */
#include "StoryFixture.h"

#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "story/scripts/ChapterScripts.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::StoryModel {
namespace {

class StandInWindow final : public BaseWindow {
  void Init() override {}
};

// The name must match the tag that StandIn writes, as that is how the template finds this class.
const RegisterComponent<StandInWindow> kRegistration("StoryStandInWindow");

}  // namespace

void StoryFixture::StandIn(std::string_view name) {
  const std::string xml = fmt::format("<StoryStandInWindow name='{}' anchor='fill'/>", name);
  // Only bundles already open are reached, so this has to run after Launch.
  for (const auto& bundle : Bundle::AllOpen()) {
    if (bundle->Name().ends_with(ConstDefine::UITemplateBundle) ||
        bundle->Name().ends_with(ConstDefine::LoadingTemplateBundle)) {
      bundle->Add("Template", AssetSource::FromBytes(std::string(name), xml));
    }
  }
}

void StoryFixture::SetUp() {
  Launch(SceneType::StoryScene);
  for (const char* window : {"StoryView", "ErrorView"}) StandIn(window);
  ConfigManager& config = ConfigManager::Instance();
  config.storyBookDataDic[kTextBook] = {.id = kTextBook, .isOpen = true, .mainRoleId = kHeroine, .isWrite = true};
  config.storyBookDataDic[kJsonBook] = {.id = kJsonBook, .isOpen = true, .mainRoleId = kHeroine};
  config.roleDataDic[kHeroine] = {.id = kHeroine, .name = "Ana", .roleType = RoleType::Main, .bookId = kTextBook};
  config.roleDataDic[kNurse] = {.id = kNurse, .name = "Nurse", .roleType = RoleType::Vashen, .bookId = kTextBook};
  // The suits share skin 1 but differ in hair and cloth; tests count on both.
  config.suitDataDic[5] = {.suitId = 5, .skin = 1, .hair = 2, .cloth = 3};
  config.suitDataDic[7] = {.suitId = 7, .skin = 1, .hair = 4, .cloth = 6};
  for (const int book : {kTextBook, kJsonBook}) {
    for (int chapter = 1; chapter <= 2; ++chapter) {
      // Chapter 2 names 3 as its next, for which no row is added here.
      config.chapterDataDic[ConfigManager::ChapterKey(book, chapter)] = {
          .bookID = book, .chapterID = chapter, .nextID = chapter + 1, .ticket = 2, .reward = 1013};
    }
  }
  // Must come last: the books are built from the rows above.
  Relaunch();
}

void StoryFixture::Script(int bookId, std::string_view name, std::string text) {
  // The flag is true for the text book alone, matching the isWrite set in its row.
  Resources::Supply(fmt::format("{}/{}", ChapterScriptFolder(bookId, bookId == kTextBook), name), std::move(text));
}

void StoryFixture::Relaunch() {
  Stories().Dispose();
  Stories().Init();
}

StoryBook& StoryFixture::Open(int bookId) {
  // Loading starts before the place is read, since the book's own current fields are passed on to
  // PlayBook.
  Stories().StartLoadBook(bookId);
  StoryBook& book = *Stories().FindBook(bookId);
  Stories().PlayBook(bookId, book.currentChapter, book.currentParagraph, book.currentNodeNumber);
  return book;
}

BookServerData StoryFixture::SavedBook(int bookId) {
  // Read from the save data rather than the live book, so a test sees what was really stored.
  return DataManager::Instance().GetBookServerDataById<BookServerData>(bookId);
}

}  // namespace Zorvik::StoryModel
