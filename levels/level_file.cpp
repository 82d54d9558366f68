#include "levels/level_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>

#include "levels/scanner.h"

namespace pellmire {
namespace {

/// One of the words, as its index.
int readChoice(Scanner& line, std::string_view what,
               std::initializer_list<std::string_view> words) {
  const std::string_view word = line.word();
  const auto* found = std::ranges::find(words, word);
  if (found == words.end()) throw Malformed(fmt::format("unknown {} {}", what, word));
  return static_cast<int>(found - words.begin());
}

template <class Number>
void readNumber(Scanner& line, Number& value, double least, double most) {
  value = static_cast<Number>(line.number("the value", {least, most, std::is_integral_v<Number>}));
}

Control readControl(Scanner& line) {
  return static_cast<Control>(readChoice(line, "control", {"gravity", "shield", "punch", "jump"}) +
                              1);
}

std::optional<Kind> readMonsterCode(Scanner& line) {
  const std::string_view code = line.word();
  if (code == "ZERO") return std::nullopt;
  const auto* kind = std::ranges::find(monsterKinds, code, &MonsterKind::code);
  if (kind == monsterKinds.end()) throw Malformed(fmt::format("unknown monster code {}", code));
  return kind->kind;
}

void readLook(Scanner& line, LevelDefinition& level) {
  level.typeLevel = static_cast<Daytime>(readChoice(line, "look", {"day", "night"}));
}

void readMonsters(Scanner& line, LevelDefinition& level) {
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
  CourseHint& hint = level.hint.emplace(CourseHint{*caption, readControl(line)});
  readNumber(line, hint.at.x, 0, 100000);
  readNumber(line, hint.at.y, 0, 100000);
  hint.captionBeside = readChoice(line, "place", {"above", "beside"}) == 1;
}

struct HeadKey {
  std::string_view name;
  std::optional<Mode> only;
  void (*read)(Scanner&, LevelDefinition&);
  bool required = true;

  bool belongsTo(Mode mode) const { return !only || only == mode; }
};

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

class LevelParser {
 public:
  explicit LevelParser(Mode mode) : mode_(mode) {}

  void read(std::string_view text) {
    Scanner line(text);
    if (line.atEnd() || line.accept("#")) return;
    const std::string_view name = line.word();
    line.expect("=");
    if (line.accept("objects.")) return level_.layout.push_back(readPlacement(text, mode_));

    const auto* key = std::ranges::find(headKeys, name, &HeadKey::name);
    if (key == headKeys.end() || !key->belongsTo(mode_))
      throw Malformed(fmt::format("unknown key {}", name));
    key->read(line, level_);
    line.expectEnd();
    keysRead_.insert(key->name);
  }

  LevelDefinition finish() {
    for (const HeadKey& key : headKeys) {
      if (key.required && key.belongsTo(mode_) && !keysRead_.contains(key.name)) {
        throw Malformed(fmt::format("the key {} is missing", key.name));
      }
    }
    keepLast(Name::vihod, "hatch");
    keepLast(Name::exit, "camp");
    return std::move(level_);
  }

 private:
  /// A level has one hatch and one camp: of several, the last.
  void keepLast(Name kind, std::string_view what) {
    auto count = std::ranges::count(level_.layout, kind, &Placement::kind);
    if (count == 0) throw Malformed(fmt::format("the layout has no {}", what));
    std::erase_if(level_.layout,
                  [&](const Placement& placed) { return placed.kind == kind && --count > 0; });
  }

  Mode mode_;
  LevelDefinition level_;
  std::set<std::string_view> keysRead_;
};

}  // namespace

LevelDefinition parseLevel(std::string_view text, Mode mode) {
  LevelParser parser(mode);
  int lineNumber = 0;
  try {
    while (!text.empty()) {
      const std::string_view line = text.substr(0, text.find('\n'));
      text.remove_prefix(std::min(line.size() + 1, text.size()));
      ++lineNumber;
      parser.read(line);
    }
    return parser.finish();
  } catch (const Malformed& fault) {
    throw Malformed(fmt::format("{}: {}", lineNumber, fault.what()));
  }
}

std::filesystem::path levelPath(const Paths& paths, const Place& place) {
  return paths.levels / (place.mode == Mode::defense ? "defence" : "runner") /
         (sceneName(place) + ".level");
}

std::optional<LevelDefinition> readLevel(App& app, const Place& place) {
  const std::filesystem::path file = levelPath(app.paths, place);
  std::ostringstream text;
  try {
    if (!(text << std::ifstream(file).rdbuf())) throw Malformed("0: the file is missing or empty");
    return parseLevel(text.view(), place.mode);
  } catch (const Malformed& fault) {
    app.device.log(fmt::format("{}:{}", file.string(), fault.what()));
    return std::nullopt;
  }
}

}  // namespace pellmire
