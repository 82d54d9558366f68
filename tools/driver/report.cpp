/*
 * Turns the game's state and its objects into JSON. describeState collects what concerns the whole
 * app and adds the current level's record, which describeRecord builds in layers: fields common to
 * all records, then those of a record with a mode, then those of the mode itself. describe reports
 * one object and adds keys for the kinds it recognises. Some keys are present only when they
 * apply, so a reader must allow for their absence.
 */
#include "tools/driver/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "core/objects/course_objects.h"
#include "core/objects/monster.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace pellmire {
namespace {

/// With the fewest digits that tell the float from its neighbours: 10.4, not 10.399999618530273.
Json number(float value) {
  // JSON has no infinity or NaN, so those become null. Parsing the short text avoids the extra
  // digits that a float gains when widened to a double.
  return std::isfinite(value) ? Json::parse(fmt::format("{}", value)) : Json();
}

Json namesOf(const std::vector<Sound>& sounds) {
  Json names = Json::array();
  for (const Sound sound : sounds) {
    // The Sound value is the index into the table, the reverse of what Recorder::playEffect does.
    names.push_back(soundEffects[static_cast<std::size_t>(sound)].name);
  }
  return names;
}

void addText(Json& json, const char* key, std::string_view text) {
  // An empty text leaves the key out altogether.
  if (!text.empty()) json[key] = text;
}

// The smallest rectangle that holds both: one from 0 to 10 and one from 5 to 30 give a left of 0
// and a width of 30.
Rect around(const Rect& a, const Rect& b) {
  const float left = std::min(a.left, b.left);
  const float top = std::min(a.top, b.top);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

/// An object's rectangle in its own coordinates; a group's is the one around its objects.
Rect boundsOf(const Node& object) {
  const auto* group = dynamic_cast<const Group*>(&object);
  // Only a group without a size of its own is measured by its children.
  if (!group || object.size != Size{}) return object.area();
  std::optional<Rect> bounds;
  for (const Node* child : group->children()) {
    const Rect own = boundsOf(*child);
    // An object without extent would still stretch the bounds to its position: one at 500 beside a
    // picture from 0 to 100 would make the group 500 wide.
    if (own.size() == Size{}) continue;
    // Each child is brought into the group's coordinates before it is joined. Hidden children
    // count as well.
    const Rect placed = child->toParent().around(own);
    bounds = bounds ? around(*bounds, placed) : placed;
  }
  // A group with nothing to measure gets an empty rectangle at its origin.
  return bounds.value_or(Rect{});
}

// Pairs each key of the report with the counter it is read from; a counter that is not listed here
// is not reported.
constexpr auto counterNames = std::to_array<std::pair<const char*, Setting>>({
    {"LevelWm", Setting::WM},
    {"LevelBubble", Setting::BUBBLE},
    {"LevelSnowman", Setting::SNOWMAN},
    {"LevelPresent", Setting::PRESENT},
    {"LevelAnvil", Setting::ANVIL},
    {"LevelMushroom", Setting::KILL_MUSHROOM},
    {"LevelTurtle", Setting::KILL_TURTLE},
    {"LevelBigfoot", Setting::KILL_BIGFOOT},
    {"LevelMummy", Setting::KILL_MUMMY},
    {"LevelZebra", Setting::KILL_ZEBRA},
    {"LevelSkelet", Setting::KILL_SKELET},
    {"LevelZombie", Setting::KILL_ZOMBIE},
    {"LevelPumpkin", Setting::KILL_PUMPKIN},
    {"LevelDragon", Setting::KILL_DRAGON},
    {"LevelDemon", Setting::KILL_DEMON},
});

Json describeDefence(const DefenceRecord& record) {
  Json json{{"GAVNO", record.GAVNO},
            {"lifeEXIT", record.lifeEXIT},
            {"MAXlifeEXIT", record.MAXlifeEXIT},
            {"NO_SHOOT", record.NO_SHOOT},
            {"object", toText(weaponKind(record.object).name)},
            {"Monsters", Json::array()},
            {"MonsterMAX", record.MonsterMAX()},
            {"MonsterID", record.MonsterID},
            {"MonsterNUM", record.MonsterNUM},
            {"timeSpawn", record.timeSpawn}};
  for (const std::optional<Kind>& entry : record.Monsters) {
    // An empty entry is written out rather than skipped, so that positions in the list match those
    // in the record.
    json["Monsters"].push_back(entry ? monsterKind(*entry).code : "ZERO");
  }
  for (const auto& [name, total] : counterNames) {
    // A counter without an entry is reported as 0, so these keys are present in every defence
    // record; at alone would throw.
    json[name] = record.counters.contains(total) ? record.counters.at(total) : 0;
  }
  return json;
}

Json describeRunner(const RunnerRecord& record) {
  return {{"MONSTER_NUM", record.MONSTER_NUM},
          {"MONSTER_TYPE", toText(record.MONSTER_TYPE())},
          {"MonsterSpeed", number(record.MonsterSpeed)},
          {"PARACHUTE", record.PARACHUTE},
          {"PRESS", record.PRESS},
          {"targetSCALE", number(record.targetSCALE)},
          {"AllKAKA", record.AllKAKA},
          {"AllMEDAL", record.AllMEDAL},
          {"countKAKA", record.countKAKA},
          {"countMEDAL", record.countMEDAL}};
}

Json describeRecord(const Record& record) {
  Json json{{"name", toText(record.name)},
            {"typeLevel", toText(record.typeLevel)},
            {"WORLD", record.WORLD}};
  // A record without a mode ends here, with OKNO in place of the level's fields.
  if (!record.typeGame) {
    json["OKNO"] = static_cast<int>(record.OKNO);
    return json;
  }
  json.update({{"typeGame", toText(*record.typeGame)},
               {"LEVEL", record.LEVEL},
               {"PAUSE", record.PAUSE},
               {"NO_MOVE_SCREEN", static_cast<int>(record.NO_MOVE_SCREEN)}});
  addText(json, "object", record.tool);
  // Other scenes with a mode stop here; what follows belongs to levels proper.
  if (record.name != Builder::level) return json;
  json["pauseSpawn"] = record.pauseSpawn;
  if (record.INTRO) json["INTRO"] = *record.INTRO;
  addText(json, "ROOM_LOAD", record.ROOM_LOAD);
  // The mode's fields are merged into the same flat object, so a key used by both layers would be
  // overwritten by the later one.
  json.update(record.typeGame == Mode::defense ? describeDefence(record) : describeRunner(record));
  return json;
}

}  // namespace

Json describeState(Driver& driver) {
  const App& app = driver.app();
  // Fetched before the report is built because the call also moves pending analytics events into
  // the list read below.
  const Output& output = driver.output();
  Json state{{"tick", app.stage.ticks()},
             {"scene", driver.scene()},
             {"ended", app.stage.ended()},
             {"record", driver.hasLevel() ? describeRecord(driver.level().scene) : Json::object()},
             {"LANGUAGE", toText(app.settings.language())},
             {"SOUND", app.settings[Setting::SOUND]},
             {"MUSIC", app.settings[Setting::MUSIC]},
             {"music", output.music},
             {"banner", app.banner.shown()},
             {"sounds", namesOf(output.sounds)},
             {"events", output.events},
             {"opened", output.opened}};
  // The three notice keys exist only while there is a text; a missing detail becomes an empty
  // string.
  if (const auto notice = app.notice.text()) {
    state["notice"] = *notice;
    state["noticeDetail"] = app.notice.detail().value_or("");
    // Relies on a notice with a text having an area too, as value throws on an empty optional.
    const Rect plate = app.notice.area().value();
    // Two corners, not a corner and a size: left, top, right, bottom.
    state["noticeRect"] = {number(plate.left), number(plate.top), number(plate.right()),
                           number(plate.bottom())};
  }
  return state;
}

Json describe(const Node& object) {
  // Width and height are reported before the object's own scale: 200 wide at an xScale of 0.5
  // still gives 200.
  const Rect bounds = boundsOf(object);
  // The middle of the measured bounds on the screen, whereas x and y are the object's own position
  // fields.
  const Vec2 centre = object.toScreen()(bounds.centre());
  Json json{{"x", number(object.x)},
            {"y", number(object.y)},
            {"screenX", number(centre.x)},
            {"screenY", number(centre.y)},
            {"width", number(bounds.width)},
            {"height", number(bounds.height)},
            {"xScale", number(object.xScale)},
            {"yScale", number(object.yScale)},
            {"rotation", number(object.rotation)},
            {"alpha", number(object.alpha)},
            {"visible", object.shown()}};
  addText(json, "id", object.id);
  addText(json, "name", object.name.text());
  addText(json, "type", typeOf(nameOf(object)));
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) json["frame"] = sprite->frame();
  if (const auto* text = dynamic_cast<const Text*>(&object)) json["text"] = text->text();
  if (const auto* cannon = dynamic_cast<const Cannon*>(&object)) json["status"] = cannon->status();
  // Health is added for monsters alone, while status is a key that cannons use as well.
  if (const auto* monster = dynamic_cast<const Monster*>(&object)) {
    json["health"] = number(monster->health);
    json["status"] = toText(monster->status);
  }
  return json;
}

// An id or a name is enough; a type is not considered.
bool hasIdentity(const Node& object) { return !object.id.empty() || !object.name.text().empty(); }

}  // namespace pellmire
