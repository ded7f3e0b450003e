/*
 * Converts between UTF-8 bytes and code points, and classifies the characters that steer line
 * breaking. Decoding advances by the length each step reports, which is at least 1, so malformed
 * input cannot stall it. Encoding and decoding reject the same surrogates and values past
 * U+10FFFF, replacing them with U+FFFD.
 */
#include "engine/render/utf8.h"

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence that starts with lead byte b, or 0 for a byte that
// cannot start one.
int SequenceLength(unsigned char b) {
  // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up match no case and give 0.
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

char32_t DecodeUtf8At(const std::string& text, size_t pos, size_t& length) {
  // Set first so that each failure below consumes one byte and the next is tried afresh: a text
  // ending in E2 82 yields two replacements.
  length = 1;
  auto lead = static_cast<unsigned char>(text[pos]);
  int len = SequenceLength(lead);
  // This bound must hold before the tail bytes are read.
  if (len == 0 || pos + len > text.size()) return kReplacement;
  if (len == 1) return lead;
  // The shift keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
  // starts as 2, becomes 0x82, then 0x20AC.
  char32_t cp = lead & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    auto b = static_cast<unsigned char>(text[pos + k]);
    if ((b & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused.
  if (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  length = static_cast<size_t>(len);
  return cp;
}

std::vector<char32_t> DecodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  // Each code point uses at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  size_t length = 0;
  for (size_t i = 0; i < text.size(); i += length) out.push_back(DecodeUtf8At(text, i, length));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // U+20AC splits into 2, 2 and 0x2C, written as E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool IsCjkCharacter(char32_t cp) {
  // These ranges include the ideographic space U+3000, so SplitParagraph tests for spaces before
  // it tests for CJK.
  return (cp >= 0x2E80 && cp <= 0x2FFF) ||    // radicals, ideographic description
         (cp >= 0x3000 && cp <= 0x303F) ||    // CJK symbols and punctuation
         (cp >= 0x3040 && cp <= 0x30FF) ||    // hiragana, katakana
         (cp >= 0x3100 && cp <= 0x31FF) ||    // bopomofo, kana extensions
         (cp >= 0x3200 && cp <= 0x4DBF) ||    // enclosed, compatibility, extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||    // unified ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||    // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||    // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||    // full-width and half-width forms
         (cp >= 0x20000 && cp <= 0x3FFFF);    // supplementary ideographs
}

bool IsNoBreakBefore(char32_t cp) {
  // The ASCII marks matter after CJK text, where a break would otherwise be allowed before them.
  switch (cp) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'：': case U'；':
    case U'）': case U'」': case U'』': case U'】': case U'〉': case U'》': case U'〕': case U'］':
    case U'｝': case U'ー': case U'…': case U'ゃ': case U'ゅ': case U'ょ': case U'っ': case U'ャ':
    case U'ュ': case U'ョ': case U'ッ': case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ':
    case U'ァ': case U'ィ': case U'ゥ': case U'ェ': case U'ォ': case U'々':
    case U'!': case U'?': case U',': case U'.': case U':': case U';': case U')': case U']': case U'}':
      return true;
    default:
      return false;
  }
}

bool IsNoBreakAfter(char32_t cp) {
  // SplitParagraph glues the next character to these, unless it is a space, which cancels the
  // join.
  switch (cp) {
    case U'（': case U'「': case U'『': case U'【': case U'〈': case U'《': case U'〔': case U'［':
    case U'｛': case U'(': case U'[': case U'{':
      return true;
    default:
      return false;
  }
}

}  // namespace eng
