#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/column_index.h"
#include "engine/node.h"

namespace engine {

/// Owns objects and draws them in order, the first lowest.
class Group : public Node {
 public:
  /// While false, the sprites inside hold their pictures.
  bool animating = true;

  /// Builds an object on top of the others.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *child;
    adopt(std::move(child));
    return added;
  }

  /// Builds an empty group on top of the others.
  Group& addGroup(std::string groupId = {});

  /// Its objects at this moment, lowest first; valid until the next tick.
  std::vector<Node*> children() const;
  bool empty() const;

  /// Visits once each object that is in the group now, unless it is removed before its turn.
  /// `visit` may add, remove and reorder objects.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (Node* child : children()) {
      if (!child->removed()) visit(*child);
    }
  }

  Rect extent() const override;
  Group* asGroup() override { return this; }

  /// Frees what has been removed and advances every sprite by a tick.
  void advance() override;

 protected:
  void paint(DrawList& list, const Transform& transform, float opacity) const override;
  void retire() override;

 private:
  friend class Node;
  using Children = std::vector<std::unique_ptr<Node>>;

  void adopt(std::unique_ptr<Node> child);
  Children::iterator find(const Node& child);
  void raise(const Node& child);
  void lower(const Node& child);

  Children children_;
  mutable std::optional<ColumnIndex> index_;  ///< Made for drawing, dropped at any change.
  bool needsSweep_ = false;
};

}  // namespace engine
