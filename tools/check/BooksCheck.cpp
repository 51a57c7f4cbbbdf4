/*
 * Loads the chapter scripts of the configured books and raises each fault as an Engine::Error
 * inside a Check::Item that names where it lies. CheckBook loads the chapters one by one and
 * checks the names in their nodes, then CheckReachable walks the jumps and choices over the whole
 * map of loaded chapters. The walk has to come last, since a jump may lead into any chapter.
 * Roles, scenes and looks are looked up in ConfigManager, which must be initialised first.
 */
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "check/Check.h"
#include "core/config/ConfigManager.h"
#include "engine/assets/RawData.h"
#include "engine/base/Error.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "story/model/BookChapter.h"
#include "story/model/NodeEnums.h"
#include "story/scripts/ChapterScripts.h"
#include "story/scripts/TextChapterScript.h"

// Every book with scripts loads whole, a reader can reach each of its paragraphs from the first one of chapter 1, and
// every role, caller, scene, effect and look that a node names exists, and every role's line names it. Sounds are the
// sound check's.
namespace {

using namespace Zorvik;
using StoryModel::BookChapter;
using StoryModel::BookNodeData;
using StoryModel::BookParagraph;
using StoryModel::OptionType;
using StoryModel::SayEffectType;

// A jump packs its target as chapter times 1000 plus paragraph: 2015 is paragraph 15 of chapter 2.
// Paragraph ids therefore have to stay below 1000.
constexpr int kJumpPerChapter = 1000;
// The one nextId below 1 that is allowed; it ends the reading without a next place.
constexpr int kEndOfBook = -1;
constexpr int kFirstChapter = 1;

using Place = std::pair<int, int>;  // chapter, paragraph
using Chapters = std::map<int, std::unique_ptr<BookChapter>>;

// Only the innermost subject is reported, so each names its book and chapter.
std::string PlaceName(int bookId, int chapter, int paragraphId) {
  return fmt::format("book {}, chapter {}, paragraph {}", bookId, chapter, paragraphId);
}

std::string NodeName(int bookId, int chapter, const BookNodeData& node) {
  return fmt::format("book {}, chapter {}, node {}_{}", bookId, chapter, node.paragraphId, node.number);
}

// Loads one script in the form its book uses, the text form for isWrite and JSON otherwise. The
// caller gets ownership, or an error if the chapter cannot be entered.
std::unique_ptr<BookChapter> LoadChapter(const StoryBookData& book, const StoryModel::ChapterScript& script) {
  auto chapter = std::make_unique<BookChapter>(script.chapter);
  if (book.isWrite) {
    chapter->LoadNodeDataList(GlobalFunction::LoadChapterConfig(script.text, book.id, script.chapter));
  } else {
    chapter->LoadJsonData(script.text, script.path);
  }
  // Jumps from other chapters land on this paragraph, so its first node has to exist.
  if (!chapter->HasNode(StoryModel::kFirstParagraphId, 0))
    throw Engine::Error("it has no paragraph {}", StoryModel::kFirstParagraphId);
  return chapter;
}

// The target of a choice, "target,attribute,amount" for a branch and "look|target" for a look.
std::optional<int> ChoiceTarget(OptionType type, std::string_view params) {
  // A branch needs exactly three numbers, and anything else is an error. "2015,1,5" gives
  // paragraph 15; the chapter part is dropped because a choice stays within its own chapter.
  if (type == OptionType::Branch) {
    const auto parts = Engine::Split(params, ',');
    const auto numbers = parts.size() == 3 ? std::array{Engine::ParseNumber<int>(Engine::Trim(parts[0])),
                                                        Engine::ParseNumber<int>(Engine::Trim(parts[1])),
                                                        Engine::ParseNumber<int>(Engine::Trim(parts[2]))}
                                           : std::array<std::optional<int>, 3>{};
    if (!numbers[0] || !numbers[1] || !numbers[2]) throw Engine::Error("the choice \"{}\" is malformed", params);
    return *numbers[0] % kJumpPerChapter;
  }
  const auto bar = params.find('|');
  // A look without a bar, such as "12", names no target, and that is no fault. "12|30" leads to
  // 30, while a bar with no number after it is an error.
  if (bar == std::string_view::npos) return std::nullopt;
  const auto target = Engine::ParseNumber<int>(Engine::Trim(params.substr(bar + 1)));
  if (!target) throw Engine::Error("the look \"{}\" names no paragraph", params);
  return *target % kJumpPerChapter;
}

// Where reading can go from a paragraph: its choices, and the jump of its last node unless choices lead on.
std::vector<Place> NextPlaces(int bookId, int chapter, const BookParagraph& paragraph) {
  std::vector<Place> next;
  bool choicesLead = false;
  for (const auto& node : paragraph.nodeList) {
    const BookNodeData& data = node->m_data;
    if (data.optionType != OptionType::Branch && data.optionType != OptionType::Apprearance) continue;
    // Targets are gathered per node first, because whether they count depends on all the choices
    // of that node.
    std::vector<Place> led;
    int choices = 0;
    for (int index = 1; index <= StoryModel::kOptionCount; ++index) {
      const std::string& params = data.OptionParams(index);
      if (params.empty()) continue;
      // Counted before it is parsed, so a malformed choice leaves fewer targets than choices.
      ++choices;
      // Each choice is an item of its own, so a malformed one is reported against its node and the
      // others are still followed.
      Check::Item(NodeName(bookId, chapter, data), [&] {
        if (const auto target = ChoiceTarget(data.optionType, params)) led.emplace_back(chapter, *target);
      });
    }
    const int targets = static_cast<int>(led.size());
    // Looks lead on only when each of them names where; otherwise the node simply goes on.
    if (data.optionType == OptionType::Branch || targets == choices) next.insert(next.end(), led.begin(), led.end());
    // Only the last node can replace the paragraph's jump. If it offers no choices, or is of
    // another kind, the flag stays false and nextId is followed.
    if (node == paragraph.nodeList.back()) choicesLead = choices > 0 && targets == choices;
  }
  if (choicesLead || paragraph.nodeList.empty()) return next;
  const BookNodeData& last = paragraph.nodeList.back()->m_data;
  if (last.nextId == kEndOfBook) return next;
  // Zero and negative values other than the end mark are no jump, so the reader would be stuck
  // here.
  if (last.nextId < 1) throw Engine::Error("node {}_{} ends it without a jump", last.paragraphId, last.number);
  // From chapter 2, 2015 leads to paragraph 15; from chapter 1 it leads to the first paragraph of
  // chapter 2. A bare 15 divides to chapter 0, so it does not mean paragraph 15 of the current
  // chapter.
  const int target = last.nextId / kJumpPerChapter;
  // Another chapter is entered at its start.
  next.emplace_back(target, target == chapter ? last.nextId % kJumpPerChapter : StoryModel::kFirstParagraphId);
  return next;
}

// Follows every jump and choice from the book's start.
void CheckReachable(int bookId, const Chapters& chapters) {
  // Holds the places that are queued as well as those already visited. Marking them when they are
  // queued means each is handled once, so scripts that loop back still let the walk end.
  std::set<Place> seen{{kFirstChapter, StoryModel::kFirstParagraphId}};
  std::deque<Place> open(seen.begin(), seen.end());
  while (!open.empty()) {
    // Copied out of the queue, because pop_front destroys the entry.
    const auto [chapter, paragraphId] = open.front();
    open.pop_front();
    const auto found = chapters.find(chapter);
    const BookParagraph* paragraph = found == chapters.end() ? nullptr : found->second->FindParagraph(paragraphId);
    // The fault is reported at the place that was reached, not at the node that led there. A
    // missing place stays in the seen set, so it is reported once however many jumps lead to it.
    Check::Item(PlaceName(bookId, chapter, paragraphId), [&] {
      if (found == chapters.end()) throw Engine::Error("reading leads to it, but the chapter is missing or left out");
      if (!paragraph) throw Engine::Error("a jump or choice leads to it, but it does not exist");
      for (const Place& place : NextPlaces(bookId, chapter, *paragraph)) {
        if (seen.insert(place).second) open.push_back(place);
      }
    });
  }
  // Runs after the walk, when the seen set is complete. Paragraphs that can be reached only
  // through a chapter that failed to load are reported here as well.
  for (const auto& [number, chapter] : chapters) {
    for (const auto& [paragraphId, paragraph] : chapter->paragraphDic) {
      if (!seen.contains({number, paragraphId}))
        Check::Item(PlaceName(bookId, number, paragraphId), [] { throw Engine::Error("no reading reaches it"); });
    }
  }
}

// Gives a reference into the config table, not a copy, and throws rather than returning nothing,
// so callers can use the result directly.
const RoleData& RequireRole(int roleId) {
  const RoleData* role = ConfigManager::Instance().roleDataDic.Find(roleId);
  if (!role) throw Engine::Error("there is no role {}", roleId);
  return *role;
}

void CheckScene(std::string_view sceneType) {
  const auto parts = Engine::Split(sceneType, '_');
  const auto sceneId = Engine::ParseNumber<int>(parts[0]);
  // The text must have exactly two parts. "12_0" is scene 12 by day and "12_1" the same scene by
  // night; "12" or "12_0_1" leaves the time empty and fails below.
  const auto time = parts.size() == 2 ? Engine::ParseNumber<int>(parts[1]) : std::nullopt;
  if (!sceneId || !time) throw Engine::Error("\"{}\" is no scene and time of day", sceneType);
  const SceneData* scene = ConfigManager::Instance().sceneDataDic.Find(*sceneId);
  if (!scene) throw Engine::Error("there is no scene {}", *sceneId);
  // Every time other than 0 uses the night picture.
  const std::string& picture = *time != 0 ? scene->pictureNight : scene->pictureDay;
  if (picture.empty()) throw Engine::Error("scene {} has no picture for \"{}\"", *sceneId, sceneType);
  Check::RequireAsset<Engine::RawData>(picture);
}

void CheckLooks(const StoryBookData& book, const BookNodeData& data) {
  // Only nodes that offer looks are checked, and those with a suit list are passed over.
  if (data.optionType != OptionType::Apprearance || !data.suitList.empty()) return;
  // A node without a role of its own dresses the main role of the book.
  const RoleData& role = RequireRole(data.role != 0 ? data.role : book.mainRoleId);
  for (int index = 1; index <= StoryModel::kOptionCount; ++index) {
    const std::string& params = data.OptionParams(index);
    if (params.empty()) continue;
    // Takes the part before the bar: "12|30" gives 12. Without a bar, find returns npos and substr
    // keeps the whole text.
    const auto look = Engine::ParseNumber<int>(Engine::Trim(params.substr(0, params.find('|'))));
    if (!look) throw Engine::Error("the look \"{}\" is no number", params);
    const AppearanceData row =
        ConfigManager::Instance().GetAppearanceData(role.resPath, Engine::ToInt(data.position), *look);
    // A row with id 0 stands for a look that the table does not have.
    if (row.appearanceId == 0)
      throw Engine::Error("{} has no look {} at position {}", role.name, *look, Engine::ToInt(data.position));
  }
}

// The game plays a kind that names none as a plain line; in our own books it is a slip.
void CheckKinds(const BookNodeData& data) {
  // Generic, so that the four enum types share one check. The first kind that is not declared
  // throws, and the rest of the node then goes unchecked.
  const auto require = [](auto kind, std::string_view key) {
    if (!StoryModel::IsDeclared(kind)) throw Engine::Error("the {} {} names no kind", key, Engine::ToInt(kind));
  };
  require(data.optionType, "optionType");
  require(data.sayEffect, "sayEffect");
  require(data.position, "position");
  require(data.functionTag, "functionTag");
}

// A role shown whole has its line in the narration card, which names nobody, so a reader could not tell who speaks.
// A phone's messages and calls name their sender in a card of their own.
void CheckSpeakerNamed(const BookNodeData& data) {
  // A line here is text that a role speaks; choices of looks and the naming of a character are
  // left out.
  const bool isLine = data.role != 0 && data.optionType != OptionType::Apprearance &&
                      data.optionType != OptionType::SetName && !data.content.empty();
  const bool isPhone = data.sayEffect == SayEffectType::PhoneLetter || data.sayEffect == SayEffectType::PhoneCall;
  if (!isLine || !data.isShowBody || isPhone) return;
  // Uses Find instead of RequireRole, because the row only supplies a name for the message and the
  // number will do in its place.
  const RoleData* role = ConfigManager::Instance().roleDataDic.Find(data.role);
  throw Engine::Error("a line of {} is drawn in the narration card, which names nobody",
                      role ? role->name : std::to_string(data.role));
}

// Stops at the first fault in a node, so a node gives one report at a time. The kinds come first
// because the later steps decide by them. Empty fields and role 0 name nothing and are skipped.
void CheckNames(const StoryBookData& book, const BookNodeData& data) {
  CheckKinds(data);
  if (data.role != 0) RequireRole(data.role);
  if (data.sayEffect == SayEffectType::PhoneCall) {
    // For a call, the parameter of the function tag holds the caller's role id, so it must be a
    // number and that role must exist.
    const auto caller = Engine::ParseNumber<int>(data.functionTagParams);
    if (!caller) throw Engine::Error("a call needs its caller, not \"{}\"", data.functionTagParams);
    RequireRole(*caller);
  }
  if (!data.sceneType.empty()) CheckScene(data.sceneType);
  if (!data.effect.empty()) Check::RequireAsset<Engine::Template>(data.effect);
  CheckLooks(book, data);
  CheckSpeakerNamed(data);
}

// The text form passes over a role or a word that it does not know; here each must be known.
void CheckTextCommand(const StoryBookData& book, std::string_view command) {
  // Words that stand alone, compared in lower case, so "Angry" passes. The transparent comparator
  // of both sets lets a string_view be looked up without building a string.
  static const std::set<std::string, std::less<>> kWords{"nude",  "think",  "shake", "message",        "delight",
                                                         "laugh", "angry",  "sad",   "surprise",       "shy",
                                                         "cry",   "closet", "name",  "closet_confirm", "wake"};
  // Keys that are followed by a value, as in "jump 2015". They are compared exactly as written,
  // and the value itself is not examined here.
  static const std::set<std::string, std::less<>> kKeys{
      "scene",       "jump",   "goto",     "to",          "choice1",    "choice2",   "choice3",    "choice4",
      "suit",        "skin",   "hair",     "cloth",       "role",       "emotion",   "optionType", "sayEffect",
      "isTempCloth", "nextId", "position", "functionTag", "isNudeBody", "isShowBody"};
  std::vector<std::string_view> parts;
  for (const std::string_view part : Engine::Split(command, ' ')) {
    // Repeated spaces give empty parts, which would otherwise count as values.
    if (!part.empty()) parts.push_back(part);
  }
  // Commands recognised by how they begin; what follows is accepted as it stands.
  const bool isOwnKind = command.starts_with("effect") || command.starts_with("sound") ||
                         command.starts_with("music") || command.starts_with("tempCloth");
  std::string role;
  if (command.starts_with('@')) {
    // The whole rest of the command is the name, so "@Old Man" looks for "Old Man".
    role = Engine::ReplaceAll(command, "@", "");
  } else if ((command.starts_with("phone") || parts.front() == "role") && parts.size() > 1) {
    // Here the role is the second part, with or without the @. A bare "role" or "phone" has no
    // second part, falls through to the word list and is rejected there.
    role = Engine::ReplaceAll(parts[1], "@", "");
  } else if (isOwnKind) {
    return;
  } else if (parts.size() > 1 ? !kKeys.contains(parts.front()) : !kWords.contains(Engine::ToLower(command))) {
    throw Engine::Error("[{}] is no command", command);
  }
  // A known word or key names nobody, so there is nothing left to look up.
  if (role.empty()) return;
  const std::string wanted = Engine::ToLower(role);
  for (const auto& [id, row] : ConfigManager::Instance().roleDataDic) {
    // The role must belong to this book; one of the same name in another book does not count. Case
    // is ignored on both sides.
    if (row.bookId == book.id && Engine::ToLower(row.name) == wanted) return;
  }
  throw Engine::Error("book {} has no role {}", book.id, role);
}

void CheckTextNames(const StoryBookData& book, const StoryModel::ChapterScript& script) {
  // The lazy match ends at the first closing bracket, so "[shake][sad]" gives two commands. Being
  // static, the pattern is compiled once for all chapters.
  static const Engine::Regex kCommand(R"(\[(.+?)\])");
  for (const auto& [block, body] : GlobalFunction::ReadBatchParagraphKey(script.text)) {
    int row = 0;
    for (const std::string& text : GlobalFunction::JoinRows(body)) {
      // Counted from 1 over the joined rows, so the number in a report can differ from the line
      // within the block.
      ++row;
      const std::string place =
          fmt::format("book {}, chapter {}, block {{{}}}, row {}", book.id, script.chapter, block, row);
      for (const auto& match : kCommand.FindAll(text))
        Check::Item(place, [&] { CheckTextCommand(book, Engine::Trim(match[1])); });
    }
  }
}

void CheckBook(const StoryBookData& book, const std::vector<StoryModel::ChapterScript>& scripts) {
  Chapters chapters;
  for (const StoryModel::ChapterScript& script : scripts) {
    Check::Item(script.path, [&] {
      // Tested before loading, so the first script of a chapter stays and the second is reported
      // under its own path.
      if (chapters.contains(script.chapter)) throw Engine::Error("chapter {} is given twice", script.chapter);
      auto chapter = LoadChapter(book, script);
      for (const auto& [id, paragraph] : chapter->paragraphDic) {
        for (const auto& node : paragraph.nodeList) {
          // Nested in the script's item, so a bad node is reported on its own and the chapter can
          // still be stored for the walk.
          Check::Item(NodeName(book.id, script.chapter, node->m_data), [&] { CheckNames(book, node->m_data); });
        }
      }
      // Only the text form has bracketed commands. The check reads the raw script, because the
      // loader drops unknown names and they could not be found in the nodes.
      if (book.isWrite) CheckTextNames(book, script);
      // Stored last, so a chapter that fails to load stays out of the map, and the walk reports it
      // where reading leads into it.
      chapters[script.chapter] = std::move(chapter);
    });
  }
  CheckReachable(book.id, chapters);
}

const Check::Register kCheck([] {
  ConfigManager& config = ConfigManager::Instance();
  // Without the config tables there are neither books to list nor names to compare with, so no
  // item is made here.
  if (!config.Init()) return;
  for (const auto& [id, book] : config.storyBookDataDic) {
    const auto scripts = StoryModel::ReadChapterScripts(StoryModel::ChapterScriptFolder(id, book.isWrite));
    // A book that is not open may lack scripts and is passed over. An open one without scripts is
    // reported below, and a closed one that has scripts is checked in full.
    if (scripts.empty() && !book.isOpen) continue;
    Check::Item(fmt::format("book {}", id), [&] {
      if (scripts.empty()) throw Engine::Error("it is open but has no chapter scripts");
      CheckBook(book, scripts);
    });
  }
});

}  // namespace
