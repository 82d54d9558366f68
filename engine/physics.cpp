/*
 * Couples objects to Box2D rigid bodies and moves the two together. addBody creates a b2Body with
 * one fixture, stores the object's address in it and gives the object a Body that owns it. A step
 * copies moves made to objects into their bodies, advances Box2D by one tick, copies awake bodies
 * back to their objects and then calls the contact listeners that BeginContact queued. Lengths
 * change between content units and metres on the way in and out. The world's bodies must keep
 * their objects alive and at the same address, because step and the destructor reach them through
 * it.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/clock.h"
#include "engine/draw_list.h"

namespace engine {
namespace {

constexpr float stepSeconds = 1.0f / ticksPerSecond;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// Without any mass a dynamic body would neither fall nor take a push.
constexpr float leastDensity = 0.07f;

// At 60 units to the metre, 120 units become 2 metres.
b2Vec2 toMetres(Vec2 units) { return {units.x / unitsPerMetre, units.y / unitsPerMetre}; }
Vec2 toUnits(b2Vec2 metres) { return Vec2{metres.x, metres.y} * unitsPerMetre; }

b2BodyType toBox2d(BodyType type) {
  return type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
}

std::unique_ptr<b2Shape> makeShape(const Circle& circle) {
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_radius = circle.radius / unitsPerMetre;
  return shape;
}

std::unique_ptr<b2Shape> makeShape(const Polygon& polygon) {
  std::vector<b2Vec2> corners(polygon.size());
  std::ranges::transform(polygon, corners.begin(), toMetres);
  auto shape = std::make_unique<b2PolygonShape>();
  // Set computes the convex hull itself, so the corners may run either way round and Box2D may
  // store them in another order.
  shape->Set(corners.data(), static_cast<int>(corners.size()));
  return shape;
}

Polygon outlineOf(const b2Shape& shape) {
  Polygon corners;
  if (shape.GetType() == b2Shape::e_polygon) {
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    for (int i = 0; i < polygon.m_count; ++i) corners.push_back(toUnits(polygon.m_vertices[i]));
    return corners;
  }
  // makeShape builds only polygons and circles, so this is a circle; it becomes 360 / 15 = 24
  // corners.
  for (int degrees = 0; degrees < 360; degrees += 15) {
    const Transform turn = Transform::placing({}, {1, 1}, static_cast<float>(degrees));
    corners.push_back(turn({shape.m_radius * unitsPerMetre, 0}));
  }
  return corners;
}

Color outlineColor(const b2Body& body) {
  // The type is tested first, so a dynamic sensor gets the dynamic colour, not the sensor one.
  if (body.GetType() == b2_dynamicBody) return {255, 60, 40};
  return body.GetFixtureList()->IsSensor() ? Color{255, 0, 255} : Color{0, 255, 60};
}

}  // namespace

Polygon box(float left, float top, float right, float bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Polygon box(const Rect& area) { return box(area.left, area.top, area.right(), area.bottom()); }

Body::Body(Node& object, b2Body& body)
    : object_(object), body_(body), position_(object.position()), rotation_(object.rotation) {}

// The b2World must still exist here, and must not be in the middle of a step, when Box2D allows no
// body to be destroyed.
Body::~Body() { body_.GetWorld()->DestroyBody(&body_); }

// The last argument wakes a sleeping body, which would otherwise ignore the force.
void Body::applyForce(Vec2 force) { body_.ApplyForceToCenter({force.x, force.y}, true); }
void Body::applyTorque(float torque) { body_.ApplyTorque(torque, true); }

Vec2 Body::velocity() const { return toUnits(body_.GetLinearVelocity()); }
void Body::setVelocity(Vec2 velocity) { body_.SetLinearVelocity(toMetres(velocity)); }

void Body::setLinearDamping(float damping) {
  // Box2D divides by 1 + d * step, so find the d that keeps the same share.
  const float kept = std::max(1e-9f, 1 - damping * stepSeconds);
  // With 30 ticks a second and damping 3, kept is 0.9 and d is (1 / 0.9 - 1) * 30 = 3.33; Box2D
  // then divides by 1 + 3.33 / 30 = 1.11, which keeps 0.9 again. The floor on kept avoids a
  // division by zero from damping 30 upwards.
  body_.SetLinearDamping((1 / kept - 1) / stepSeconds);
}

float Body::gravityScale() const { return body_.GetGravityScale(); }
void Body::setGravityScale(float scale) { body_.SetGravityScale(scale); }

void Body::setType(BodyType type) { body_.SetType(toBox2d(type)); }
// addBody gives a body exactly one fixture, so the head of the list is the whole list.
bool Body::sensor() const { return body_.GetFixtureList()->IsSensor(); }

void Body::setSensor(bool sensor) {
  body_.GetFixtureList()->SetSensor(sensor);
  // What slept on it must notice that it no longer carries.
  for (b2ContactEdge* edge = body_.GetContactList(); edge; edge = edge->next) {
    edge->other->SetAwake(true);
  }
}

bool Body::active() const { return body_.IsEnabled(); }
void Body::setActive(bool active) { body_.SetEnabled(active); }

void Body::followObject() {
  // Without this return every step would wake every body, and none could stay asleep.
  if (object_.position() == position_ && object_.rotation == rotation_) return;
  position_ = object_.position();
  rotation_ = object_.rotation;
  body_.SetTransform(toMetres(position_), rotation_ * radiansPerDegree);
  // SetTransform alone leaves a sleeping body asleep where it was put, even in mid-air.
  body_.SetAwake(true);
}

void Body::moveObject() {
  // Recording the values that are written to the object keeps the next followObject from taking
  // this move for one made by the game.
  position_ = toUnits(body_.GetPosition());
  rotation_ = body_.GetAngle() / radiansPerDegree;
  object_.setStationary(false);
  object_.moveTo(position_);
  object_.rotation = rotation_;
}

struct PhysicsWorld::Simulation : b2ContactListener {
  explicit Simulation(Vec2 gravity) : world({gravity.x, gravity.y}) {
    world.SetContactListener(this);
  }

  // Runs inside world.Step, while Box2D forbids creating or destroying bodies, so it only queues.
  // When both objects listen, one contact makes two entries, one for each direction.
  void BeginContact(b2Contact* contact) override {
    Node& first = objectOf(*contact->GetFixtureA()->GetBody());
    Node& second = objectOf(*contact->GetFixtureB()->GetBody());
    if (first.onContact) contacts.push_back({first, second});
    if (second.onContact) contacts.push_back({second, first});
  }

  // Handles rather than references, because an earlier listener may remove either object before
  // its entry is delivered.
  struct Contact {
    Handle<> listener;
    Handle<> other;
  };

  b2World world;
  std::vector<Contact> contacts;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) : simulation_(std::make_unique<Simulation>(gravity)) {}

// Takes the head of the list afresh each time, since removing a body unlinks it. This must happen
// before simulation_ is released, as each Body destructor still needs the b2World.
PhysicsWorld::~PhysicsWorld() {
  while (b2Body* body = simulation_->world.GetBodyList()) objectOf(*body).removeBody();
}

// Relies on addBody having put the object's address in the user data.
Node& PhysicsWorld::objectOf(b2Body& body) {
  return *reinterpret_cast<Node*>(body.GetUserData().pointer);
}

Body& PhysicsWorld::addBody(Node& object, const BodyOptions& options) {
  // The former body goes before the new one is created, so the two never meet; references to the
  // old Body end here.
  object.removeBody();

  b2BodyDef definition;
  definition.type = toBox2d(options.type);
  definition.position = toMetres(object.position());
  definition.angle = object.rotation * radiansPerDegree;
  definition.angularDamping = options.angularDamping;
  definition.gravityScale = options.gravityScale;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&object);
  b2Body& body = *simulation_->world.CreateBody(&definition);

  const auto shape = std::visit([](const auto& form) { return makeShape(form); }, options.shape);
  b2FixtureDef fixture;
  // CreateFixture clones the shape, so the local one needs to live only until that call.
  fixture.shape = shape.get();
  fixture.isSensor = options.sensor;
  fixture.density = std::max(options.density, leastDensity);
  fixture.friction = options.friction;
  fixture.restitution = options.bounce;
  fixture.filter.categoryBits = options.filter.category;
  fixture.filter.maskBits = options.filter.mask;
  body.CreateFixture(&fixture);

  // The constructor is private and open to this class as a friend, which std::make_unique is not.
  object.body_.reset(new Body(object, body));
  // Goes through the setter because the linear damping needs converting, unlike the angular
  // damping above.
  object.body_->setLinearDamping(options.linearDamping);
  return *object.body_;
}

void PhysicsWorld::step() {
  if (paused) return;
  b2World& world = simulation_->world;
  // Moves made since the last step, by tweens for instance, must reach Box2D before it looks for
  // contacts.
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    objectOf(*body).body()->followObject();
  }
  world.Step(stepSeconds, velocityIterations, positionIterations);
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    // A sleeping body has not moved, so its object already stands in the right place.
    if (body->IsAwake()) objectOf(*body).body()->moveObject();
  }
  // The exchange leaves an empty queue for the next step and lets the loop own the list it walks,
  // whatever the listeners do.
  for (const auto& [listener, other] : std::exchange(simulation_->contacts, {})) {
    if (listener && other) listener->onContact(*other);
  }
}

void PhysicsWorld::drawOutlines(DrawList& list, const Transform& toScreen) const {
  for (b2Body* body = simulation_->world.GetBodyList(); body; body = body->GetNext()) {
    const Node& object = objectOf(*body);
    // The scale stays 1 because an object's own scale does not affect its body.
    const Transform transform =
        toScreen * Transform::placing(object.position(), {1, 1}, object.rotation);
    const Polygon corners = outlineOf(*body->GetFixtureList()->GetShape());
    // Starting from the last corner draws the closing edge first, so four corners give four lines.
    Vec2 from = corners.back();
    for (const Vec2 to : corners) {
      // The sizes carry the direction: an edge from (10, 0) to (0, 5) has width -10 and height 5.
      const Rect span{from.x, from.y, to.x - from.x, to.y - from.y};
      if (transform.around(span).overlaps(list.view)) {
        list.commands.push_back({DrawCommand::Line{}, span, transform, outlineColor(*body)});
      }
      from = to;
    }
  }
}

}  // namespace engine
