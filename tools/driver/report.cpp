#include "tools/driver/report.h"

#include <fmt/core.h>

#include "engine/sprite.h"
#include "engine/text.h"

namespace pellmire {
namespace {

/// With the fewest digits that tell the float from its neighbours: 10.4, not 10.399999618530273.
Json number(float value) {
  return std::isfinite(value) ? Json::parse(fmt::format("{}", value)) : Json();
}

Json namesOf(const std::vector<Sound>& sounds) {
  Json names = Json::array();
  for (const Sound sound : sounds) {
    names.push_back(soundEffects[static_cast<std::size_t>(sound)].name);
  }
  return names;
}

void addText(Json& json, const char* key, std::string_view text) {
  if (!text.empty()) json[key] = text;
}

}  // namespace

Json describeState(Driver& driver) {
  const App& app = driver.app();
  const Output& output = driver.output();
  return {{"tick", app.stage.ticks()},
          {"scene", driver.scene()},
          {"ended", app.stage.ended()},
          {"record", Json::object()},
          {"LANGUAGE", toText(app.settings.language())},
          {"SOUND", app.settings[Setting::SOUND]},
          {"MUSIC", app.settings[Setting::MUSIC]},
          {"music", output.music},
          {"banner", app.banner.shown()},
          {"sounds", namesOf(output.sounds)},
          {"events", output.events},
          {"opened", output.opened}};
}

Json describe(const Node& object) {
  const Vec2 centre = centreOnScreen(object);
  Json json{{"x", number(object.x)},
            {"y", number(object.y)},
            {"screenX", number(centre.x)},
            {"screenY", number(centre.y)},
            {"width", number(object.size.width)},
            {"height", number(object.size.height)},
            {"xScale", number(object.xScale)},
            {"yScale", number(object.yScale)},
            {"rotation", number(object.rotation)},
            {"alpha", number(object.alpha)},
            {"visible", object.shown()}};
  addText(json, "id", object.id);
  addText(json, "name", object.name.text());
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) json["frame"] = sprite->frame();
  if (const auto* text = dynamic_cast<const Text*>(&object)) json["text"] = text->text();
  return json;
}

bool hasIdentity(const Node& object) { return !object.id.empty() || !object.name.text().empty(); }

}  // namespace pellmire
