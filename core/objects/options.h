#pragma once

#include <utility>

#include "core/level.h"
#include "core/names.h"

namespace pellmire {

/// The option record of the constructors; each reads only its own keys.
struct Options {
  float x = 0;
  float y = 0;
  float xScale = 1;
  float yScale = 1;
  float rotation = 0;
  int blocks = 1;         ///< A platform's tiles.
  int plast = 0;          ///< 1 gives them a top layer.
  float alpha = 1;        ///< Any but 1 puts a bridge up for sale.
  Name dir = Name::none;  ///< Which arrow marker or boxer.
  double SCALE = 1;       ///< The facing that a sign gives; the zoom that a sensor asks for.
  Handle<Group> group;

  Vec2 position() const { return {x, y}; }
};

/// Bodies with this filter touch everything but one another.
constexpr Filter CollisionFilter{.category = 2, .mask = 1};

/// How dark an object is drawn at night.
namespace nightTint {
constexpr Color none = white;
constexpr Color light = grey(100);
constexpr Color usual = grey(80);
constexpr Color dark = grey(50);
constexpr Color darker = grey(30);
}  // namespace nightTint

/// Builds a game object on top of a group, from the arguments of its type's constructor.
template <class T, class... Arguments>
T& newObject(const Level& level, Group& group, Tag name, Color atNight, Arguments&&... arguments) {
  T& object = group.add<T>(std::forward<Arguments>(arguments)...);
  object.name = name;
  if (level.night() && atNight != nightTint::none) object.tint = atNight;
  return object;
}

/// Builds an object that layouts place: at the options' position, and draggable in the editor.
template <class T, class... Arguments>
T& newPlaced(const Level& level, const Options& options, Name name, Color atNight,
             Arguments&&... arguments) {
  T& object =
      newObject<T>(level, *options.group, name, atNight, std::forward<Arguments>(arguments)...);
  object.moveTo(options.position());
  object.setStationary(!level.inEditor());
  if (level.inEditor()) object.onTouch = level.objectTouch;
  return object;
}

/// Gives an object a body that stays put and only reports contacts.
inline void addSensor(const Level& level, Node& object, std::variant<Circle, Polygon> shape) {
  level.physics.addBody(object, {.shape = std::move(shape), .sensor = true});
}

}  // namespace pellmire
