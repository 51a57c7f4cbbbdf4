#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "story/model/StoryBook.h"
#include "story/reader/StoryView.h"
#include "support/game/ServicesTest.h"

namespace Drive {

// A look choice of two hairstyles: the copper waves, free, and the midnight braid, which costs diamonds.
inline constexpr std::string_view kLooks = R"([
  {"paragraphId": 10, "number": 10, "role": 1, "dialguePos": 1, "optionType": 2, "position": 2, "sceneType": "999_0",
   "content": "How did you wear your hair?", "optionParams1": "1|20", "optionParams2": "3|30"},
  {"paragraphId": 20, "number": 10, "content": "The copper waves, then.", "sceneType": "999_0"},
  {"paragraphId": 30, "number": 10, "content": "The midnight braid, then.", "sceneType": "999_0"}
])";

inline constexpr float kLookApplied = 1.5f;

// Tomas calls; he speaks first, then the heroine answers with a longer line.
inline constexpr std::string_view kCall = R"([
  {"paragraphId": 10, "number": 10, "role": 11, "sayEffect": 4, "functionTagParams": "11", "content": "It's me.",
   "sceneType": "999_0"},
  {"paragraphId": 10, "number": 20, "role": 1, "sayEffect": 4, "functionTagParams": "11",
   "content": "I know it is you, Tomas. Nobody else calls this late, and nobody else lets it ring for so long.",
   "sceneType": "999_0"},
  {"paragraphId": 10, "number": 30, "content": "The line went quiet.", "sceneType": "999_0"}
])";

/// The reader in an empty story scene, reading a book of its own whose single chapter is the given script.
class ReaderTest : public ServicesTest {
protected:
  static constexpr int kBookId = 9001;
  static constexpr float kFirstSceneSeconds = 2;

  void TearDown() override;

  /// Opens the reader on the script and plays the node at that place; the choices named by `prices` cost diamonds,
  /// as "paragraph_node_option" → price, and may be paid in tickets at a third.
  void Open(std::string_view script, int paragraph = 10, int nodeNumber = 0);
  /// The same with nodes made in place, as the text form's reader makes them.
  void Open(const std::vector<Zorvik::StoryModel::BookNodeData>& nodes, int paragraph = 10, int nodeNumber = 0);
  void Price(int paragraph, int nodeNumber, int option, int diamonds, bool isExchange = true);
  void SetWallet(int diamonds, int tickets);
  int Diamonds();
  int Tickets();

  /// Taps the scene where nothing else lies.
  void TapScene();
  /// Waits for the card to open and the line to be typed out.
  void WaitForLine() { Wait(1.5f); }
  /// The number and paragraph of the node on screen, as "paragraph_number".
  std::string Shown();
  Zorvik::UI::StoryView& Reader();

  std::unique_ptr<Zorvik::StoryModel::StoryBook> book_;

private:
  /// The services, once; the tables are read anew then.
  void Prepare();
  void Show(int paragraph, int nodeNumber);

  bool isLaunched_ = false;
};

}  // namespace Drive
