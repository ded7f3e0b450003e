/*
 * Turns save text into XOR-masked Base64 and back. Crypt masks and then encodes; Decrypt decodes
 * and then masks again, which restores the text because XOR with the same key undoes itself. The
 * one-argument Encode and Decode take the same path with a key held in memory for the run.
 */
#include "services/save/crypting.h"

#include <array>
#include <random>

#include "engine/core/log.h"

namespace Crypt {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the 6-bit value of a Base64 character, the inverse of kAlphabet: 'A' is 0, 'b' is 27, '/'
// is 63. Everything else, "=" included, gives -1.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

void Crypting::Encode(std::string& bytes, std::string_view keyBytes) {
  if (keyBytes.empty()) {
    eng::Log::Warning("Crypting: empty key, text left as it is");
    return;
  }
  size_t p = 0;
  for (char& b : bytes) {
    b = static_cast<char>(static_cast<unsigned char>(b) ^ static_cast<unsigned char>(keyBytes[p]));
    // With a three-byte key, text bytes 0, 1, 2, 3 use key bytes 0, 1, 2, 0.
    if (++p == keyBytes.size()) p = 0;
  }
}

std::string Crypting::Crypt(std::string_view text, std::string_view key) {
  std::string bytes(text);
  Encode(bytes, key);
  return ToBase64(bytes);
}

std::optional<std::string> Crypting::Decrypt(std::string_view text, std::string_view key) {
  auto bytes = FromBase64(text);
  // Only malformed Base64 ends here. Empty text decodes to an empty string, which is a result and
  // not a failure.
  if (!bytes) return std::nullopt;
  Encode(*bytes, key);
  return bytes;
}

const std::string& Crypting::RunKey() {
  // Sixteen bytes of system entropy, the size of a GUID, drawn on first use.
  static const std::string key = [] {
    std::random_device device;
    std::string k(16, '\0');
    for (char& c : k) c = static_cast<char>(device() & 0xFF);
    return k;
  }();
  return key;
}

std::string Crypting::Encode(std::string_view text) { return Crypt(text, RunKey()); }

std::optional<std::string> Crypting::Decode(std::string_view text) { return Decrypt(text, RunKey()); }

std::string Crypting::ToBase64(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Packs three bytes into 24 bits and cuts them into four 6-bit indexes: "Man" is 0x4D616E,
    // which splits into 19, 22, 5, 46 and gives "TWFu". The unsigned casts keep bytes above 0x7F
    // from spreading their sign bit over the others.
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  // One byte left fills two characters, the second padded with zero bits: "M" gives "TQ==". Two
  // bytes left fill three: "Ma" gives "TWE=".
  if (rest == 1) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::string> Crypting::FromBase64(std::string_view text) {
  std::string chars;
  chars.reserve(text.size());
  for (char c : text)
    if (!IsBlank(c)) chars += c;
  if (chars.size() % 4 != 0) return std::nullopt;

  size_t padding = 0;
  // Counts two "=" at most. In "A===" the last two are padding, and the one before them fails in
  // SextetOf.
  if (!chars.empty() && chars.back() == '=') padding = (chars.size() >= 2 && chars[chars.size() - 2] == '=') ? 2 : 1;

  std::string out;
  out.reserve(chars.size() / 4 * 3);
  for (size_t i = 0; i < chars.size(); i += 4) {
    bool lastGroup = i + 4 == chars.size();
    std::array<int, 4> s{};
    for (int k = 0; k < 4; ++k) {
      bool isPad = lastGroup && k >= 4 - static_cast<int>(padding);
      // Padding counts as zero bits, so the group can be put together like a full one; the bytes
      // it does not really hold are left out below.
      s[k] = isPad ? 0 : SextetOf(chars[i + k]);
      if (s[k] < 0) return std::nullopt;  // includes "=" anywhere but the end
    }
    unsigned v = (s[0] << 18) | (s[1] << 12) | (s[2] << 6) | s[3];
    out += static_cast<char>((v >> 16) & 0xFF);
    // One "=" leaves two bytes and two leave one: "TQ==" gives 0x4D0000, of which only "M" is
    // kept.
    if (!(lastGroup && padding == 2)) out += static_cast<char>((v >> 8) & 0xFF);
    if (!(lastGroup && padding >= 1)) out += static_cast<char>(v & 0xFF);
  }
  return out;
}

}  // namespace Crypt
