/*
 * Turns the text of a chapter script into node records, one for each row. The text is cut into
 * numbered blocks, RowJoiner joins the lines of each block into rows, and RowDecoder fills a
 * record from each row. The scene and effect names go along by reference, so that one row can
 * leave them for the next. The first bad block or row throws, so a caller gets the whole list or
 * nothing.
 */
#include "story/scripts/TextChapterScript.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/config/ConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "story/scripts/RowCommands.h"

namespace Zorvik::GlobalFunction {
namespace {

using StoryModel::BookNodeData;

constexpr int kRowStep = 10;
constexpr int kLoggedRowCharacters = 160;
constexpr std::string_view kTrialScript = "BookTxt/chapter_test";

// The closing marker is consumed with its block, so the next block needs an opening marker of its
// own: "{10}a{20}{20}b{30}" gives blocks 10 and 20.
const Regex& BlockPattern() {
  static const Regex pattern(R"((\{\d+?\})([\s\S]+?)(\{\d+?\}))");
  return pattern;
}

// An opening marker with more than blanks after it.
const Regex& OpenedBlockPattern() {
  static const Regex pattern(R"((\{\d+\})\s*\S)");
  return pattern;
}

const Regex& RoleTagPattern() {
  static const Regex pattern(R"(\[@.+?\])");
  return pattern;
}

// The views point into the given string, which must outlive them. A line of blanks is not empty
// and is kept.
std::vector<std::string_view> LinesOf(const std::string& body) {
  std::vector<std::string_view> lines;
  for (const std::string_view line : Split(body, '\n')) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The state of joining one block's lines.
class RowJoiner {
public:
  // A quoted line ends a row unless a brace group is open, which waits for a line with "}" and no
  // quote. The lines {, [a 1], "Hi" and } become the one row [a 1]"Hi"}. A [name] or [suit line
  // ends a row in either case.
  void Take(std::string line) {
    const bool hasQuote = Contains(line, "\"");
    if (!hasQuote && Contains(line, "{")) {
      line = ReplaceAll(line, "{", "");
      isBrace_ = true;
    }
    if (Contains(line, "[closet]")) return OpenCloset(line);
    pending_ += line;
    if (isCloset_) return TakeClosetLine(line);
    if (hasQuote && !isBrace_) {
      Emit(pending_);
    } else if (Contains(line, "[name]") || Contains(line, "[suit")) {
      Emit(pending_);
    } else if (Contains(line, "}") && !hasQuote) {
      Emit(pending_);
      isBrace_ = false;
    }
  }

  std::vector<std::string> TakeRows() { return std::move(rows_); }

private:
  // The opening line makes no row itself. The brace state is cleared because TakeClosetLine deals
  // with the closing brace of the closet.
  void OpenCloset(std::string_view line) {
    const auto tag = RoleTagPattern().Find(line);
    roleTag_ = tag ? std::string(tag->front()) : std::string();
    isBrace_ = false;
    isCloset_ = true;
  }

  // Each line becomes a row that ends with the role tag and [closet]. A [tempCloth 1] line waits
  // in pending_ and heads the next row; the closing brace drops what is still waiting.
  void TakeClosetLine(std::string_view line) {
    if (Contains(line, "}")) {
      pending_.clear();
      isCloset_ = false;
    } else if (!Contains(line, "[tempCloth 1]")) {
      Emit(pending_ + roleTag_ + "[closet]");
    }
  }

  // Takes a copy, since pending_ itself is passed in and cleared here.
  void Emit(std::string row) {
    rows_.push_back(std::move(row));
    pending_.clear();
  }

  std::vector<std::string> rows_;
  std::string pending_;
  std::string roleTag_;
  bool isBrace_ = false;
  bool isCloset_ = false;
};

int BlockNumberOf(const std::string& key) {
  const auto number = ParseNumber<int>(key);
  if (!number) throw Error("the block {{{}}} has no 32-bit number", key);
  return *number;
}

}  // namespace

OrderedMap<std::string, std::string> ReadBatchParagraphKey(std::string_view str) {
  OrderedMap<std::string, std::string> blocks;
  for (const Regex::Match& match : BlockPattern().FindAll(str)) {
    const std::string_view marker = match[1];
    std::string key(marker.substr(1, marker.size() - 2));
    if (blocks.contains(key)) throw Error("the block {{{}}} is given twice", key);
    blocks.Add(std::move(key), std::string(match[2]));
  }
  return blocks;
}

std::optional<UnclosedBlock> FindUnclosedBlock(std::string_view str) {
  const std::vector<Regex::Match> blocks = BlockPattern().FindAll(str);
  // The search starts behind the last closing marker, which could otherwise pass for an opening
  // one.
  const std::size_t tail = blocks.empty() ? 0 : blocks.back()[0].data() + blocks.back()[0].size() - str.data();
  const auto opened = OpenedBlockPattern().Find(str.substr(tail));
  if (!opened) return std::nullopt;
  const std::string_view marker = (*opened)[1];
  const auto line = std::count(str.data(), marker.data(), '\n') + 1;
  return UnclosedBlock{std::string(marker), static_cast<int>(line)};
}

std::vector<std::string> JoinRows(std::string_view body) {
  const std::string text = ReplaceAll(Trim(body), "\r\n", "\n");
  RowJoiner joiner;
  for (const std::string_view line : LinesOf(text)) joiner.Take(std::string(line));
  return joiner.TakeRows();
}

void InitNodeData(BookNodeData& nodeData) {
  const BookNodeData kept = nodeData;
  nodeData = {};
  nodeData.paragraphId = kept.paragraphId;
  nodeData.number = kept.number;
  nodeData.music = kept.music;
  nodeData.dialguePos = 1;
}

std::vector<BookNodeData> LoadChapterConfig(std::string_view str, int bookId, int chapter) {
  std::vector<BookNodeData> records;
  for (const auto& [key, body] : ReadBatchParagraphKey(str)) {
    const int paragraphId = BlockNumberOf(key);
    std::string sceneType;
    std::string sameEffectName;
    int number = 0;
    for (const std::string& row : JoinRows(body)) {
      BookNodeData& record = records.emplace_back();
      // Rows count 10, 20, 30 within a block, so the error below gets row 3 back from 30. Both
      // fields are set before InitNodeData, which keeps them.
      record.number = number += kRowStep;
      record.paragraphId = paragraphId;
      InitNodeData(record);
      Log::Info("chapter = {}{{{}}} {}", chapter, paragraphId, Utf8::Prefix(row, kLoggedRowCharacters));
      try {
        DecodeRowStr(record, row, sceneType, sameEffectName, bookId);
      } catch (const Error& error) {
        throw Error("block {{{}}}, row {}: {}", key, number / kRowStep, error.what());
      }
    }
  }
  return records;
}

std::optional<std::string> GetChapterConfig() {
  return Resources::ReadText(kTrialScript);
}

void DecodeRowStr(BookNodeData& nodeData, std::string_view nodeStr, std::string& sceneType, std::string& sameEffectName,
                  int bookId) {
  StoryScripts::RowDecoder(nodeData, sceneType, sameEffectName, bookId).Decode(nodeStr);
}

}  // namespace Zorvik::GlobalFunction
