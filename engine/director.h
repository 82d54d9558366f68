#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene.h"
#include "engine/transition.h"

namespace engine {

/// Keeps the scenes by name and changes between them.
class Director {
 public:
  /// Makes the scene of that name, or nothing if there is none.
  using Factory = std::function<std::unique_ptr<Scene>(const std::string& name)>;

  Director() = default;
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  void setFactory(Factory factory) { factory_ = std::move(factory); }

  /// Makes and creates the scene unless it is loaded already; returns whether it exists.
  bool loadScene(const std::string& name);

  /// Loads the scene, exits the current one and starts the change. Returns false, and changes
  /// nothing, if there is no such scene or another change is running.
  bool gotoScene(const std::string& name, Effect effect, int milliseconds = 500);

  /// Builds the current scene afresh where it stands, as if it were entered again; false during a
  /// change. Not for a scene's own handlers to call.
  bool renew();

  /// Destroys a loaded scene, so that it is built afresh next time. One on screen stays.
  void removeScene(const std::string& name);
  void removePrevious() { removeScene(previousName_); }

  /// The scene last entered, and the one before it.
  const std::string& currentName() const { return currentName_; }
  const std::string& previousName() const { return previousName_; }
  Scene* current() const { return find(currentName_); }
  Scene* find(const std::string& name) const;
  bool changing() const { return change_.has_value(); }
  /// The scene that a change runs to, or else the current one.
  Scene* coming() const { return change_ ? find(change_->target) : current(); }

  void tick();
  void draw(DrawList& list) const;

 private:
  struct Change {
    std::string target;
    Effect effect;
    int ticks;
    int ticksDone = 0;
  };

  void finishChange();

  Factory factory_;
  std::map<std::string, std::unique_ptr<Scene>> scenes_;
  std::string currentName_;
  std::string previousName_;
  std::optional<Change> change_;
};

}  // namespace engine
