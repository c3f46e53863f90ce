#pragma once
// Scripts of player actions and checks, one command a line:
//   wait SECONDS            let the game run
//   tap NAME                a touch at the named control's place on screen; an option of an open
//                           dropdown is named after the dropdown and its text ("qualityDropdown/Low")
//   drag X Y X Y            a finger drawn from one pixel to another (origin at the bottom left)
//   clock DATETIME          set the device clock ("2025-03-14 10:00")
//   shot FILE.png           save what the screen shows
//   buttons | texts         print what a player could press (each control's name, kind, text and
//                           place) or read
//   play [SECONDS]          hand the touches to the aiming player until the live stage ends (or SECONDS,
//                           90 by default, pass) and print the outcome as the stage command does
//                           (its seconds are the stage's own)
//   state KEY               print a value of the save file in the data folder; KEY may step into maps
//                           and lists with dots ("stageData.usp.j15.starCount")
//   expect scene NAME | expect object NAME | expect button NAME | expect text TEXT
// Blank lines and lines that begin with '#' are skipped; a word with spaces is written in double quotes.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class SaveValue;
}

namespace playtest {

class HeadlessGame;

struct ScriptLine {
  int number = 0;                  // in the file, from 1
  std::vector<std::string> words;  // the command first
};

// Splits a script into lines of words. A malformed line (an open quote, an unknown command, a wrong
// count of arguments) goes into `errors` with its line number.
std::vector<ScriptLine> ParseScript(const std::string& text, std::vector<std::string>& errors);

// Runs the lines in order, writing a JSON line for each printout and each failure to `out`; `seed` is
// the aiming player's. Returns the number of failed lines.
int RunScript(HeadlessGame& game, const std::vector<ScriptLine>& lines, std::ostream& out, uint64_t seed = 1);

// The value at a dotted key of a save file's root map as JSON (a date-time reads as its text), or false
// with the reason in `why` when some step of the key is not there.
bool SavedValueAt(const engine::SaveValue& root, const std::string& key, nlohmann::json& out,
                  std::string& why);

}  // namespace playtest
