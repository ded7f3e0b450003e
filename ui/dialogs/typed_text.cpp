#include "ui/dialogs/typed_text.h"

#include <cstddef>

#include "engine/render/utf8.h"

namespace TypedText {
namespace {

// The byte length of the character starting at text[pos] as the text
// renderer reads it (a broken sequence is one U+FFFD per bad byte).
size_t SequenceLength(const std::string& text, size_t pos) {
  size_t length = 1;
  eng::DecodeUtf8At(text, pos, length);
  return length;
}

// The byte offset of code point index (text.size() when past the end).
size_t OffsetOf(const std::string& text, int index) {
  size_t pos = 0;
  for (int i = 0; i < index && pos < text.size(); ++i) pos += SequenceLength(text, pos);
  return pos;
}

}  // namespace

int Length(const std::string& text) {
  int count = 0;
  for (size_t pos = 0; pos < text.size(); pos += SequenceLength(text, pos)) ++count;
  return count;
}

std::string BlanksFor(const std::string& text) { return std::string(static_cast<size_t>(Length(text)), ' '); }

std::string TakeFirst(std::string& text) {
  if (text.empty()) return "";
  const size_t length = SequenceLength(text, 0);
  std::string first = text.substr(0, length);
  text.erase(0, length);
  return first;
}

void DropLast(std::string& text) {
  if (text.empty()) return;
  size_t pos = 0;
  size_t last = 0;
  while (pos < text.size()) {
    last = pos;
    pos += SequenceLength(text, pos);
  }
  text.erase(last);
}

void InsertAt(std::string& text, int index, const std::string& letter) { text.insert(OffsetOf(text, index), letter); }

}  // namespace TypedText
