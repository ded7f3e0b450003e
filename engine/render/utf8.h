#pragma once
// UTF-8 decoding for text layout. Broken sequences never stop a text from
// drawing: each bad byte becomes U+FFFD, the replacement character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The code points of a UTF-8 string, in order.
std::vector<char32_t> DecodeUtf8(const std::string& text);
// The code point that starts at byte pos (< text.size()), and in length the
// bytes it takes: 1 for a bad byte, which reads as U+FFFD.
char32_t DecodeUtf8At(const std::string& text, size_t pos, size_t& length);
// Appends the UTF-8 form of one code point (invalid ones as U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

// Characters of scripts written without spaces between words (Han, kana,
// Hangul, CJK punctuation and full-width forms): a line may break between any
// two of them.
bool IsCjkCharacter(char32_t cp);
// Punctuation that must not begin a line (closing brackets, 。、！？ ...): a
// break before it is moved to before the character it follows.
bool IsNoBreakBefore(char32_t cp);
// Opening brackets that must not end a line.
bool IsNoBreakAfter(char32_t cp);

}  // namespace eng
