/*
 * Translates the objects of a level between lines of text, `Placement` records and live nodes. One
 * table, `forms`, holds for each kind its constructor, its layer in either mode and the keys it
 * takes; reading, writing and building all consult it, so they agree on what a kind is. Reading
 * goes from left to right through a `Scanner` and throws `Malformed` at the first thing that does
 * not fit. Writing and building expect a kind that the table places in the given mode.
 */
#include "levels/layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include "core/objects/course_objects.h"
#include "core/objects/furniture.h"
#include "core/objects/weapons.h"
#include "levels/scanner.h"

namespace pellmire {
namespace {

// Ties a key's name to the field it fills and the range it is read within. The pointer to member
// lets the same entry serve `readNumber` and `writePlacement`.
struct NumberKey {
  std::string_view name;
  double Placement::*value;
  Range range;
  // Used for writing only; `readNumber` expects the bare sign.
  std::string_view equals = "=";
};

constexpr Range coordinates{-100000, 100000};
constexpr Range scalesAndFacings{.least = 0.1, .most = 10, .mirrors = true};

constexpr NumberKey x{"x", &Placement::x, coordinates};
constexpr NumberKey y{"y", &Placement::y, coordinates};
constexpr NumberKey xScale{"xScale", &Placement::xScale, scalesAndFacings};
constexpr NumberKey yScale{"yScale", &Placement::yScale, scalesAndFacings};
constexpr NumberKey rotation{"rotation", &Placement::rotation, {-360, 360}};
constexpr NumberKey blocks{"blocks", &Placement::blocks, {.least = 1, .most = 1000, .whole = true}};
constexpr NumberKey plast{"plast", &Placement::plast, {.least = 0, .most = 1, .whole = true}};
constexpr NumberKey alpha{"alpha", &Placement::alpha, {0, 1}};
constexpr NumberKey facing{"SCALE", &Placement::SCALE, scalesAndFacings};
// Has the name and field of `facing`, but takes no mirrored values and is written with blanks
// around the sign. No form lists both, so a search by name within one form stays unambiguous.
constexpr NumberKey zoom{"SCALE", &Placement::SCALE, {0.1, 10}, " = "};

struct Constructor {
  std::string_view name;
  Node& (*build)(Level&, const Options&);
};

// Gives the constructors the one signature that `Constructor::build` can point to. A constructor's
// result has to convert to `Node&`.
template <auto constructor>
Node& build(Level& level, const Options& options) {
  return constructor(level, options);
}

constexpr Constructor arrow{"newArrow", build<newArrow>};
constexpr Constructor boxer{"newBoxer", build<newBoxer>};

/// How the lines of one kind read.
struct Form {
  Name kind;
  Constructor constructor;
  const Layer* inDefence;  ///< Null where the mode has no such object.
  const Layer* inCourse;
  // Places not used stay null, so a loop over the keys has to test for that.
  std::array<const NumberKey*, 2> keys{};
  // Writes the prefix twice, as in `objects.objects.newCrush(`.
  bool doubledPrefix = false;

