#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>

namespace engine {

/// Keeps what is costly to make from one frame to the next. A value tells its size by `bytes()`.
template <class Key, class Value>
class Cache {
 public:
  struct Limits {
    std::size_t bytes;  ///< Exceeded only by what a single frame uses.
    int idleFrames;
  };

  explicit Cache(Limits limits) : limits_(limits) {}

  /// The value for `key`, from `make()` if there is none; valid until the end of the frame.
  template <class Make>
  Value& get(const Key& key, Make&& make) {
    auto place = entries_.find(key);
    if (place == entries_.end()) {
      place = entries_.emplace(key, Entry{make()}).first;
      bytes_ += place->second.value.bytes();
    }
    place->second.lastUsed = frame_;
    return place->second.value;
  }

  /// Lets go of what is beyond the limits, the longest unused first.
  void endFrame() {
    while (!entries_.empty()) {
      const auto oldest =
          std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.lastUsed; });
      const int mayIdle = bytes_ > limits_.bytes ? 0 : limits_.idleFrames;
      if (frame_ - oldest->second.lastUsed <= mayIdle) break;
      bytes_ -= oldest->second.value.bytes();
      entries_.erase(oldest);
    }
    ++frame_;
  }

 private:
  struct Entry {
    Value value;
    std::int64_t lastUsed = 0;
  };

  Limits limits_;
  std::map<Key, Entry> entries_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace engine
