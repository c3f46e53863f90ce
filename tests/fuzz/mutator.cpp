/*
 * Turns one input into a damaged one by applying one to six random edits to a copy of it. Some
 * edits ignore the format and flip, insert, delete or copy bytes; others use ValueEnd to find how
 * far a JSON value reaches and then swap or wrap it, which can leave the text around it well
 * formed. Every random choice is drawn through Below from the shared rng_, so adding, removing or
 * moving a draw changes the inputs that follow for the same seed.
 */
#include "mutator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fuzz {
namespace {

// Tokens inserted anywhere.
constexpr std::array<std::string_view, 30> kTokens = {"{",
                                                      "}",
                                                      "[",
                                                      "]",
                                                      "\"",
                                                      "\\",
                                                      ":",
                                                      ",",
                                                      "null",
                                                      "true",
                                                      "false",
                                                      "-",
                                                      "e",
                                                      ".",
                                                      "\\u0000",
                                                      "\\ud800",
                                                      "\\udc00\\ud800",
                                                      "\\u",
                                                      "\xf0\x9f\x98\x80",
                                                      "\xc0\x80",
                                                      "\xed\xa0\x80",
                                                      "\xff",
                                                      "\x00",
                                                      "\"items\"",
                                                      "\"key\"",
                                                      "\"value\"",
                                                      "\"gunNum\"",
                                                      "/*",
                                                      "\r\n",
                                                      "\t"};
// Values that replace a value whole: every type, and numbers at the edges of what readers store.
constexpr std::array<std::string_view, 34> kValues = {"null",
                                                      "true",
                                                      "false",
                                                      "0",
                                                      "-0",
                                                      "-1",
                                                      "1",
                                                      "0.5",
                                                      "-0.0",
                                                      "2147483647",
                                                      "2147483648",
                                                      "-2147483648",
                                                      "-2147483649",
                                                      "4294967296",
                                                      "9223372036854775807",
                                                      "9223372036854775808",
                                                      "-9223372036854775808",
                                                      "-9223372036854775809",
                                                      "18446744073709551616",
                                                      "1e308",
                                                      "1e309",
                                                      "-1e309",
                                                      "1e-400",
                                                      "123456789.123",
                                                      "\"\"",
                                                      "\"x\"",
                                                      "\"0001-01-01T00:00:00.0000000\"",
                                                      "\"9999-12-31T23:59:59.9999999\"",
                                                      "[]",
                                                      "{}",
                                                      "[1,2,3]",
                                                      "[[[[[[[[[[]]]]]]]]]]",
                                                      "{\"\":{\"\":{}}}",
                                                      "[\"\",null,true,-1,1e309]"};
// Bytes that set a byte.
constexpr std::string_view kBytes = "{}[]\":,\\-+.0123456789eEtrufalsn \n\x00\x7f\x80\xbf\xc2\xe0\xf4\xff";

constexpr int kMaxEditsPerInput = 6;
// Holds for one edit only: an input that draws the wrap several times can nest deeper.
constexpr size_t kMaxNest = 40;  // a little deeper than any reader allows

}  // namespace

// Gives an index from 0 to below - 1. For 0 it returns 0 without a draw, which is no valid index
// into an empty container, so the edits that read or erase at a position check for emptiness
// first.
size_t Mutator::Below(size_t below) {
  return below ? std::uniform_int_distribution<size_t>(0, below - 1)(rng_) : 0;
}

// With end set, the position just past the last byte counts too, so that inserts can append: for
// "abc" that is 0 to 3 instead of 0 to 2.
size_t Mutator::At(const std::string& bytes, bool end) { return Below(bytes.size() + (end ? 1 : 0)); }

// Returns the index just past the value that starts at from, after any leading whitespace. It only
// scans and does not validate: a string or list that never closes reaches to the end of bytes. For
// [1,"]"],2 from 0 it returns 7.
size_t Mutator::ValueEnd(const std::string& bytes, size_t from) const {
  size_t i = from;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\n' || bytes[i] == '\t' || bytes[i] == '\r'))
    ++i;
  if (i >= bytes.size()) return i;
  const char c = bytes[i];
  if (c == '"') {
    for (++i; i < bytes.size(); ++i) {
      if (bytes[i] == '\\') {
        // Steps over the escaped character, so that an escaped quote does not end the string.
        ++i;
      } else if (bytes[i] == '"') {
        return i + 1;
      }
    }
    return bytes.size();
  }
  if (c == '[' || c == '{') {
    int depth = 0;
    // Brackets inside strings must not count, or the one quoted in ["]"] would close the list
    // early.
    bool inText = false;
    for (; i < bytes.size(); ++i) {
      const char d = bytes[i];
      if (inText) {
        if (d == '\\')
          ++i;
        else if (d == '"')
          inText = false;
      } else if (d == '"') {
        inText = true;
      } else if (d == '[' || d == '{') {
        ++depth;
      } else if ((d == ']' || d == '}') && --depth == 0) {
        return i + 1;
      }
    }
    return bytes.size();
  }
  while (i < bytes.size() && std::string_view(",]} \n\r\t").find(bytes[i]) == std::string_view::npos) ++i;
  // A bare word or number has ended at a comma, a closing bracket or whitespace. Starting on a
  // comma or closing bracket gives an empty value: in [] from 1 the result is 1.
  return i;
}

