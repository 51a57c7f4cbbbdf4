#pragma once

#include <string>
#include <string_view>

#include "story/model/BookNode.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "support/engine/LogCapture.h"
#include "support/game/ServicesTest.h"

namespace Zorvik::StoryModel {

/// Two small books of its own: 9001 in the text form and 9002 in JSON, with their roles, suits and chapter rows.
class StoryFixture : public Drive::ServicesTest {
protected:
  static constexpr int kTextBook = 9001;
  static constexpr int kJsonBook = 9002;
  static constexpr int kHeroine = 91;
  static constexpr int kNurse = 92;

  void SetUp() override;

  /// For this run, an empty window takes the place of that one, which may be one that the loading bundle holds.
  static void StandIn(std::string_view name);
  /// Gives the book's folder a script of that name.
  static void Script(int bookId, std::string_view name, std::string text);
  /// The books are built again from the tables and the save files, as at a new launch.
  static void Relaunch();
  /// Opens the book as the loading window does, where it was left.
  static StoryBook& Open(int bookId);
  static StoryManager& Stories() { return StoryManager::Instance(); }
  static BookNode& Node() { return *Stories().currentNode; }
  static std::string NodeKey() { return Node().Key(Stories().currentSelectBook->currentChapter); }
  static void Complete() { Node().Complete(); }
  static BookServerData SavedBook(int bookId);

  Engine::LogCapture log;
};

}  // namespace Zorvik::StoryModel
