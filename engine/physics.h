#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/node.h"

class b2Body;

namespace engine {

/// Lengths and velocities are in content units and converted at this rate; forces and torques are
/// in newtons and newton metres, and act for one step.
constexpr float unitsPerMetre = 60;

struct Circle {
  float radius = 0;
};

/// Three to eight corners of a convex outline, about the object's position.
using Polygon = std::vector<Vec2>;

Polygon box(float left, float top, float right, float bottom);
Polygon box(const Rect& area);

/// Two bodies meet when the mask of each has a bit of the other's category.
struct Filter {
  std::uint16_t category = 1;
  std::uint16_t mask = 0xffff;
};

enum class BodyType { fixed, dynamic };

struct BodyOptions {
  BodyType type = BodyType::fixed;
  std::variant<Circle, Polygon> shape;
  bool sensor = false;  ///< Reports contacts but pushes nothing.
  float density = 0;    ///< A dynamic body of density 0 is given a very small one.
  float friction = 1;
  float bounce = 0;
  Filter filter;
  float linearDamping = 0;
  float angularDamping = 0;
  float gravityScale = 1;
};

/// An object's rigid body. Moving or turning the object moves the body and wakes it; scaling the
/// object never changes it.
class Body {
 public:
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body();

  void applyForce(Vec2 force);
  void applyTorque(float torque);

  /// Units a second.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);

  /// Each step multiplies the velocity by max(0, 1 - damping / 30).
  void setLinearDamping(float damping);

  float gravityScale() const;
  void setGravityScale(float scale);

  void setType(BodyType type);
  bool sensor() const;
  void setSensor(bool sensor);

  /// A body that is switched on again meets afresh whatever it overlaps.
  bool active() const;
  void setActive(bool active);

 private:
  friend class PhysicsWorld;

  Body(Node& object, b2Body& body);
  void followObject();
  void moveObject();

  Node& object_;
  b2Body& body_;
  /// Where object and body last agreed.
  Vec2 position_;
  float rotation_;
};

/// Bodies share the coordinates of their objects' groups.
class PhysicsWorld {
 public:
  /// `gravity` in metres a second squared.
  explicit PhysicsWorld(Vec2 gravity);
  ~PhysicsWorld();

  bool paused = false;

  /// Gives the object a body where it stands, in place of any it had.
  Body& addBody(Node& object, const BodyOptions& options);

  /// One tick. The contacts that began are delivered afterwards, so a listener may change or
  /// remove anything; a contact whose object has gone is dropped.
  void step();

  /// The debug drawing: every body's outline, coloured by its type.
  void drawOutlines(DrawList& list, const Transform& toScreen) const;

 private:
  struct Simulation;

  static Node& objectOf(b2Body& body);

  std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
