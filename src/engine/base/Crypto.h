#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// 32 upper-case hexadecimal digits. It tells contents apart and keeps nothing secret.
std::string Md5Hex(std::string_view bytes);
/// The CRC-32 of IEEE 802.3 as 8 upper-case hexadecimal digits. Unlike `Md5Hex` it keeps no state in the thread that
/// asks, so the save thread can check its journal with it.
std::string Crc32Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Skips white space; nothing when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// AES with a 128-bit key, in CBC mode with PKCS #7 padding.
class Aes {
public:
  /// What a manifest calls it.
  static constexpr std::string_view kAlgorithmName = "AES128_CBC_PKCS7";
  static constexpr std::size_t kBlockBytes = 16;

  /// Throws an `Error` unless each is one block long.
  Aes(std::string key, std::string initializationVector);

  std::string Encrypt(std::string_view plain) const { return Apply(plain, true); }
  /// Throws an `Error` when the result is not well padded, as with a wrong key.
  std::string Decrypt(std::string_view encrypted) const { return Apply(encrypted, false); }

private:
  std::string Apply(std::string_view input, bool encrypts) const;

  std::string key_;
  std::string initializationVector_;
};

}  // namespace Engine
