/*
 * Checks digests, Base64 and AES against known results, and that malformed text, a wrong key or a
 * short key is refused.
 */
#include "engine/base/Crypto.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

TEST(CryptoTest, DigestsAndBase64MatchThePublishedExamples) {
  EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Crc32Hex("123456789"), "CBF43926");
  EXPECT_EQ(Crc32Hex(""), "00000000");
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // In turn: padding missing, too much padding, a letter after padding, a foreign character, and
  // two texts joined.
  for (const char* text : {"Zg", "Z===", "Zg=a", "Z!==", "Zg==Zg=="}) EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(CryptoTest, AesPadsAndNeedsTheSameKey) {
  const Aes aes("0123456789abcdef", "fedcba9876543210");
  // Exactly one block of 16 bytes, to which padding adds a whole further block.
  const std::string encrypted = aes.Encrypt("sixteen letters!");
  EXPECT_EQ(encrypted.size(), 32u);
  EXPECT_EQ(aes.Decrypt(encrypted), "sixteen letters!");
  EXPECT_THROW(Aes("another key here", "fedcba9876543210").Decrypt(encrypted), Error);
  EXPECT_THROW(Aes("short", "fedcba9876543210"), Error);
}

}  // namespace
}  // namespace Engine
