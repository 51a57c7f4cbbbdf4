/*
 * Wraps OpenSSL's MD5, Base64 and AES-128-CBC for strings and computes CRC-32 with a table of its
 * own. The Base64 encoder and the cipher size their output for the largest result, then cut it to
 * the length that OpenSSL reports. Failures throw an Error, except that FromBase64 returns nothing
 * for malformed text.
 */
#include "engine/base/Crypto.h"

#include <array>
#include <climits>
#include <cstdint>
#include <memory>

#include <openssl/evp.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

constexpr std::size_t kMd5Bytes = 16;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

int LengthOf(std::string_view bytes) {
  // OpenSSL counts in int. Half the range leaves room for the growth of the output: Base64 adds
  // about a third and the cipher up to one block.
  if (bytes.size() > INT_MAX / 2) throw Error("{} bytes are too many to encode or decode", bytes.size());
  return static_cast<int>(bytes.size());
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, kMd5Bytes> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw Error("MD5 is not available");
  }
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string Crc32Hex(std::string_view bytes) {
  static constexpr std::array<std::uint32_t, 256> kTable = [] {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
      std::uint32_t value = i;
      for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? (value >> 1) ^ kPolynomial : value >> 1;
      table[i] = value;
    }
    return table;
  }();
  // The register starts as all ones and is inverted at the end; "123456789" gives CBF43926.
  std::uint32_t crc = ~0u;
  for (const char byte : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return fmt::format("{:08X}", ~crc);
}

std::string ToBase64(std::string_view bytes) {
  // Five bytes need 8 characters, and the extra one takes the terminating zero that
  // EVP_EncodeBlock writes; resize then drops it.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), LengthOf(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  const std::string digits = fmt::format("{}", fmt::join(SplitWords(text), ""));
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;
  std::string bytes(digits.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts padding as zero bytes: "QUI=" decodes to 3 bytes, and the resize below
  // leaves the 2 of "AB".
  if (EVP_DecodeBlock(Out(bytes), In(digits), LengthOf(digits)) != std::ssize(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

Aes::Aes(std::string key, std::string initializationVector)
    : key_(std::move(key)), initializationVector_(std::move(initializationVector)) {
  // OpenSSL reads both through bare pointers and would run past the end of a shorter string.
  if (key_.size() != kBlockBytes || initializationVector_.size() != kBlockBytes) {
    throw Error("an AES key and its initialisation vector are {} bytes each", kBlockBytes);
  }
}

std::string Aes::Apply(std::string_view input, bool encrypts) const {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Encrypting adds 1 to 16 bytes of padding, so 16 bytes become 32.
  std::string output(input.size() + kBlockBytes, '\0');
  int bodyLength = 0, lastLength = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key_), In(initializationVector_), encrypts) ||
      !EVP_CipherUpdate(context.get(), Out(output), &bodyLength, In(input), LengthOf(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + bodyLength, &lastLength)) {
    throw Error("the data cannot be {} with this key", encrypts ? "encrypted" : "decrypted");
  }
  output.resize(bodyLength + lastLength);
  return output;
}

}  // namespace Engine
