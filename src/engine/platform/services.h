#pragma once
// What the game asks of the device besides drawing, sound and input. Injected through EngineConfig, so a
// test or driver can record every request.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;
  virtual void OpenUrl(std::string_view url) = 0;  // in the system browser; an empty address opens nothing
  virtual void SetClipboard(std::string_view text) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void Vibrate() = 0;
  virtual std::string AppVersion() const = 0;
  virtual void Quit() = 0;  // asks the application to end after this frame
};

// Does nothing on the device and remembers what it was asked, for headless runs and tests.
class RecordingServices final : public PlatformServices {
 public:
  void OpenUrl(std::string_view url) override {
    if (!url.empty()) openedUrls.emplace_back(url);
  }
  void SetClipboard(std::string_view text) override { clipboard = text; }
  std::string Clipboard() const override { return clipboard; }
  void Vibrate() override { ++vibrations; }
  std::string AppVersion() const override { return version; }
  void Quit() override { quitRequested = true; }

  std::vector<std::string> openedUrls;
  std::string clipboard;
  std::string version = "0.1.0";
  int vibrations = 0;
  bool quitRequested = false;
};

}  // namespace engine
