/*
 * Reads a level file into a `LevelDefinition`, or logs why it cannot. `readLevel` loads the bytes
 * within a bound, and `parseLevel` cuts them into lines for a `LevelParser`, which takes head keys
 * and placements in any order and checks the whole at the end. Faults travel as `Malformed`: the
 * parser gives the reason, `parseLevel` puts the line number before it, and `readLevel` adds the
 * path and returns nothing.
 */
#include "levels/level_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <set>

#include "core/objects/furniture.h"
#include "levels/scanner.h"

namespace pellmire {
namespace {

// Far beyond every shipped level, whose largest file holds 28 kB, 299 placements and 313 blocks,
// and far below what would fill the memory or stall the physics.
constexpr std::size_t mostBytes = 1 << 20;
constexpr std::size_t mostPlacements = 1000;
constexpr int mostBlocks = 3000;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// One of the words, as its index.
int readChoice(Scanner& line, std::string_view what,
               std::initializer_list<std::string_view> words) {
  const std::string_view word = line.word();
  const auto* found = std::ranges::find(words, word);
  if (found == words.end()) throw Malformed(fmt::format("unknown {} {}", what, word));
  // The index is the result, so callers list their words in the order of the values they stand
  // for.
  return static_cast<int>(found - words.begin());
}

// An integral target makes the range ask for whole numbers, so the cast drops no fraction.
template <class Number>
void readNumber(Scanner& line, Number& value, double least, double most) {
  value = static_cast<Number>(line.number("the value", {least, most, std::is_integral_v<Number>}));
}

Control readControl(Scanner& line) {
  // The index starts at 0 but the controls at 1: "gravity" becomes 1 and "jump" 4.
  return static_cast<Control>(readChoice(line, "control", {"gravity", "shield", "punch", "jump"}) +
                              1);
}

std::optional<Kind> readMonsterCode(Scanner& line) {
  const std::string_view code = line.word();
  // An empty entry keeps its place in the list; `DefenceScene` takes such entries off its number
  // of monsters.
  if (code == "ZERO") return std::nullopt;
  const auto* kind = std::ranges::find(monsterKinds, code, &MonsterKind::code);
  if (kind == monsterKinds.end()) throw Malformed(fmt::format("unknown monster code {}", code));
  return kind->kind;
}

void readLook(Scanner& line, LevelDefinition& level) {
  level.typeLevel = static_cast<Daytime>(readChoice(line, "look", {"day", "night"}));
}

void readMonsters(Scanner& line, LevelDefinition& level) {
  // Asks for a code before it looks for the end, whereas `readControls` also takes an empty list.
  do {
    level.Monsters.push_back(readMonsterCode(line));
  } while (!line.atEnd());
}

void readParachute(Scanner& line, LevelDefinition& level) {
  level.PARACHUTE = readChoice(line, "truth value", {"false", "true"}) == 1;
}

void readControls(Scanner& line, LevelDefinition& level) {
  while (!line.atEnd()) level.controls.push_back(readControl(line));
}

/// txtRunningJump_ jump 1800 700 above
void readHint(Scanner& line, LevelDefinition& level) {
  const std::string_view prefix = line.word();
  const std::optional<Txt> caption = textWithPrefix(prefix);
  if (!caption) throw Malformed(fmt::format("unknown text {}", prefix));
  // The hint is created with its caption and control, then completed through the reference. In the
  // example above, `at` becomes 1800, 700 and `captionBeside` false.
  CourseHint& hint = level.hint.emplace(CourseHint{*caption, readControl(line)});
  readNumber(line, hint.at.x, 0, 100000);
  readNumber(line, hint.at.y, 0, 100000);
  hint.captionBeside = readChoice(line, "place", {"above", "beside"}) == 1;
}

// One head line: its name, the mode it is limited to and the function that reads what follows the
// "=".
struct HeadKey {
  std::string_view name;
  // Empty for a key that both modes have.
  std::optional<Mode> only;
  void (*read)(Scanner&, LevelDefinition&);
  bool required = true;

