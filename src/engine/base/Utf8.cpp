/*
 * Converts between UTF-8 bytes and code points. Reading goes through `ReadSequence`, which judges
 * the one sequence at the front of the text, and writing goes through `Append`. Bad input does not
 * throw but becomes `kReplacement`, one for each byte that starts no valid sequence.
 */
#include "engine/base/Utf8.h"

#include <array>
#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr int kMaxBytes = 4;
constexpr int kBitsPerTrailByte = 6;
constexpr char32_t kTrailMark = 0x80;
constexpr char32_t kTrailBits = 0x3F;
/// The first character that needs one, two, three and four bytes.
constexpr std::array<char32_t, kMaxBytes> kFirstOfLength = {0, 0x80, 0x800, 0x10000};

// The range left out holds the surrogates, which are halves of UTF-16 pairs and no characters.
bool IsCharacter(char32_t code) {
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The defaults stand for a bad byte: one byte long, so that reading goes on at the very next.
struct Sequence {
  char32_t character = kReplacement;
  int length = 1;
};

Sequence ReadSequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: none for ASCII, 2 to 4 for a longer sequence, and a
  // single one for a trail byte out of place.
  const int length = std::countl_one(lead);
  if (length == 0) return {lead, 1};
  if (length == 1 || length > kMaxBytes || length > std::ssize(text)) return {};
  char32_t code = lead & (0x7F >> length);
  for (const unsigned char trail : text.substr(1, length - 1)) {
    if (std::countl_one(trail) != 1) return {};
    code = code << kBitsPerTrailByte | (trail & kTrailBits);
  }
  // Also refuses a character spelt with more bytes than it needs: C0 80 decodes to 0, below the
  // 0x80 where two bytes begin.
  return code >= kFirstOfLength[length - 1] && IsCharacter(code) ? Sequence{code, length} : Sequence{};
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
  const Sequence sequence = ReadSequence(text);
  text.remove_prefix(sequence.length);
  return sequence.character;
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  int trails = kMaxBytes - 1;
  while (character < kFirstOfLength[trails]) --trails;
  // The low byte of the shifted mark is C0, E0 or F0 for one, two or three trail bytes. So 0xE9 is
  // written as C3 A9.
  const char32_t leadMark = trails == 0 ? 0 : 0xFF80 >> trails;
  text += static_cast<char>(leadMark | character >> trails * kBitsPerTrailByte);
  while (trails-- > 0) text += static_cast<char>(kTrailMark | (character >> trails * kBitsPerTrailByte & kTrailBits));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeFirst(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

int Length(std::string_view text) {
  int length = 0;
  for (; !text.empty(); ++length) TakeFirst(text);
  return length;
}

std::string_view Prefix(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeFirst(rest);
  return text.substr(0, text.size() - rest.size());
}

std::string_view Substring(std::string_view text, int first, int count) {
  return Prefix(text.substr(Prefix(text, first).size()), count);
}

bool IsValid(std::string_view text) {
  while (!text.empty()) {
    const Sequence sequence = ReadSequence(text);
    // A U+FFFD that the text really holds takes three bytes, so length 1 tells a bad byte from it.
    if (sequence.character == kReplacement && sequence.length == 1) return false;
    text.remove_prefix(sequence.length);
  }
  return true;
}

}  // namespace Engine::Utf8