// Applies one edit in place, picked from ten equal chances, of which replacing a value has two. An
// edit that finds nothing to work on leaves bytes as they are, so a round may change nothing.
void Mutator::MutateOnce(std::string& bytes, const std::vector<std::string>& others) {
  switch (Below(10)) {
    case 0:  // flip a bit
      if (!bytes.empty()) bytes[At(bytes)] ^= char(1u << Below(8));
      return;
    case 1:  // set a byte
      if (!bytes.empty()) bytes[At(bytes)] = kBytes[Below(kBytes.size())];
      return;
    case 2: {  // insert a token
      const std::string_view token = kTokens[Below(kTokens.size())];
      bytes.insert(At(bytes, true), token.data(), token.size());
      return;
    }
    case 3: {  // delete a run
      if (bytes.empty()) return;
      const size_t from = At(bytes);
      // from is a valid index, so at least one byte remains and the run cannot pass the end: with
      // 10 bytes left it is 1 to 10 long, with 64 or more 1 to 64.
      bytes.erase(from, 1 + Below(std::min<size_t>(bytes.size() - from, 64)));
      return;
    }
    case 4: {  // copy a run elsewhere
      if (bytes.empty()) return;
      const size_t from = At(bytes);
      // Copied out first, since the insert shifts the bytes and may land inside the run itself.
      const std::string run = bytes.substr(from, 1 + Below(std::min<size_t>(bytes.size() - from, 256)));
      bytes.insert(At(bytes, true), run);
      return;
    }
    case 5: {  // splice in a run of another file
      if (others.empty()) return;
      const std::string& other = others[Below(others.size())];
      if (other.empty()) return;
      const size_t from = Below(other.size());
      bytes.insert(At(bytes, true),
                   other.substr(from, 1 + Below(std::min<size_t>(other.size() - from, 512))));
      return;
    }
    case 6:
    case 7: {  // replace the value after a colon or a list's comma with one of another kind or size
      // The search only runs forward, so a start behind the last colon, comma or bracket finds
      // nothing and another start is drawn.
      for (int tries = 0; tries < 8; ++tries) {
        const size_t at = bytes.find_first_of(":,[", At(bytes));
        if (at == std::string::npos) continue;
        const size_t end = ValueEnd(bytes, at + 1);
        const std::string_view value = kValues[Below(kValues.size())];
        // In {"a":12} the colon is at 4 and the value ends at 7, so null gives {"a":null}. An
        // empty value makes this a plain insert: [] becomes [null].
        bytes.replace(at + 1, end - (at + 1), value.data(), value.size());
        return;
      }
      return;
    }
    case 8: {  // wrap a value in many lists or maps
      const size_t at = At(bytes, true);
      const size_t end = ValueEnd(bytes, at);
      const size_t depth = 1 + Below(kMaxNest);
      const bool lists = Below(2) == 0;
      // The closers go in first, because inserting the openers would shift end. At depth 2 a lone
      // 7 becomes [[7]] or {"k":{"k":7}}.
      bytes.insert(end, depth, lists ? ']' : '}');
      std::string open;
      for (size_t d = 0; d < depth; ++d) open += lists ? "[" : "{\"k\":";
      bytes.insert(at, open);
      return;
    }
    default:  // cut the file short
      bytes.resize(At(bytes, true));
      return;
  }
}

std::string Mutator::Mutate(const std::string& base, const std::vector<std::string>& others) {
  std::string bytes = base;
  const int edits = 1 + int(Below(kMaxEditsPerInput));
  for (int e = 0; e < edits; ++e) MutateOnce(bytes, others);
  // Inserts and wraps can grow the text past the limit, and a long base may already start above
  // it.
  if (bytes.size() > kMaxInputBytes) bytes.resize(kMaxInputBytes);
  return bytes;
}

}  // namespace fuzz
