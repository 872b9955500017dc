#pragma once
// A list of handlers for one notification. Subscribing hands back an id, and
// the same id unsubscribes, so an object can drop exactly the handlers it
// added when it is disabled. A handler removed while the notification is being
// delivered is not called after its removal.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId add(Handler handler) {
    const SubscriptionId id = ++lastId_;
    entries_.push_back({id, std::move(handler)});
    return id;
  }
  // Unknown or already removed ids are ignored.
  void remove(SubscriptionId id) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                   entries_.end());
  }
  void clear() { entries_.clear(); }
  int size() const { return static_cast<int>(entries_.size()); }

  // Calls every handler subscribed before the call, in the order they came.
  void emit(Args... args) const {
    const SubscriptionId last = lastId_;
    std::vector<SubscriptionId> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (SubscriptionId id : ids) {
      if (id > last) continue;
      auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
      if (it == entries_.end()) continue;  // unsubscribed by an earlier handler
      Handler h = it->fn;                  // the handler may unsubscribe itself
      h(args...);
    }
  }

 private:
  struct Entry {
    SubscriptionId id;
    Handler fn;
  };
  std::vector<Entry> entries_;
  SubscriptionId lastId_ = 0;
};

}  // namespace platform
