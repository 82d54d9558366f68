#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>

namespace engine {

/// Keeps what is costly to make. A value tells its size by `bytes()`; its age is the number of
/// sweeps since it was last used.
template <class Key, class Value>
class Cache {
 public:
  struct Limits {
    std::size_t bytes;
    int safeAge;  ///< Up to this age a value stays even if there are too many bytes.
    int oldAge;   ///< Beyond this age it goes in any case.
  };

  explicit Cache(Limits limits) : limits_(limits) {}

  bool contains(const Key& key) const { return entries_.contains(key); }

  /// The value for `key`, from `make()` if there is none; valid until the next sweep.
  template <class Make>
  Value& get(const Key& key, Make&& make) {
    auto place = entries_.find(key);
    if (place == entries_.end()) {
      place = entries_.emplace(key, Entry{make()}).first;
      bytes_ += place->second.value.bytes();
    }
    place->second.lastUsed = sweeps_;
    return place->second.value;
  }

  /// Lets go of a value at once, if there is one.
  void erase(const Key& key) {
    if (const auto place = entries_.find(key); place != entries_.end()) drop(place);
  }

  /// Lets go of what is beyond the limits, the oldest first.
  void sweep() {
    while (!entries_.empty()) {
      const auto oldest =
          std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.lastUsed; });
      const int ageLimit = bytes_ > limits_.bytes ? limits_.safeAge : limits_.oldAge;
      if (sweeps_ - oldest->second.lastUsed <= ageLimit) break;
      drop(oldest);
    }
    ++sweeps_;
  }

 private:
  struct Entry {
    Value value;
    std::int64_t lastUsed = 0;
  };

  void drop(typename std::map<Key, Entry>::iterator place) {
    bytes_ -= place->second.value.bytes();
    entries_.erase(place);
  }

  Limits limits_;
  std::map<Key, Entry> entries_;
  std::size_t bytes_ = 0;
  std::int64_t sweeps_ = 0;
};

}  // namespace engine
