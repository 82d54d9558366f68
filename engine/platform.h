#pragma once

#include <string_view>

namespace engine {

/// The two faces of the game's font family.
enum class Weight { regular, bold };

/// Measures the game's one font family; a size is the em in content units.
class Font {
 public:
  virtual ~Font() = default;

  /// The width of one line of UTF-8 text, whatever the screen's resolution.
  virtual float width(std::string_view line, float size, Weight weight) = 0;
};

/// Plays sound files of the assets directory.
class Speaker {
 public:
  virtual ~Speaker() = default;

  /// Decodes an effect ahead of its first use.
  virtual void loadEffect(std::string_view file) = 0;
  virtual void playEffect(std::string_view file) = 0;
  /// Streams a track from its start in an endless loop, in place of any other.
  virtual void playMusic(std::string_view file) = 0;
  /// Silences effects and music, and releases the stream.
  virtual void stopAll() = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  /// Hands a web address to the browser.
  virtual void openAddress(std::string_view address) = 0;
  /// Writes one line to the console log.
  virtual void log(std::string_view line) = 0;
};

/// All that the game needs of the machine it runs on, apart from drawing and input.
struct Platform {
  Font& font;
  Speaker& speaker;
  Device& device;
};

}  // namespace engine