  bool belongsTo(Mode mode) const { return !only || only == mode; }
};

// `read` and `finish` both go by this table, so an entry here is enough to have a key read and,
// unless marked otherwise, demanded. The order matters only for which missing key is reported
// first.
constexpr auto headKeys = std::to_array<HeadKey>({
    {"typeLevel", {}, readLook},
    {"width", {}, [](auto& line, auto& level) { readNumber(line, level.size.width, 500, 50000); }},
    {"height",
     {},
     [](auto& line, auto& level) { readNumber(line, level.size.height, 500, 10000); }},
    {"timeSpawn", Mode::defense,
     [](auto& line, auto& level) { readNumber(line, level.timeSpawn, 1, 600000); }},
    {"lifeEXIT", Mode::defense,
     [](auto& line, auto& level) { readNumber(line, level.lifeEXIT, 1, 999); }},
    {"GAVNO", Mode::defense,
     [](auto& line, auto& level) { readNumber(line, level.GAVNO, 0, 99999); }},
    {"slots", Mode::defense,
     [](auto& line, auto& level) { readNumber(line, level.slots, 1, weaponSlots); }},
    {"Monsters", Mode::defense, readMonsters},
    {"zoom", Mode::runner, [](auto& line, auto& level) { readNumber(line, level.zoom, 0.1, 10); }},
    {"PARACHUTE", Mode::runner, readParachute},
    {"controls", Mode::runner, readControls},
    {"hint", Mode::runner, readHint, false},
});

/// Whether the object stands in the level's rectangle, a platform's row up to its last block.
bool isInside(const Placement& placed, Size level) {
  // `x` is that of the first block, so a row of 5 reaches 4 pitches further and a single block
  // adds nothing.
  const double row = placed.kind == Name::platform ? PlatformRow::pitch * (placed.blocks - 1) : 0;
  return placed.x >= 0 && placed.x + row <= level.width && placed.y >= 0 &&
         placed.y <= level.height;
}

// Takes the lines one by one through `read`, then a single `finish`, which moves the level out.
class LevelParser {
 public:
  explicit LevelParser(Mode mode) : mode_(mode) {}

  /// The number of the line read last, or of the one that `finish` found at fault.
  int line() const { return line_; }

  void read(std::string_view text) {
    // Counted before anything can throw, and for blank lines and remarks too, so the number is the
    // one an editor shows.
    ++line_;
    Scanner line(text);
    if (line.atEnd() || line.accept("#")) return;
    const std::string_view name = line.word();
    line.expect("=");
    // `readPlacement` starts again from the whole line with a scanner of its own.
    if (line.accept("objects.")) return addPlacement(readPlacement(text, mode_));

    const auto* key = std::ranges::find(headKeys, name, &HeadKey::name);
    // A key of the other mode counts as unknown: `zoom` is refused in a defence level.
    if (key == headKeys.end() || !key->belongsTo(mode_))
      throw Malformed(fmt::format("unknown key {}", name));
    // A key given twice is read twice: a number takes the later value, while `Monsters` and
    // `controls` grow.
    key->read(line, level_);
    line.expectEnd();
    // Noted only once the line has been read to its end.
    keysRead_.insert(key->name);
  }

  LevelDefinition finish() {
    for (const HeadKey& key : headKeys) {
      if (key.required && key.belongsTo(mode_) && !keysRead_.contains(key.name)) {
        throw Malformed(fmt::format("the key {} is missing", key.name));
      }
    }
    // Surplus hatches and camps go first, so one that is dropped may lie outside the level without
    // a fault.
    keepLast(Name::vihod, "hatch");
    keepLast(Name::exit, "camp");
    requireInside();
    return std::move(level_);
  }

 private:
  void addPlacement(const Placement& placed) {
    // The 1000th placement still fits and the next one throws. Hatches and camps that `keepLast`
    // would drop count as well.
    if (level_.layout.size() == mostPlacements) {
      throw Malformed(fmt::format("a level holds at most {} placements", mostPlacements));
    }
    if (placed.kind == Name::platform) blocks_ += static_cast<int>(placed.blocks);
    if (blocks_ > mostBlocks) {
      throw Malformed(fmt::format("a level holds at most {} blocks in all", mostBlocks));
    }
    level_.layout.push_back(placed);
    // Runs parallel to the layout, so whatever removes a placement has to remove its line too.
    lines_.push_back(line_);
  }

  /// Nothing may stand outside the level: it would fall for ever, or never be reached.
  void requireInside() {
    const Size size = level_.size;
    for (std::size_t index = 0; index < level_.layout.size(); ++index) {
      const Placement& placed = level_.layout[index];
      if (isInside(placed, size)) continue;
      // Makes `line()` name the placement's own line instead of the last one read.
      line_ = lines_[index];
      throw Malformed(fmt::format("the {} at {}, {} lies outside the level, 0 to {} by 0 to {}",
                                  toText(placed.kind), placed.x, placed.y, size.width,
                                  size.height));
    }
  }

