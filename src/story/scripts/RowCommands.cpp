/*
 * Turns one script row into the fields of a node. Decode passes each bracketed command to Command,
 * which sorts it by its opening word; many end in Apply, which writes the field a key names.
 * Quoted texts follow, and the dialogue side comes after the commands because it depends on the
 * role and option type they set. Scene and effect go through carried values that Decode does not
 * reset, so a row without such a command takes what is already there. Malformed numbers and flags
 * throw, while unknown words and keys change nothing.
 */
#include "story/scripts/RowCommands.h"

#include <array>
#include <utility>

#include "core/config/ConfigManager.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

namespace Zorvik::StoryScripts {
namespace {

using StoryModel::BookNodeData;
using StoryModel::NodeFunctionTag;
using StoryModel::OptionType;
using StoryModel::SayEffectType;

constexpr std::string_view kEffectNone = "effect_none";
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kBranchSuffix = ",0,0";
constexpr std::size_t kFirstOptionText = 1;
constexpr std::size_t kLastOptionText = 4;

const Regex& CommandPattern() {
  // The lazy match stops at the first closing bracket, so two commands on one row stay apart.
  static const Regex pattern(R"(\[(.+?)\])");
  return pattern;
}

const Regex& QuotePattern() {
  static const Regex pattern("\"(.+?)\"");
  return pattern;
}

// Runs of spaces count as one: "jump   12" gives two parts. The parts are views into the text and
// must not outlive it.
std::vector<std::string_view> SpaceParts(std::string_view text) {
  std::vector<std::string_view> parts;
  for (const std::string_view part : Split(text, ' ')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

int ReadInt(std::string_view key, std::string_view value) {
  const auto number = ParseNumber<int>(Trim(value));
  if (!number) throw Error("[{} {}] needs a whole number", key, value);
  return *number;
}

bool ReadFlag(std::string_view key, std::string_view value) {
  const std::string word = ToLower(Trim(value));
  if (word == "true") return true;
  if (word == "false") return false;
  throw Error("[{} {}] needs true or false", key, value);
}

/// A number that names none of the kinds is kept: the reader plays it as it plays any kind it does not know.
template <class Enum>
Enum ReadEnum(std::string_view key, std::string_view value) {
  const auto kind = static_cast<Enum>(ReadInt(key, value));
  if (!StoryModel::IsDeclared(kind)) Log::Warning("[{} {}] names no kind, and is kept as a number", key, value);
  return kind;
}

std::string* TextField(BookNodeData& node, std::string_view key) {
  if (key == "sound") return &node.sound;
  if (key == "music") return &node.music;
  if (key == "suit") return &node.suitList;
  // The digit is the option's number, counted from 1: "choice3" leads to the third option's
  // parameters. Null tells Apply that the key is no text field.
  if (key.size() == 7 && key.starts_with("choice") && key[6] >= '1' && key[6] <= '4') {
    return &node.OptionParams(key[6] - '0');
  }
  return nullptr;
}

}  // namespace

void RowDecoder::Decode(std::string_view row) {
  // Commands run from left to right, so of two that write the same field the later one wins.
  for (const Regex::Match& match : CommandPattern().FindAll(row)) Command(Trim(match[1]));
  QuotedTexts(row);
  DialogueSide();
  // Set after the commands, so a scene named on this row already holds for it.
  node_.sceneType = carriedScene_;
  if (!carriedEffect_.empty()) node_.effect = carriedEffect_;
}

void RowDecoder::Command(std::string_view text) {
  if (text.starts_with('@')) return Apply("role", ReplaceAll(text, "@", ""));
  if (text.starts_with("effect")) {
    if (text.ends_with('+')) {
      carriedEffect_ = text.substr(0, text.size() - 1);
    } else if (text == kEffectNone) {
      carriedEffect_.clear();
    }
    return;
  }
  // Sound and music are tested before the split at spaces because they keep the whole command:
  // "[music theme]" stores "music theme".
  if (text.starts_with("sound")) return Apply("sound", text);
  if (text.starts_with("music")) return Apply("music", text);
  if (text.starts_with("phone")) {
    const auto parts = SpaceParts(text);
    if (parts.size() < 2) throw Error("[{}] needs the name of the caller", text);
    // The caller's id is stored as text, and PhoneView::ShowCaller reads it back as a number. A
    // name that matches no role leaves the parameters as they were.
    ForEachRoleNamed(ReplaceAll(parts[1], "@", ""),
                     [this](const RoleData& role) { node_.functionTagParams = std::to_string(role.id); });
    // Apply takes text, so the kind travels as its number and ReadEnum turns it back.
    return Apply("sayEffect", std::to_string(ToInt(SayEffectType::PhoneCall)));
  }
  if (text.starts_with("tempCloth")) {
    const auto parts = SpaceParts(text);
    if (parts.size() < 2) throw Error("[{}] needs a number", text);
    return Apply("isTempCloth", parts[1]);
  }
  if (Contains(text, " ")) return TwoWordCommand(text);
  OneWordCommand(text);
}

void RowDecoder::TwoWordCommand(std::string_view text) {
  const auto parts = SpaceParts(text);
  std::string_view key = parts[0];
  std::string value(parts.size() > 1 ? parts[1] : std::string_view());
  if (key == "scene") {
    carriedScene_ = value;
    return;
  }
  // Three spellings of one command: "[jump 120]" sets nextId to 120.
  if (key == "jump" || key == "goto" || key == "to") key = "nextId";
  if (key.starts_with("choice")) {
    // "[choice1 12]" stores "12,0,0" as the first option's parameters and makes the row a branch.
    value += kBranchSuffix;
    node_.optionType = OptionType::Branch;
  } else if (key == "suit") {
    node_.optionType = OptionType::Apprearance;
  } else if (key == "skin") {
    // Skin, hair and cloth spread their value over the option parameters and return, whereas suit
    // goes on to Apply, which keeps its list whole.
    return SetLookParams(ApprearancePos::Skin, value);
  } else if (key == "hair") {
    return SetLookParams(ApprearancePos::Hair, value);
  } else if (key == "cloth") {
    return SetLookParams(ApprearancePos::Cloth, value);
  }
  Apply(key, value);
}

void RowDecoder::OneWordCommand(std::string_view text) {
  static const std::array<std::pair<std::string_view, int>, 7> kEmotions{
      {{"delight", 1}, {"laugh", 2}, {"angry", 3}, {"sad", 4}, {"surprise", 5}, {"shy", 6}, {"cry", 7}}};
  // Single words match in any case, so "[Sad]" sets emotion 4; the keys of two-word commands must
  // match exactly.
  const std::string word = ToLower(text);
  for (const auto& [name, emotion] : kEmotions) {
    if (word == name) {
      node_.emotion = emotion;
      return;
    }
  }
  if (word == "nude") {
    node_.isNudeBody = true;
  } else if (word == "think") {
    node_.sayEffect = SayEffectType::Bubble;
  } else if (word == "shake") {
    node_.sayEffect = SayEffectType::Shake;
  } else if (word == "message") {
    node_.sayEffect = SayEffectType::PhoneLetter;
  } else if (word == "closet") {
    node_.optionType = OptionType::Apprearance;
  } else if (word == "name") {
    node_.optionType = OptionType::SetName;
    // The row that asks for the name is given to the book's main role, and decoding stops with an
    // error if the book has none.
    node_.role = MainRoleId();
  } else if (word == "closet_confirm") {
    node_.functionTag = NodeFunctionTag::SureChangeAppearance;
  } else if (word == "wake") {
    node_.functionTag = NodeFunctionTag::OpenEyeEffect;
  }
}

void RowDecoder::Apply(std::string_view key, std::string_view value) {
  if (key == "role") {
    // If several roles of the book share the name, the last one visited stays; if none has it, the
    // role is unchanged.
    return ForEachRoleNamed(value, [this](const RoleData& role) { node_.role = role.id; });
  }
  if (std::string* field = TextField(node_, key)) {
    *field = value;
  } else if (key == "emotion") {
    node_.emotion = ReadInt(key, value);
  } else if (key == "optionType") {
    node_.optionType = ReadEnum<OptionType>(key, value);
  } else if (key == "sayEffect") {
    node_.sayEffect = ReadEnum<SayEffectType>(key, value);
  } else if (key == "isTempCloth") {
    node_.isTempCloth = ReadInt(key, value);
  } else if (key == "nextId") {
    node_.nextId = ReadInt(key, value);
  } else if (key == "position") {
    node_.position = ReadEnum<ApprearancePos>(key, value);
  } else if (key == "functionTag") {
    node_.functionTag = ReadEnum<NodeFunctionTag>(key, value);
  } else if (key == "isNudeBody") {
    node_.isNudeBody = ReadFlag(key, value);
  } else if (key == "isShowBody") {
    node_.isShowBody = ReadFlag(key, value);
  }
}

void RowDecoder::SetLookParams(ApprearancePos position, std::string_view value) {
  node_.position = position;
  const std::vector<std::string_view> looks = Split(value, ',');
  for (int index = 1; index <= StoryModel::kOptionCount; ++index) {
    const auto at = static_cast<std::size_t>(index - 1);
    // Options past the end of the list are emptied, so nothing from an earlier command remains:
    // "7,9" fills the first two and clears the rest.
    node_.OptionParams(index) = at < looks.size() ? std::string(looks[at]) : std::string();
  }
}

void RowDecoder::QuotedTexts(std::string_view row) {
  const std::vector<Regex::Match> quotes = QuotePattern().FindAll(row);
  if (quotes.empty()) return;
  node_.content = ReplaceAll(quotes[0][1], "<ent>", kLineBreak);
  // The quote's index is also the option's number, since quote 0 is the line itself: "Where to?"
  // "Home" "Work" gives the content and options 1 and 2. Quotes after the fifth are ignored.
  for (std::size_t index = kFirstOptionText; index <= kLastOptionText && index < quotes.size(); ++index) {
    node_.OptionText(static_cast<int>(index)) = quotes[index][1];
  }
}

void RowDecoder::DialogueSide() {
  if (node_.role == 0) return;
  const RoleData* role = ConfigManager::Instance().roleDataDic.Find(node_.role);
  // The main role, an unknown role and a row that chooses a look keep the position they have.
  if (role && role->roleType != RoleType::Main && node_.optionType != OptionType::Apprearance) node_.dialguePos = 2;
}

void RowDecoder::ForEachRoleNamed(std::string_view name, const auto& take) const {
  const std::string wanted = ToLower(name);
  for (const auto& [id, role] : ConfigManager::Instance().roleDataDic) {
    // Role names are compared within this book alone, so another book may use the same name.
    if (role.bookId == bookId_ && ToLower(role.name) == wanted) take(role);
  }
}

int RowDecoder::MainRoleId() const {
  for (const auto& [id, role] : ConfigManager::Instance().roleDataDic) {
    if (role.bookId == bookId_ && role.roleType == RoleType::Main) return role.id;
  }
  throw Error("[name] needs a main role, and book {} has none", bookId_);
}

}  // namespace Zorvik::StoryScripts
