#include "script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <ostream>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "headless_game.h"
#include "screen_reader.h"

namespace playtest {
namespace {

using nlohmann::json;

// The finger that the script's taps and drags use.
constexpr int kScriptFinger = 0;
// A drag moves its finger over this many frames, as a quick swipe would.
constexpr int kDragFrames = 12;

struct CommandRow {
  const char* name;
  int minArgs;
  int maxArgs;
};

constexpr CommandRow kCommands[] = {
    {"wait", 1, 1}, {"tap", 1, 1},     {"drag", 4, 4},  {"clock", 1, 2},
    {"shot", 1, 1}, {"buttons", 0, 0}, {"texts", 0, 0}, {"expect", 2, 2},
};

constexpr const char* kExpectKinds[] = {"scene", "object", "button", "text"};

bool ParseFloat(const std::string& s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Words split at spaces; a double-quoted word keeps its spaces. False on an open quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '"') {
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

std::string CheckLine(const ScriptLine& line) {
  const std::string& cmd = line.words[0];
  int args = int(line.words.size()) - 1;
  for (const CommandRow& row : kCommands) {
    if (cmd != row.name) continue;
    if (args < row.minArgs || args > row.maxArgs)
      return row.minArgs == row.maxArgs
                 ? fmt::format("{} takes {} argument(s), not {}", cmd, row.minArgs, args)
                 : fmt::format("{} takes {} to {} arguments, not {}", cmd, row.minArgs, row.maxArgs, args);
    float f;
    if (cmd == "wait" && (!ParseFloat(line.words[1], f) || f < 0.0f))
      return "wait takes a number of seconds, not " + line.words[1];
    if (cmd == "drag")
      for (int i = 1; i <= 4; ++i)
        if (!ParseFloat(line.words[i], f)) return "drag takes four pixel numbers, not " + line.words[i];
    if (cmd == "clock") {
      engine::DateTime t;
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

class Runner {
 public:
  Runner(HeadlessGame& game, std::ostream& out) : game_(game), out_(out) {}

  // Empty when the line did what it says; the reason otherwise.
  std::string Run(const ScriptLine& line) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    if (cmd == "wait") {
      float s = 0.0f;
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
        list.push_back(
            {{"name", b.name}, {"x", b.center.x}, {"y", b.center.y}, {"interactable", b.interactable}});
      Print({{"buttons", list}});
    } else if (cmd == "texts") {
      Print({{"texts", VisibleTexts()}});
    } else if (cmd == "expect") {
      return Expect(w[1], w[2]);
    }
    return {};
  }

  void Print(json j) {
    j["seconds"] = game_.Seconds();
    out_ << j.dump() << '\n';
  }

 private:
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

  void Drag(engine::Vec2 from, engine::Vec2 to) {
    engine::Input::FeedTouchDown(kScriptFinger, from);
    game_.Frame();
    for (int i = 1; i <= kDragFrames; ++i) {
      engine::Input::FeedTouchMove(kScriptFinger, from + (to - from) * (float(i) / kDragFrames));
      game_.Frame();
    }
    engine::Input::FeedTouchUp(kScriptFinger, to);
    game_.Frame();
  }

  std::string Expect(const std::string& kind, const std::string& what) {
    bool seen = false;
    if (kind == "scene") {
      seen = engine::Scenes::Find(what) != nullptr;
    } else if (kind == "object") {
      seen = engine::FindByName(what) != nullptr;
    } else if (kind == "button") {
      for (const SeenButton& b : VisibleButtons()) seen = seen || (b.name == what && b.interactable);
    } else if (kind == "text") {
      for (const std::string& t : VisibleTexts()) seen = seen || t.find(what) != std::string::npos;
    }
    return seen ? std::string() : fmt::format("no {} \"{}\" is to be seen", kind, what);
  }

  HeadlessGame& game_;
  std::ostream& out_;
};

}  // namespace

std::vector<ScriptLine> ParseScript(const std::string& text, std::vector<std::string>& errors) {
  std::vector<ScriptLine> lines;
  size_t start = 0;
  for (int number = 1; start <= text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(start, end - start);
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

int RunScript(HeadlessGame& game, const std::vector<ScriptLine>& lines, std::ostream& out) {
  Runner runner(game, out);
  int failed = 0;
  for (const ScriptLine& line : lines) {
    if (game.Engine().QuitRequested()) break;
    std::string why = runner.Run(line);
    if (why.empty()) continue;
    ++failed;
    runner.Print({{"line", line.number}, {"command", line.words[0]}, {"failed", why}});
  }
  return failed;
}

}  // namespace playtest
