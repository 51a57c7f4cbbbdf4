#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "story/model/BookParagraph.h"

namespace Zorvik::StoryModel {

inline constexpr int kFirstParagraphId = 10;

/// A loaded chapter: its paragraphs by id, the paragraph being read, and the roles and looks it needs.
class BookChapter final {
public:
  explicit BookChapter(int chapterNumber) : chapter(chapterNumber) {}

  void Reset();
  bool IsHaveNextNode() const;
  /// Node 0 is the paragraph's first. False, and logged, when the paragraph or the node is missing.
  bool Play(int paragraphId, int nodeNumber);
  bool Play(int paragraphId);
  /// True: the next node of the current paragraph. False: the node under the current paragraph's cursor again.
  bool Play(bool isNext);
  BookParagraph* FindParagraph(int paragraphId);
  const BookParagraph* FindParagraph(int paragraphId) const;
  bool HasNode(int paragraphId, int nodeNumber) const;

  /// Read a script into this new chapter; each returns the nodes in script order. Throw an `Error` on a fault.
  std::vector<std::shared_ptr<BookNode>> LoadJsonData(std::string_view json, std::string_view sourceName = "JSON");
  std::vector<std::shared_ptr<BookNode>> LoadNodeDataList(const std::vector<BookNodeData>& nodeDataList);

  int chapter = 0;
  int currentParagraphId = kFirstParagraphId;
  OrderedMap<int, BookParagraph> paragraphDic;
  /// How many figures of each role the chapter shows at once.
  OrderedMap<int, int> roleUseNumDic;
  /// By role and look part, the looks that the chapter shows or offers.
  OrderedMap<int, OrderedMap<ApprearancePos, std::vector<int>>> roleUseAppreaceDic;

private:
  enum class ScriptForm { Json, Text };
  void Assemble(const BookNodeData& data, ScriptForm form, std::vector<std::shared_ptr<BookNode>>& nodes);
  void AddLooks(int roleKey, const BookNodeData& data, ScriptForm form, const std::vector<int>& looks);
  void Close();
};

}  // namespace Zorvik::StoryModel
