/*
 * Turns a script's text into checked commands and carries them out one after another against a
 * running headless game. ParseScript splits and checks the whole text first, so bad lines are
 * reported before anything is played, and RunScript passes the good ones to a Runner. The Runner
 * relies on those checks: it indexes words and parses numbers without testing them again. Failures
 * travel as strings, where an empty one means success, and RunScript prints and counts the others.
 * Simulated touches take effect through the frames run after them, so a command sees the game as
 * the previous one left it.
 */
#include "script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <ostream>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_file.h"
#include "game/core/global_var.h"
#include "game_stage.h"
#include "headless_game.h"
#include "players/player.h"
#include "screen_reader.h"
#include "stage_run.h"

namespace playtest {
namespace {

using nlohmann::json;

// The finger that the script's taps and drags use.
constexpr int kScriptFinger = 0;
// A drag moves its finger over this many frames, as a quick swipe would.
constexpr int kDragFrames = 12;
// Game seconds that `play` gives a stage to end, unless the line says otherwise.
constexpr float kPlaySeconds = 90.0f;

// One command's name and the argument counts it accepts, not counting the command word itself.
struct CommandRow {
  const char* name;
  int minArgs;
  int maxArgs;
};

// CheckLine accepts just the names listed here, while Runner::Run picks the action in its own
// chain of comparisons. A new command needs both: with a row but no branch it would pass the
// check, do nothing and still count as a success.
constexpr CommandRow kCommands[] = {
    {"wait", 1, 1},    {"tap", 1, 1},   {"drag", 4, 4},   {"clock", 1, 2}, {"shot", 1, 1},
    {"buttons", 0, 0}, {"texts", 0, 0}, {"expect", 2, 2}, {"play", 0, 1},  {"state", 1, 1},
};

// Runner::Expect needs a branch for each of these; a kind without one would always be reported as
// not seen.
constexpr const char* kExpectKinds[] = {"scene", "object", "button", "text"};

// The whole word has to be a number: from "12s" from_chars reads 12 but stops before the end, so
// the word is refused. An empty word, a leading space or a leading '+' fails too.
bool ParseFloat(const std::string& s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Words split at spaces; a double-quoted word keeps its spaces. False on an open quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
  size_t i = 0;
  while (i < line.size()) {
    // Counting '\r' as a space lets scripts with Windows line ends through; otherwise it would
    // stick to the last word and spoil a number or a name.
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '"') {
      // A quote opens a quoted word just where a word starts; inside a bare word it is an ordinary
      // character. Two quotes side by side give an empty word, which still counts as an argument.
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      words.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t end = line.find_first_of(" \t\r", i);
      if (end == std::string::npos) end = line.size();
      words.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

// Returns an empty string for a good line, otherwise the reason. The line must hold at least one
// word, which ParseScript ensures by dropping blank lines first.
std::string CheckLine(const ScriptLine& line) {
  const std::string& cmd = line.words[0];
  int args = int(line.words.size()) - 1;
  for (const CommandRow& row : kCommands) {
    if (cmd != row.name) continue;
    // This comes before the checks below because they index into the words by position.
    if (args < row.minArgs || args > row.maxArgs)
      return row.minArgs == row.maxArgs
                 ? fmt::format("{} takes {} argument(s), not {}", cmd, row.minArgs, args)
                 : fmt::format("{} takes {} to {} arguments, not {}", cmd, row.minArgs, row.maxArgs, args);
    float f;
    if (cmd == "wait" && (!ParseFloat(line.words[1], f) || f < 0.0f))
      return "wait takes a number of seconds, not " + line.words[1];
    if (cmd == "play" && args == 1 && (!ParseFloat(line.words[1], f) || f <= 0.0f))
      return "play takes a number of seconds above 0, not " + line.words[1];
    if (cmd == "drag")
      for (int i = 1; i <= 4; ++i)
        if (!ParseFloat(line.words[i], f)) return "drag takes four pixel numbers, not " + line.words[i];
    if (cmd == "clock") {
      engine::DateTime t;
      // An unquoted date and time arrives as two words and a quoted one as a single word; joining
      // with a space gives the same text for both. Run builds its text the same way, so what
      // passes here parses there.
      std::string text = line.words[1] + (args == 2 ? " " + line.words[2] : "");
      if (!engine::DateTime::Parse(text, t)) return "clock takes YYYY-MM-DD or YYYY-MM-DD HH:MM, not " + text;
    }
    if (cmd == "expect") {
      for (const char* kind : kExpectKinds)
        if (line.words[1] == kind) return {};
      return "expect takes scene, object, button or text, not " + line.words[1];
    }
    return {};
  }
  return "unknown command " + cmd;
}

// Carries out checked lines on one game. It keeps references to the game and the stream, so both
// must outlive it.
class Runner {
 public:
  Runner(HeadlessGame& game, std::ostream& out, uint64_t seed) : game_(game), out_(out), seed_(seed) {}

  // Empty when the line did what it says; the reason otherwise.
  std::string Run(const ScriptLine& line) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    if (cmd == "wait") {
      float s = 0.0f;
      // The result can be ignored here and in the branches below, since CheckLine has already
      // parsed the same words.
      ParseFloat(w[1], s);
      game_.RunFor(s);
    } else if (cmd == "tap") {
      return Tap(w[1]);
    } else if (cmd == "drag") {
      float v[4];
      for (int i = 0; i < 4; ++i) ParseFloat(w[i + 1], v[i]);
      Drag({v[0], v[1]}, {v[2], v[3]});
    } else if (cmd == "clock") {
      engine::DateTime t;
      engine::DateTime::Parse(w[1] + (w.size() == 3 ? " " + w[2] : ""), t);
      game_.Clock().Set(t);
    } else if (cmd == "shot") {
      if (!game_.Capture(w[1])) return "cannot write " + w[1];
      Print({{"shot", w[1]}});
    } else if (cmd == "buttons") {
      json list = json::array();
      for (const SeenButton& b : VisibleButtons())
        list.push_back({{"name", b.name},
                        {"x", b.center.x},
                        {"y", b.center.y},
                        {"interactable", b.interactable},
                        {"bound", b.bound},
                        {"kind", b.kind},
                        {"text", b.text}});
      Print({{"buttons", list}});
    } else if (cmd == "texts") {
      Print({{"texts", VisibleTexts()}});
    } else if (cmd == "expect") {
      return Expect(w[1], w[2]);
    } else if (cmd == "play") {
      float limit = kPlaySeconds;
      if (w.size() == 2) ParseFloat(w[1], limit);
      return Play(limit);
    } else if (cmd == "state") {
      return State(w[1]);
    }
    return {};
  }

  // Stamps the line with the game's seconds so far, unless it carries seconds of its own.
  void Print(json j) {
    if (!j.contains("seconds")) j["seconds"] = game_.Seconds();
    out_ << j.dump() << '\n';
  }

 private:
  // Press and release are fed in separate frames, so the game gets a frame with the finger down
  // before it lifts. Both use the point found before the first frame, even if the control moves
  // meanwhile.
  std::string Tap(const std::string& name) {
    std::string why;
    auto at = TapPoint(name, &why);
    if (!at) return why;
    engine::Input::FeedTouchDown(kScriptFinger, *at);
    game_.Frame();
    engine::Input::FeedTouchUp(kScriptFinger, *at);
    game_.Frame();
    return {};
  }

  // Takes 14 frames: one for the press, 12 for the moves and one for the release.
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    engine::Input::FeedTouchDown(kScriptFinger, from);
    game_.Frame();
    for (int i = 1; i <= kDragFrames; ++i) {
      // The cast keeps the division from being a whole-number one, which would give 0 until the
      // last step. From x = 100 to x = 220 the finger moves about 10 pixels a frame: 110, 120 and
      // so on up to 220.
      engine::Input::FeedTouchMove(kScriptFinger, from + (to - from) * (float(i) / kDragFrames));
      game_.Frame();
    }
    engine::Input::FeedTouchUp(kScriptFinger, to);
    game_.Frame();
  }

  // The scene on screen must be a stage: the aiming player plays it as the stage command's player does.
  std::string Play(float limit) {
    engine::Scene* active = engine::Scenes::Active();
    const std::string name = active ? active->Name() : std::string();
    std::string why;
    auto stage = FindStage(name, &why);
    if (!stage) return "play needs a stage on screen: " + why;
    // Player and referee are made afresh for each `play`, with the same seed every time.
    auto player = MakePlayer("aim", seed_);
    auto referee = MakeStageReferee(*stage);
    StageRunOptions options;
    options.timeoutSeconds = limit;
    StageResult result = PlayStage(game_, *player, *referee, options);
    json line = StageLine(name, result);
    line.erase("errors");  // the script's last line lists them
    Print(line);
    // A lost or timed-out stage is not a failed line; the outcome is told in the printed result
    // alone.
    return {};
  }

  // Reads the file the game stored, never the state in memory: what a player keeps is what is on disk.
  std::string State(const std::string& key) {
    const std::filesystem::path path = game::GlobalVar::SaveFilePath();
    if (path.empty() || !engine::SaveFile::Exists(path)) return "the data folder holds no save file yet";
    engine::SaveFile file(path);
    std::string why;
    if (!engine::SaveFile::Open(path, file, why)) return "the save file cannot be read: " + why;
    json value;
    if (!SavedValueAt(file.Root(), key, value, why)) return why;
    Print({{"state", key}, {"value", value}});
    return {};
  }

  // Looks once, without running a frame or waiting, so a script must `wait` first for something
  // that takes time to appear.
  std::string Expect(const std::string& kind, const std::string& what) {
    bool seen = false;
    if (kind == "scene") {
      seen = engine::Scenes::Find(what) != nullptr;
    } else if (kind == "object") {
      seen = engine::FindByName(what) != nullptr;
    } else if (kind == "button") {
      // Several buttons may share a name; one that is interactable is enough.
      for (const SeenButton& b : VisibleButtons()) seen = seen || (b.name == what && b.interactable);
    } else if (kind == "text") {
      // Part of a text is enough: "Level 1" is also found in "Level 12".
      for (const std::string& t : VisibleTexts()) seen = seen || t.find(what) != std::string::npos;
    }
    return seen ? std::string() : fmt::format("no {} \"{}\" is to be seen", kind, what);
  }

  HeadlessGame& game_;
  std::ostream& out_;
  uint64_t seed_;
};

// Copies a saved value with everything nested in it, calling itself for the items of lists and
// maps. Each case reads the value as the type its kind names.
json SavedJson(const engine::SaveValue& v) {
  using Kind = engine::SaveValue::Kind;
  switch (v.GetKind()) {
    case Kind::Null:
      return nullptr;
    case Kind::Bool: {
      bool b = false;
      v.Get(b);
      return b;
    }
    case Kind::Int: {
      int64_t i = 0;
      v.Get(i);
      return i;
    }
    case Kind::Float: {
      double d = 0.0;
      v.Get(d);
      return d;
    }
    case Kind::Text:
      return *v.AsText();
    case Kind::List: {
      json list = json::array();
      for (const engine::SaveValue& item : v.Items()) list.push_back(SavedJson(item));
      return list;
    }
    case Kind::Map: {
      json map = json::object();
      for (size_t i = 0; i < v.Size(); ++i) map[v.KeyAt(i)] = SavedJson(v.ValueAt(i));
      return map;
    }
  }
  return nullptr;
}

}  // namespace

// Good lines are returned and bad ones reported in `errors`, so one pass finds the mistakes of the
// whole script.
std::vector<ScriptLine> ParseScript(const std::string& text, std::vector<std::string>& errors) {
  std::vector<ScriptLine> lines;
  size_t start = 0;
  // The number goes up for skipped and malformed lines too, so it matches the place in the file.
  // With `<=`, a text that ends in a newline yields one more, blank line, which is then dropped.
  for (int number = 1; start <= text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(start, end - start);
    // Moved on before any `continue` below, or a skipped line would be read again forever.
    start = end + 1;

    ScriptLine line{number, {}};
    if (!SplitWords(raw, line.words)) {
      errors.push_back(fmt::format("line {}: a quote is not closed", number));
      continue;
    }
    if (line.words.empty() || line.words[0][0] == '#') continue;
    if (std::string why = CheckLine(line); !why.empty()) {
      errors.push_back(fmt::format("line {}: {}", number, why));
      continue;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Follows the key one dotted step at a time: "stageData.usp" first finds "stageData" in the root,
// then "usp" inside that. A map key that itself contains a dot cannot be reached. `out` is written
// only on success.
bool SavedValueAt(const engine::SaveValue& root, const std::string& key, json& out, std::string& why) {
  const engine::SaveValue* at = &root;
  std::string walked;
  for (size_t start = 0; start <= key.size();) {
    size_t dot = key.find('.', start);
    if (dot == std::string::npos) dot = key.size();
    const std::string step = key.substr(start, dot - start);
    const engine::SaveValue* next = nullptr;
    if (at->IsMap()) {
      next = at->Find(step);
    } else if (at->IsList()) {
      // In a list the step is an index from 0 and must be all digits: of three items "2" is the
      // last, while "3", "-1" and "2x" find nothing. A step into a plain value such as a number
      // also leaves `next` null.
      size_t index = 0;
      auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
      if (ec == std::errc() && end == step.data() + step.size() && index < at->Items().size())
        next = &at->Items()[index];
    }
    if (!next) {
      why = walked.empty() ? fmt::format("the save file holds no key \"{}\"", step)
                           : fmt::format("\"{}\" in the save file holds no \"{}\"", walked, step);
      return false;
    }
    // Keeps the path found so far for the message: if "a.b" exists but has no "c", the reason
    // names "a.b" and "c".
    walked += (walked.empty() ? "" : ".") + step;
    at = next;
    start = dot + 1;
  }
  out = SavedJson(*at);
  return true;
}

int RunScript(HeadlessGame& game, const std::vector<ScriptLine>& lines, std::ostream& out, uint64_t seed) {
  Runner runner(game, out, seed);
  int failed = 0;
  for (const ScriptLine& line : lines) {
    // Once the game has asked to quit, the remaining lines are neither run nor counted as
    // failures.
    if (game.Engine().QuitRequested()) break;
    std::string why = runner.Run(line);
    if (why.empty()) continue;
    // A failed line does not stop the script; the next ones run from whatever state it left.
    ++failed;
    runner.Print({{"line", line.number}, {"command", line.words[0]}, {"failed", why}});
  }
  return failed;
}

}  // namespace playtest
