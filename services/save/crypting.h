#pragma once
// Crypting: the save file's cipher. A repeating-key XOR over the UTF-8 bytes
// followed by standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
//
// It hides the save text from casual editing; it is not encryption. Saved
// files depend on the exact algorithm: the XOR restarts at the first key byte
// for every text, and the key wraps after its last byte.
#include <optional>
#include <string>
#include <string_view>

namespace Crypt {

class Crypting {
 public:
  // XOR the UTF-8 bytes of text with key, return them as Base64.
  // An empty key leaves the bytes as they are (and logs a warning).
  static std::string Crypt(std::string_view text, std::string_view key);

  // Base64-decode text (blanks and line ends inside are skipped), XOR with
  // key, and return the bytes as text. Nothing when text is not Base64.
  // The bytes are returned as they are: a wrong key gives text that is not
  // JSON (and often not UTF-8), which the caller's parser rejects.
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view key);

  // In place: byte i ^= key[p], p starting at 0 on every call and going back
  // to 0 after the last key byte. An empty key changes nothing and logs a
  // warning (there is no byte to XOR with).
  static void Encode(std::string& bytes, std::string_view keyBytes);

  // Like Crypt / Decrypt with a key of 16 random bytes drawn once per run:
  // what they write can only be read back by the same run.
  static std::string Encode(std::string_view text);
  static std::optional<std::string> Decode(std::string_view text);

  // Standard Base64 with padding; exposed for tests and tools.
  static std::string ToBase64(std::string_view bytes);
  // Strict decoding: length a multiple of four once blanks are skipped,
  // "=" only as the last one or two characters. Nothing on any other input.
  static std::optional<std::string> FromBase64(std::string_view text);

 private:
  static const std::string& RunKey();
};

}  // namespace Crypt
