#pragma once
// A deterministic mutator for text formats: each call changes a file's bytes in one to a few places, with
// edits that reach a reader's corners (numbers at the limits of their types, values of another type, deep
// nesting, broken escapes and UTF-8, cut and spliced files). The same seed always gives the same inputs.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Mutator {
 public:
  static constexpr size_t kMaxInputBytes = size_t{256} * 1024;  // inputs grow no larger than this

  explicit Mutator(uint64_t seed) : rng_(seed) {}

  // A new input from `base`, with `others` as the material for splices.
  std::string Mutate(const std::string& base, const std::vector<std::string>& others);
  // A number from 0 to `below` - 1.
  size_t Below(size_t below);

 private:
  void MutateOnce(std::string& bytes, const std::vector<std::string>& others);
  size_t At(const std::string& bytes, bool end = false);  // a position in the bytes
  // The extent of the value that starts at or after `from`: a number, word, text, list or map.
  size_t ValueEnd(const std::string& bytes, size_t from) const;

  std::mt19937_64 rng_;
};

}  // namespace fuzz