  const Layer* layer(Mode mode) const { return mode == Mode::defense ? inDefence : inCourse; }
  /// Markers share their constructors and write their kind as the key `dir`.
  bool hasDir() const { return inDefence == &layers::arrows; }
};

// Markers of one constructor stand side by side, and a search without a `dir` stops at the first:
// `newArrow` gives `left` until `readDir` has found the real kind. Where one of the two layers is
// null, `readGroup` refuses the kind in that mode.
constexpr auto forms = std::to_array<Form>({
    {Name::platform,
     {"newPlatform", build<newPlatform>},
     &layers::box,
     &layers::box,
     {&blocks, &plast}},
    {Name::exit, {"newExit", build<newExit>}, &layers::box, &layers::box, {&xScale, &yScale}},
    {Name::vihod, {"newVihod", build<newVihod>}, &layers::other, &layers::objects, {&xScale}},
    {Name::Faster,
     {"newFaster", build<newFaster>},
     &layers::effects,
     &layers::effects,
     {&xScale, &yScale}},
    {Name::left, arrow, &layers::arrows, &layers::arrows},
    {Name::right, arrow, &layers::arrows, &layers::arrows},
    {Name::leftUp, arrow, &layers::arrows, nullptr},
    {Name::rightUp, arrow, &layers::arrows, nullptr},
    {Name::leftUpBoxer, boxer, &layers::arrows, nullptr},
    {Name::rightUpBoxer, boxer, &layers::arrows, nullptr},
    {Name::bridge, {"newBridge", build<newBridge>}, &layers::other, nullptr, {&alpha}},
    {Name::ucaz, {"newUcaz", build<newUcaz>}, &layers::box, nullptr, {&facing}},
    {Name::GravityChanger,
     {"newGravityChanger", build<newGravityChanger>},
     &layers::effects,
     nullptr,
     {&xScale, &yScale}},
    {Name::piki, {"newPiki", build<newPiki>}, nullptr, &layers::objects, {&rotation}},
    {Name::present,
     {"newPresent", build<newPresent>},
     nullptr,
     &layers::objects,
     {&xScale, &yScale}},
    {Name::kakashkaRunner,
     {"newKakashkaRunner", build<newKakashkaRunner>},
     nullptr,
     &layers::objects,
     {&xScale, &yScale}},
    {Name::coin, {"newCoin", build<newCoin>}, nullptr, &layers::objects, {&xScale, &yScale}},
    {Name::cannon, {"newCannon", build<newCannon>}, nullptr, &layers::objects, {&xScale, &yScale}},
    {Name::BadBird, {"newBadBird", build<newBadBird>}, nullptr, &layers::objects, {&xScale}},
    {Name::SensorLetit,
     {"newSensorLetitMonster", build<newSensorLetitMonster>},
     nullptr,
     &layers::objects,
     {},
     true},
    {Name::SensorScale,
     {"newSensorScale", build<newSensorScale>},
     nullptr,
     &layers::objects,
     {&zoom},
     true},
    {Name::crush, {"newCrush", build<newCrush>}, nullptr, &layers::objects, {}, true},
    {Name::koluchka,
     {"newKoluchka", build<newKoluchka>},
     nullptr,
     &layers::objects,
     {&xScale, &yScale},
     true},
});

// The kind must be in the table, as the assert states; `isPlaceable` answers for kinds that may
// not be.
const Form& formOf(Name kind) {
  const auto* form = std::ranges::find(forms, kind, &Form::kind);
  assert(form != forms.end());
  return *form;
}

/// The first form of that constructor or, given a `dir`, the marker's own.
const Form& findForm(std::string_view constructor, std::optional<std::string_view> dir = {}) {
  for (const Form& form : forms) {
    // Both have to match: `newBoxer` with the dir `rightUpBoxer` passes over `leftUpBoxer`, and
    // with the dir `leftUp` it finds nothing and throws.
    if (form.constructor.name == constructor && (!dir || dir == toText(form.kind))) return form;
  }
  throw Malformed(dir ? fmt::format("unknown dir {}", *dir)
                      : fmt::format("unknown constructor {}", constructor));
}

// Only shapes the written line, since `readPlacement` skips the variable's name.
std::string_view variableOf(Name kind) {
  if (kind == Name::exit) return "Exit";
  return kind == Name::vihod ? "Vihod" : toText(kind);
}

void readNumber(Scanner& line, const NumberKey& key, Placement& placement) {
  line.expect("=");
  placement.*key.value = line.number(key.name, key.range);
}

// `marker` merely supplies the constructor's name; the form returned is the one whose kind the
// quoted word names.
const Form& readDir(Scanner& line, const Form& marker) {
  for (const std::string_view sign : {",", "dir", "=", "'"}) line.expect(sign);
  const Form& form = findForm(marker.constructor.name, line.word());
  line.expect("'");
  return form;
}

/// Reads the kind's own keys, of which any may be left out, up to and including "group".
void readKeys(Scanner& line, const Form& form, Placement& placement) {
  // Left only by the word "group" or by a throw. For `, blocks=5, plast=1, group` it makes three
  // passes and leaves the "=" after "group" to `readGroup`. The keys may come in any order, and
  // one given twice keeps its later value.
  for (;;) {
    line.expect(",");
    const std::string_view name = line.word();
    if (name == "group") return;
    const auto* key =
        std::ranges::find_if(form.keys, [&](const NumberKey* k) { return k && k->name == name; });
    if (key == form.keys.end()) throw Malformed(fmt::format("unknown key {}", name));
    readNumber(line, **key, placement);
  }
}

void readGroup(Scanner& line, const Form& form, Mode mode) {
  const Layer* layer = form.layer(mode);
  // Checked before the name is compared, as there would be no layer to compare it with.
  if (!layer)
    throw Malformed(fmt::format("{} has no place in the {} mode", toText(form.kind), toText(mode)));
  line.expect("=");
  if (line.word() != layer->name) throw Malformed(fmt::format("group must be {}", layer->name));
}

}  // namespace

bool isPlaceable(Name kind, Mode mode) {
  return std::ranges::any_of(
      forms, [&](const Form& form) { return form.kind == kind && form.layer(mode); });
}

Placement readPlacement(std::string_view text, Mode mode) {
  Scanner line(text);
  // The variable's name is read and dropped; the constructor and `dir` decide the kind.
  line.word();
  line.expect("=");
  line.expect("objects.");
  // A second prefix is taken for any kind, whether or not its form would write one.
  line.accept("objects.");
  const Form* form = &findForm(line.word());

  // Keys that the line leaves out keep the defaults set here.
  Placement placement;
  // `x` and `y` are required and come in this order, unlike the kind's own keys.
  for (const std::string_view sign : {"(", "{", "x"}) line.expect(sign);
  readNumber(line, x, placement);
  for (const std::string_view sign : {",", "y"}) line.expect(sign);
  readNumber(line, y, placement);
  // Replaces the provisional form before the kind is stored and its keys are read.
  if (form->hasDir()) form = &readDir(line, *form);
  placement.kind = form->kind;
  readKeys(line, *form, placement);
  readGroup(line, *form, mode);
  for (const std::string_view sign : {"}", ")"}) line.expect(sign);
  line.expectEnd();
  return placement;
}

std::string writePlacement(const Placement& placement, Mode mode) {
  const Form& form = formOf(placement.kind);
  // Doubled braces print as one. Numbers get up to 14 significant digits without trailing zeros,
  // so 150 stays "150" and 0.1 stays "0.1".
  std::string line = fmt::format("{} = objects.{}{}({{ x = {:.14g}, y = {:.14g}",
                                 variableOf(form.kind), form.doubledPrefix ? "objects." : "",
                                 form.constructor.name, placement.x, placement.y);
  if (form.hasDir()) line += fmt::format(", dir='{}'", toText(form.kind));
  // Writes the kind's keys even at their defaults; a platform of one block still says `blocks=1,
  // plast=0`.
  for (const NumberKey* key : form.keys) {
    if (key) line += fmt::format(", {}{}{:.14g}", key->name, key->equals, placement.*key->value);
  }
  // The hatch of a defence level has one blank before its layer, as in `group = OtherGroup`; other
  // lines have two.
  const bool oneBlank = form.kind == Name::vihod && mode == Mode::defense;
  return line + fmt::format(", group = {}{} }})\n", oneBlank ? "" : " ", form.layer(mode)->name);
}

Node& runPlacement(Level& level, const Placement& placement, Mode mode) {
  // Goes from the kind to its layer, from there to the level's handle, and then to the group. The
  // layer must not be null, which `isPlaceable` tells beforehand.
  return runPlacement(level, placement, *(level.*formOf(placement.kind).layer(mode)->group));
}

Node& runPlacement(Level& level, const Placement& placement, Group& group) {
  // The casts to int lose nothing for a placement that was read, as `blocks` and `plast` have
  // ranges of whole numbers. `dir` is set for any kind, though only markers write it.
  const Options options{.x = static_cast<float>(placement.x),
                        .y = static_cast<float>(placement.y),
                        .xScale = static_cast<float>(placement.xScale),
                        .yScale = static_cast<float>(placement.yScale),
                        .rotation = static_cast<float>(placement.rotation),
                        .blocks = static_cast<int>(placement.blocks),
                        .plast = static_cast<int>(placement.plast),
                        .alpha = static_cast<float>(placement.alpha),
                        .dir = placement.kind,
                        .SCALE = placement.SCALE,
                        .group = group};
  return formOf(placement.kind).constructor.build(level, options);
}

}  // namespace pellmire
