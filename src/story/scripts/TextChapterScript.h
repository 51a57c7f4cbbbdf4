#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "story/model/BookNodeData.h"

// The text form of a chapter script: blocks "{10} … {20}", one for each paragraph, whose lines join into rows of
// bracketed commands and quoted texts, one row for each node.
namespace Zorvik::GlobalFunction {

/// The chapter's node records, blocks in text order. Throws an `Error` that names the block and the row.
std::vector<StoryModel::BookNodeData> LoadChapterConfig(std::string_view str, int bookId, int chapter);
/// Block number text to block body, in order of appearance. Throws on a block number given twice.
OrderedMap<std::string, std::string> ReadBatchParagraphKey(std::string_view str);
/// A block opened after the last closed one, with text in it but no closing marker, as a script cut short leaves it.
struct UnclosedBlock {
  std::string marker;
  int line = 0;
};
/// The blocks skip such a block; this finds it, so that it can be named.
std::optional<UnclosedBlock> FindUnclosedBlock(std::string_view str);
/// The initial values of a text-form record; its paragraph, number and music are kept.
void InitNodeData(StoryModel::BookNodeData& nodeData);
/// Decodes one row into the record. The carried scene and effect last for a block.
void DecodeRowStr(StoryModel::BookNodeData& nodeData, std::string_view nodeStr, std::string& sceneType,
                  std::string& sameEffectName, int bookId);
/// The whole text of the trial script "BookTxt/chapter_test", for trying the reader out; nothing when there is none.
std::optional<std::string> GetChapterConfig();
/// The lines of a block joined into rows.
std::vector<std::string> JoinRows(std::string_view body);

}  // namespace Zorvik::GlobalFunction
