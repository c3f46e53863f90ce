#pragma once
// Contact sheets of a sweep: a grid of each stage's start and end frame, labelled with the scene name and
// its outcome, a few stages to a row.
#include <filesystem>
#include <string>
#include <vector>

#include "picture.h"

namespace playtest {

struct SheetEntry {
  std::string scene;
  std::string outcome;  // "won", "failed", "timeout", or an error
  Picture start, end;   // empty pictures are drawn as grey cells
};

// Writes the entries as sheets DIR/sheet_1.png, sheet_2.png, ...; returns the files written.
std::vector<std::filesystem::path> WriteContactSheets(const std::vector<SheetEntry>& entries,
                                                      const std::filesystem::path& dir);

}  // namespace playtest
