#pragma once
// Every logged error of the run is kept for its summary line, as well as shown on the error stream.
#include <string>
#include <vector>

namespace playtest {

// Routes the engine's log here: errors are kept and shown, warnings shown, the rest dropped.
void CollectErrors();
// The errors logged since CollectErrors, and those noted by the driver itself.
const std::vector<std::string>& CollectedErrors();
// A failed expectation of the driver's own, counted like a logged error.
void NoteError(std::string text);

}  // namespace playtest
