#pragma once
// Mutator: the seeded input generator of the fuzz driver. It derives new
// inputs from a pool of texts by stacking a few edits: bit flips, byte sets,
// inserts, deletes, duplicated ranges, splices from another pool entry, and
// edits that know a little JSON (tokens, extreme numbers, dropped or repeated
// bracketed blocks). Same seed and pool: same inputs, so a failing run can be
// repeated exactly.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : rng_(seed) {}

  // A new input from pool[pick], at most maxLength bytes long.
  std::string Next(const std::vector<std::string>& pool, std::size_t maxLength);

 private:
  void MutateOnce(std::string& text, const std::vector<std::string>& pool);
  std::size_t Below(std::size_t n);  // 0..n-1, 0 when n is 0
  std::size_t Position(const std::string& text);  // 0..size
  void FlipBit(std::string& t);
  void SetByte(std::string& t);
  void InsertBytes(std::string& t);
  void EraseRange(std::string& t);
  void DuplicateRange(std::string& t);
  void Splice(std::string& t, const std::vector<std::string>& pool);
  void InsertToken(std::string& t);
  void ReplaceNumber(std::string& t);
  void EditBlock(std::string& t);

  std::mt19937_64 rng_;
};

}  // namespace fuzz
