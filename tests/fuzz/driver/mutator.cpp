/*
 * Builds fuzz inputs out of pool texts. Next copies one pool entry, sends it through MutateOnce
 * one to four times and cuts the result to the length limit. The random choices go through Below
 * and so through rng_, which makes the order of the draws part of the result: adding, dropping or
 * swapping a draw can change the later inputs of the same seed.
 */
#include "driver/mutator.h"

#include <array>
#include <cctype>

namespace fuzz {

namespace {

// Words the readers treat specially: JSON punctuation and literals, numbers
// at the edges of the types they end in, and the input script's words.
constexpr std::array kTokens = {
    "{", "}", "[", "]", "\"", ",", ":", "null", "true", "false", "\"\"", "{}", "[]", "\\u0000", "\\ud800",
    "\xef\xbb\xbf", "\xff", "\n", "\t", "#", "*", "/", "..", "../", "wait", "key", "pad", "axis", "button",
    "virtual", "pointer", "click", "quit", "down", "up", "tap", "Axis1", "Axis9", "Space", "Jump",
    "\"type\"", "\"name\"", "\"template\"", "\"ref\"", "\"children\"", "\"components\"", "\"states\"",
    "\"clip\"", "\"curves\"", "\"keys\"", "\"events\"", "\"slots\"", "\"commonSettings\"",
};

// Kept as text because some fit no numeric type: 3.5e38 is over the float maximum, 1e-400 is under
// the smallest double, and 18446744073709551616 is 2^64.
constexpr std::array kNumbers = {
    "0", "-0", "-1", "1", "0.5", "-0.5", "1e308", "-1e308", "1e-400", "1e39", "3.5e38", "255", "256",
    "65535", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "9007199254740993",
    "18446744073709551615", "18446744073709551616", "99999999999999999999999", "10000000", "10000001",
};

bool IsNumberChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == 'e'; }

}  // namespace

// With n at 0, n - 1 would wrap to the largest size_t. The distribution's algorithm is up to the
// standard library, so a seed repeats only under the same one.
std::size_t Mutator::Below(std::size_t n) {
  if (n == 0) return 0;
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
}

std::size_t Mutator::Position(const std::string& text) { return Below(text.size() + 1); }

void Mutator::FlipBit(std::string& t) {
  if (t.empty()) return;
  t[Below(t.size())] ^= static_cast<char>(1u << Below(8));
}

void Mutator::SetByte(std::string& t) {
  if (t.empty()) return;
  t[Below(t.size())] = static_cast<char>(Below(256));
}

void Mutator::InsertBytes(std::string& t) {
  std::string bytes(1 + Below(4), '\0');
  for (char& c : bytes) c = static_cast<char>(Below(256));
  t.insert(Position(t), bytes);
}

void Mutator::EraseRange(std::string& t) {
  if (t.empty()) return;
  std::size_t at = Below(t.size());
  // The length stays inside the text: with 10 bytes and at = 7, 3 remain, so 1 to 3 are erased.
  t.erase(at, 1 + Below(std::min<std::size_t>(t.size() - at, 16)));
}

void Mutator::DuplicateRange(std::string& t) {
  if (t.empty()) return;
  std::size_t at = Below(t.size());
  std::string piece = t.substr(at, 1 + Below(std::min<std::size_t>(t.size() - at, 64)));
  t.insert(Position(t), piece);
}

void Mutator::Splice(std::string& t, const std::vector<std::string>& pool) {
  const std::string& other = pool[Below(pool.size())];
  if (other.empty()) return;
  std::size_t at = Below(other.size());
  std::string piece = other.substr(at, 1 + Below(std::min<std::size_t>(other.size() - at, 256)));
  std::size_t to = Position(t);
  // The overwrite stops at the end of the text and may still lengthen it: 5 bytes put at 8 of 10
  // replace 2 and leave 13.
  if (Below(2) == 0) t.insert(to, piece);
  else t.replace(to, piece.size(), piece);
}

void Mutator::InsertToken(std::string& t) { t.insert(Position(t), kTokens[Below(kTokens.size())]); }

// Replaces the number nearest after a random spot by an extreme one.
void Mutator::ReplaceNumber(std::string& t) {
  // Scans right to a digit, then widens both ways: a spot on the 2 of -12.5 replaces all of -12.5.
  // With no digit to the right a token goes in instead.
  std::size_t start = Position(t);
  while (start < t.size() && !std::isdigit(static_cast<unsigned char>(t[start]))) ++start;
  if (start == t.size()) return InsertToken(t);
  while (start > 0 && IsNumberChar(t[start - 1])) --start;
  std::size_t end = start;
  while (end < t.size() && IsNumberChar(t[end])) ++end;
  t.replace(start, end - start, kNumbers[Below(kNumbers.size())]);
}

// Drops or repeats one {...} or [...] block (brackets counted, strings not
// parsed: good enough to keep most of the text JSON).
void Mutator::EditBlock(std::string& t) {
  std::size_t open = t.find_first_of("{[", Position(t));
  if (open == std::string::npos) return EraseRange(t);
  int depth = 0;
  std::size_t close = open;
  for (; close < t.size(); ++close) {
    if (t[close] == '{' || t[close] == '[') ++depth;
    // Both bracket kinds share one counter, so { may be closed by ]. The depth is 1 from the
    // opening bracket on, so it reaches 0 only at the block's end.
    if ((t[close] == '}' || t[close] == ']') && --depth == 0) break;
  }
  if (close == t.size()) return;
  std::string block = t.substr(open, close - open + 1);
  // In [{"a":1}] with the inner block picked, erasing leaves [] and repeating gives
  // [{"a":1},{"a":1}].
  if (Below(2) == 0) t.erase(open, block.size());
  else t.insert(close + 1, "," + block);
}

void Mutator::MutateOnce(std::string& t, const std::vector<std::string>& pool) {
  // Draws 8 and 9 both reach EditBlock, giving it twice the share of the others.
  switch (Below(10)) {
    case 0: return FlipBit(t);
    case 1: return SetByte(t);
    case 2: return InsertBytes(t);
    case 3: return EraseRange(t);
    case 4: return DuplicateRange(t);
    case 5: return Splice(t, pool);
    case 6: return InsertToken(t);
    case 7: return ReplaceNumber(t);
    default: return EditBlock(t);
  }
}

std::string Mutator::Next(const std::vector<std::string>& pool, std::size_t maxLength) {
  std::string text = pool.empty() ? std::string() : pool[Below(pool.size())];
  const std::size_t edits = 1 + Below(4);
  for (std::size_t i = 0; i < edits; ++i) MutateOnce(text, pool);
  // Cut only after the last edit, so the text may exceed the limit in between.
  if (text.size() > maxLength) text.resize(maxLength);
  return text;
}

}  // namespace fuzz
