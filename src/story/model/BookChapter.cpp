/*
 * Builds a chapter from a JSON script or from ready node records, then plays it by paragraph and
 * node. Both loaders send each record through Assemble, which files the node under its paragraph
 * and tallies the figures and looks its role needs, and they finish with Close, which sorts the
 * paragraphs. Playing by paragraph id moves currentParagraphId, while the cursor inside a
 * paragraph belongs to BookParagraph. Loading adds to what is there and clears nothing, so each
 * load needs a new chapter.
 */
#include "story/model/BookChapter.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/SuitLook.h"
#include "core/config/ConfigManager.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"

namespace Zorvik::StoryModel {
namespace {

constexpr int kTextFormLookFigures = 2;

void AddOnce(std::vector<int>& list, int value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

// Searches by the suitId field, not by the table's key. An entry that is no number or names no
// suit throws, which ends the whole load.
const SuitData& SuitOf(std::string_view entry) {
  const auto suitId = ParseNumber<int>(Trim(entry));
  if (!suitId) throw Error("the suit \"{}\" is not a number", entry);
  for (const auto& [key, suit] : ConfigManager::Instance().suitDataDic) {
    if (suit.suitId == *suitId) return suit;
  }
  throw Error("there is no suit {}", *suitId);
}

BookNodeData ReadNode(const JsonValue& element, const std::string& place) {
  if (element.GetKind() != JsonValue::Kind::Object) throw Error("{}: a node is not an object", place);
  // Assemble files the node by this id, so it is checked before the record is converted.
  const JsonValue* paragraphId = element.Find("paragraphId");
  if (!paragraphId || paragraphId->GetKind() != JsonValue::Kind::Integer) {
    throw Error("{}: a node needs an integer \"paragraphId\"", place);
  }
  BookNodeData node = Json::FromValue<BookNodeData>(element, place);
  // A number that names none of the kinds is kept: the reader plays it as it plays any kind it does not know.
  const auto check = [&](auto value, std::string_view key) {
    if (!IsDeclared(value))
      Log::Warning("{}: \"{}\" has no kind {}, and is kept as a number", place, key, ToInt(value));
  };
  check(node.sayEffect, "sayEffect");
  check(node.optionType, "optionType");
  check(node.position, "position");
  check(node.functionTag, "functionTag");
  return node;
}

}  // namespace

void BookChapter::Reset() {
  currentParagraphId = kFirstParagraphId;
  for (auto& [id, paragraph] : paragraphDic) paragraph.Reset();
}

bool BookChapter::IsHaveNextNode() const {
  const BookParagraph* paragraph = FindParagraph(currentParagraphId);
  return paragraph && paragraph->IsHaveNextNode();
}

bool BookChapter::Play(int paragraphId, int nodeNumber) {
  // Set before the node is announced, so a listener already finds the new paragraph here; it stays
  // set when the play fails.
  currentParagraphId = paragraphId;
  BookParagraph* paragraph = FindParagraph(paragraphId);
  const bool played = paragraph && (nodeNumber != 0 ? paragraph->Play(nodeNumber) : paragraph->PlayFirst());
  if (!played) Log::Error("chapter {} has no node {}_{}", chapter, paragraphId, nodeNumber);
  return played;
}

bool BookChapter::Play(int paragraphId) {
  return Play(paragraphId, 0);
}

bool BookChapter::Play(bool isNext) {
  BookParagraph* paragraph = FindParagraph(currentParagraphId);
  if (!paragraph) {
    Log::Error("Error  can't find chapter = {} paragraphId = {}", chapter, currentParagraphId);
    return false;
  }
  return isNext ? paragraph->PlayNext() : paragraph->Play();
}

BookParagraph* BookChapter::FindParagraph(int paragraphId) {
  return paragraphDic.Find(paragraphId);
}

const BookParagraph* BookChapter::FindParagraph(int paragraphId) const {
  return paragraphDic.Find(paragraphId);
}

bool BookChapter::HasNode(int paragraphId, int nodeNumber) const {
  const BookParagraph* paragraph = FindParagraph(paragraphId);
  if (!paragraph || paragraph->nodeList.empty()) return false;
  return nodeNumber == 0 || paragraph->Find(nodeNumber) != nullptr;
}

std::vector<std::shared_ptr<BookNode>> BookChapter::LoadJsonData(std::string_view json, std::string_view sourceName) {
  const JsonValue document = JsonValue::Parse(json, sourceName);
  if (document.GetKind() != JsonValue::Kind::Array) throw Error("{}: a chapter is an array of nodes", sourceName);
  std::vector<std::shared_ptr<BookNode>> nodes;
  int index = 0;
  for (const JsonValue& element : document.Items()) {
    // The place in messages counts from 0: "JSON[3]" is the fourth node.
    Assemble(ReadNode(element, fmt::format("{}[{}]", sourceName, index++)), ScriptForm::Json, nodes);
  }
  Close();
  return nodes;
}

std::vector<std::shared_ptr<BookNode>> BookChapter::LoadNodeDataList(const std::vector<BookNodeData>& nodeDataList) {
  std::vector<std::shared_ptr<BookNode>> nodes;
  for (const BookNodeData& data : nodeDataList) Assemble(data, ScriptForm::Text, nodes);
  Close();
  return nodes;
}

void BookChapter::Assemble(const BookNodeData& data, ScriptForm form, std::vector<std::shared_ptr<BookNode>>& nodes) {
  auto node = std::make_shared<BookNode>(data);
  const int lookRole = node->GetApprearanceRoleId();
  // A look choice counts for the role whose look it offers, even when the node names none; other
  // nodes count for their own role, and 0 is not counted.
  const int roleKey = lookRole != 0 ? lookRole : data.role;
  if (roleKey != 0) {
    const bool isLook = data.optionType == OptionType::Apprearance;
    const int need = form == ScriptForm::Text ? (isLook ? kTextFormLookFigures : 1) : node->GetUseRoleNum();
    int& figures = roleUseNumDic[roleKey];
    // Keeps the largest need, not a sum: a role with forty plain lines still needs 1 figure. The
    // text form asks 2 for a look choice; the JSON form asks 1 there and 0 elsewhere, which the
    // last 1 raises.
    figures = std::max({figures, need, 1});
  }
  AddLooks(roleKey, data, form, node->GetUseApprearance());
  paragraphDic[data.paragraphId].AddNode(node);
  nodes.push_back(std::move(node));
}

void BookChapter::AddLooks(int roleKey, const BookNodeData& data, ScriptForm form, const std::vector<int>& looks) {
  std::vector<int>& positionLooks = roleUseAppreaceDic[roleKey][data.position];
  // This goes to the role that the node names, which differs from roleKey for a look choice
  // without a role.
  if (data.isNudeBody) AddOnce(roleUseAppreaceDic[data.role][ApprearancePos::Cloth], 0);
  for (const int look : looks) AddOnce(positionLooks, look);
  if (data.suitList.empty()) return;
  for (const std::string_view entry : Split(data.suitList, ',')) {
    // In the text form "12,,15" gives suits 12 and 15; in the JSON form the empty entry reaches
    // SuitOf, which finds no number and throws.
    if (form == ScriptForm::Text && entry.empty()) continue;
    const SuitData& suit = SuitOf(entry);
    auto& roleLooks = roleUseAppreaceDic[roleKey];
    // A suit covers several parts of a look, so each of its types goes to the list of its own
    // position.
    for (const auto& [position, type] : SuitLook(suit)) AddOnce(roleLooks[position], type);
  }
}

// Nodes may come in any order in the script; PlayNext and IsHaveNextNode need them sorted by
// number.
void BookChapter::Close() {
  for (auto& [id, paragraph] : paragraphDic) paragraph.Sort();
}

}  // namespace Zorvik::StoryModel
