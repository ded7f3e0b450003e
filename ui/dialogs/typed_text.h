#pragma once
// TypedText: the typewriter's text edits, counted in characters (code
// points) of UTF-8 text. Counting bytes would cut a Cyrillic or CJK letter in
// half and show broken glyphs while a phrase types.
#include <string>

namespace TypedText {

// The number of code points in text.
int Length(const std::string& text);
// A string of blanks (U+0020) as long as text in code points.
std::string BlanksFor(const std::string& text);
// Removes and returns the first code point of text ("" when it is empty).
std::string TakeFirst(std::string& text);
// Removes the last code point of text (nothing when it is empty).
void DropLast(std::string& text);
// Inserts letter before the code point at index (at the end when index is
// past it).
void InsertAt(std::string& text, int index, const std::string& letter);

}  // namespace TypedText
