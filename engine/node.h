#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/tag.h"

namespace engine {

class Body;
class Group;
class Touch;
struct DrawList;

/// Reference points: the share of an object's size that lies left of and above its position.
namespace anchors {
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 topLeft{0, 0};
constexpr Vec2 topCentre{0.5f, 0};
constexpr Vec2 centreLeft{0, 0.5f};
}  // namespace anchors

/// An object of the display tree. Its group owns it; everything else holds a Handle.
class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  float x = 0;
  float y = 0;
  float xScale = 1;
  float yScale = 1;
  float rotation = 0;  ///< Degrees, clockwise.
  float alpha = 1;
  Size size;  ///< Before scaling.
  Vec2 anchor = anchors::centre;
  Color tint = white;
  bool visible = true;  ///< A hidden object takes no touches, but its body still acts.

  Tag name;
  std::string id;  ///< The name under which the game holds it, for tools to find it by.

  /// Returns whether it took the touch; if not, the objects beneath get it.
  std::function<bool(Touch&)> onTouch;
  std::function<void()> onTap;
  /// Its body has begun to touch that of `other`.
  std::function<void(Node& other)> onContact;

  Vec2 position() const { return {x, y}; }
  void moveTo(Vec2 position);
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float horizontal, float vertical);

  /// Its rectangle in its own coordinates.
  Rect area() const {
    return {-anchor.x * size.width, -anchor.y * size.height, size.width, size.height};
  }
  /// A rectangle in its own coordinates outside which it paints nothing.
  virtual Rect extent() const { return area(); }
  Transform toParent() const { return Transform::placing(position(), {xScale, yScale}, rotation); }
  Transform toScreen() const;
  /// Visible, and in no hidden group.
  bool shown() const;

  /// A promise that it will neither move sideways nor grow, which lets its group pass it over while
  /// it is far from the view. A tween or the physics takes the promise back.
  void setStationary(bool stationary);
  bool stationary() const { return stationary_; }

  Group* parent() const { return parent_; }
  void toFront();
  void toBack();

  /// Takes it out of the game at once: its handles read empty and its body is gone. Its memory
  /// lasts until the next tick, so a pass or a handler may remove anything, itself included.
  void removeSelf();
  bool removed() const { return removed_; }

  Body* body() const { return body_.get(); }
  void removeBody();

  /// The object as the type that its `name` stands for.
  template <class T>
  T& as() {
    assert(dynamic_cast<T*>(this));
    return static_cast<T&>(*this);
  }
  virtual Group* asGroup() { return nullptr; }

  /// Lists what of it is in view; `outer` takes its group's coordinates to the screen.
  void draw(DrawList& list, const Transform& outer, float outerAlpha = 1) const;

 protected:
  virtual void paint(DrawList& /*list*/, const Transform& /*transform*/, float /*opacity*/) const {}
  /// One tick of its animation.
  virtual void advance() {}
  virtual void retire();

 private:
  friend class Group;
  friend class PhysicsWorld;
  template <class T>
  friend class Handle;

  /// True while the object is in the game; shared with its handles.
  const std::shared_ptr<bool>& presence();

  bool removed_ = false;
  bool stationary_ = false;
  Group* parent_ = nullptr;
  std::unique_ptr<Body> body_;
  std::shared_ptr<bool> presence_;
};

/// Refers to an object without owning it, and reads as empty once the object is gone.
template <class T = Node>
class Handle {
 public:
  Handle() = default;
  Handle(T& object) : object_(&object), presence_(object.presence()) {}

  T* get() const { return presence_ && *presence_ ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    assert(get());
    return *object_;
  }

  /// Removes the object, if it is still there.
  void remove() const {
    if (T* object = get()) object->removeSelf();
  }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> presence_;
};

}  // namespace engine
