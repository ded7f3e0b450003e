/*
 * Checks the coding of save text: Crypt XORs the bytes with a repeating key and writes Base64,
 * Decrypt undoes both or answers no value, and the in-place Encode does the XOR alone. The
 * expected texts are fixed, so a change that still reads back its own output fails here too.
 * Encode and Decode without a key argument use one that lasts for the run, so they are checked by
 * reading back and not against fixed text.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "services/save/crypting.h"

using Crypt::Crypting;

namespace {
constexpr const char* kKey = "0123456789AB";  // 12 bytes, as the store's key
}

TEST(CryptingVectors, XorThenBase64) {
  struct Case {
    std::string plain;
    std::string cipher;
  };
  // Worked out independently: bytes XOR "0123456789AB", then RFC 4648 Base64.
  const Case cases[] = {
      {"", ""},
      {"a", "UQ=="},                        // one byte: two pad characters
      {"ab", "UVM="},                       // two bytes: one
      {"abc", "UVNR"},                      // three bytes: none
      {"abcd", "UVNRVw=="},
      {"{\"a\":1}", "SxNTEQ4ESw=="},
      {"abcdefghijklm", "UVNRV1FTUV9RUyouXQ=="},  // 13th byte XOR-ed with key byte 0 again
      {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "4K7js+SN5oXojJDA"},  // UTF-8 bytes, not characters
  };
  // For "a", 0x61 XOR 0x30 (the character '0') is 0x51, which Base64 writes as "UQ==".
  for (const Case& c : cases) {
    EXPECT_EQ(Crypting::Crypt(c.plain, kKey), c.cipher) << c.plain;
    EXPECT_EQ(Crypting::Decrypt(c.cipher, kKey), c.plain) << c.cipher;
  }
}

TEST(CryptingVectors, XorRestartsAtTheFirstKeyByteOnEveryCall) {
  const std::string first = Crypting::Crypt("abc", kKey);
  EXPECT_EQ(Crypting::Crypt("abc", kKey), first);

  std::string bytes = "aaaaaaaaaaaaaa";  // 14 bytes
  Crypting::Encode(bytes, kKey);
  EXPECT_EQ(bytes[0], static_cast<char>('a' ^ '0'));
  EXPECT_EQ(bytes[11], static_cast<char>('a' ^ 'B'));
  EXPECT_EQ(bytes[12], static_cast<char>('a' ^ '0'));  // wrapped
  EXPECT_EQ(bytes[13], static_cast<char>('a' ^ '1'));
  // XOR with the same key a second time restores the bytes.
  Crypting::Encode(bytes, kKey);
  EXPECT_EQ(bytes, "aaaaaaaaaaaaaa");
}

TEST(CryptingDecrypt, SkipsBlanksAndLineEnds) {
  EXPECT_EQ(Crypting::Decrypt("UVNR\r\n", kKey), "abc");
  // Blanks are skipped inside a group of four as well.
  EXPECT_EQ(Crypting::Decrypt(" UV NR\nVw==\n", kKey), "abcd");
}

TEST(CryptingDecrypt, RejectsTextThatIsNotBase64) {
  // These break the alphabet, the length in fours, or the place and number of pad characters.
  for (const char* bad : {"{\"a\":1}", "UVN", "UV=R", "U===", "UVNR*w==", "=UVN", "UVNRV==="}) {
    EXPECT_EQ(Crypting::Decrypt(bad, kKey), std::nullopt) << bad;
  }
}

TEST(CryptingKeys, EmptyKeyChangesNothingAndWarns) {
  eng::LogCapture log;
  std::string bytes = "abc";
  Crypting::Encode(bytes, "");
  EXPECT_EQ(bytes, "abc");
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

TEST(CryptingKeys, RunKeyReadsBackWithinTheRunOnly) {
  const std::string text = "{\"slots\":[]}";
  const std::string coded = Crypting::Encode(text);
  EXPECT_NE(coded, Crypting::Crypt(text, kKey));
  EXPECT_EQ(Crypting::Decode(coded), text);
  EXPECT_EQ(Crypting::Encode(text), coded);  // one key for the whole run
}
