#pragma once
// Scripts of player actions and checks, one command a line:
//   wait SECONDS            let the game run
//   tap NAME                a touch at the named button's place on screen
//   drag X Y X Y            a finger drawn from one pixel to another (origin at the bottom left)
//   clock DATETIME          set the device clock ("2025-03-14 10:00")
//   shot FILE.png           save what the screen shows
//   buttons | texts         print what a player could press or read
//   expect scene NAME | expect object NAME | expect button NAME | expect text TEXT
// Blank lines and lines that begin with '#' are skipped; a word with spaces is written in double quotes.
#include <iosfwd>
#include <string>
#include <vector>

namespace playtest {

class HeadlessGame;

struct ScriptLine {
  int number = 0;                  // in the file, from 1
  std::vector<std::string> words;  // the command first
};

// Splits a script into lines of words. A malformed line (an open quote, an unknown command, a wrong
// count of arguments) goes into `errors` with its line number.
std::vector<ScriptLine> ParseScript(const std::string& text, std::vector<std::string>& errors);

// Runs the lines in order, writing a JSON line for each printout and each failure to `out`. Returns the
// number of failed lines.
int RunScript(HeadlessGame& game, const std::vector<ScriptLine>& lines, std::ostream& out);

}  // namespace playtest