  /// A level has one hatch and one camp: of several, the last.
  void keepLast(Name kind, std::string_view what) {
    std::vector<Placement>& layout = level_.layout;
    auto count = std::ranges::count(layout, kind, &Placement::kind);
    if (count == 0) throw Malformed(fmt::format("the layout has no {}", what));
    // After an erasure the next placement slides into `index`, which therefore stays. With hatches
    // at 0, 2 and 5, it erases 0, then the one now at 1, and stops with the last at 3.
    for (std::size_t index = 0; count > 1;) {
      if (layout[index].kind != kind) {
        ++index;
        continue;
      }
      const auto offset = static_cast<std::ptrdiff_t>(index);
      layout.erase(layout.begin() + offset);
      lines_.erase(lines_.begin() + offset);
      --count;
    }
  }

  Mode mode_;
  LevelDefinition level_;
  std::vector<int> lines_;  ///< Of each placement.
  int blocks_ = 0;
  int line_ = 0;
  std::set<std::string_view> keysRead_;
};

/// Throws what went wrong with the file, as if it were its line 0.
[[noreturn]] void failWithFile(std::string_view reason) {
  // Has the form that `parseLevel` gives its faults, so `readLevel` can log both alike.
  throw Malformed(fmt::format("0: {}", reason));
}

/// An open file's descriptor, closed at the end.
class OpenFile {
 public:
  /// Opening does not wait, so a named pipe can be turned away.
  explicit OpenFile(const std::filesystem::path& file)
      : descriptor_(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    // A constructor that throws runs no destructor, so `close` never gets the negative descriptor.
    if (descriptor_ < 0) failWithFile(std::strerror(errno));
  }
  // Two copies would close the same descriptor.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  bool isRegular() const {
    struct stat status {};
    // Asks about the open descriptor and not the path, so the answer holds for the very file that
    // is read.
    return fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
  }

  /// Up to `most` bytes.
  std::string read(std::size_t most) const {
    std::string bytes(most, '\0');
    std::size_t length = 0;
    // One call may return fewer bytes than asked for, so it goes on until the file ends or the
    // buffer is full.
    while (length < most) {
      const ssize_t got = ::read(descriptor_, bytes.data() + length, most - length);
      if (got < 0) failWithFile(std::strerror(errno));
      if (got == 0) break;
      length += static_cast<std::size_t>(got);
    }
    bytes.resize(length);
    return bytes;
  }

 private:
  int descriptor_;
};

/// Reads nothing but a regular file, and not a byte more than the bound.
std::string readLevelFile(const std::filesystem::path& path) {
  const OpenFile file(path);
  if (!file.isRegular()) failWithFile("it is no regular file");
  // The extra byte tells a file that just fits from one that is too long: 1048576 bytes pass,
  // 1048577 do not, and no more is ever loaded.
  std::string text = file.read(mostBytes + 1);
  if (text.size() > mostBytes)
    failWithFile(fmt::format("a level holds at most {} bytes", mostBytes));
  if (text.empty()) failWithFile("the file is empty");
  return text;
}

}  // namespace

LevelDefinition parseLevel(std::string_view text, Mode mode) {
  // Left in place, the mark would become part of the first line's name.
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  // Declared outside the try block, as the handler asks it for the line.
  LevelParser parser(mode);
  try {
    while (!text.empty()) {
      // A line ends with a line feed, a carriage return or both.
      const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
      text.remove_prefix(line.size());
      // Takes a pair as one ending, so lines are not counted twice; after a last line without an
      // ending there is nothing to take.
      text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
      parser.read(line);
    }
    return parser.finish();
  } catch (const Malformed& fault) {
    throw Malformed(fmt::format("{}: {}", parser.line(), fault.what()));
  }
}

std::filesystem::path levelPath(const Paths& paths, const Place& place) {
  return paths.levels / (place.mode == Mode::defense ? "defence" : "runner") /
         (sceneName(place) + ".level");
}

std::optional<LevelDefinition> readLevel(App& app, const Place& place) {
  const std::filesystem::path file = levelPath(app.paths, place);
  try {
    return parseLevel(readLevelFile(file), place.mode);
  } catch (const Malformed& fault) {
    // Gives a line such as `path:12: unknown key speed`. Only `Malformed` is caught, so other
    // exceptions reach the caller.
    app.device.log(fmt::format("{}:{}", file.string(), fault.what()));
    return std::nullopt;
  }
}

}  // namespace pellmire
