/*
 * Keeps a list of shared objects and passes each time step to them in the order they were added.
 * Removal goes through removeIf(), which empties the matching entries and lets compact() erase
 * them once no advance is running. For a JugglerMember, the list and the object's back pointer are
 * kept in step by add(), detach() and the destructor.
 */
#include "platform/anim/Juggler.h"

#include <algorithm>

#include "platform/core/Singleton.h"

namespace platform {
namespace {

struct MainJuggler : Singleton<MainJuggler> {
  MainJuggler() = default;
  Juggler juggler;
};

JugglerMember* asMember(IAnimatable* object) { return dynamic_cast<JugglerMember*>(object); }

}  // namespace

// The removal clears juggler_, so a second call does nothing. Outside an advance the juggler may
// hold the last pointer, and the object is then destroyed before this returns.
void JugglerMember::leaveJuggler() {
  if (juggler_) juggler_->remove(this);
}

Juggler& Juggler::main() { return MainJuggler::getInstance().juggler; }

Juggler::~Juggler() {
  // Objects can outlive the juggler through other shared pointers; clearing the back pointer keeps
  // a later leaveJuggler() from reaching a destroyed juggler.
  for (Entry& entry : entries_) {
    if (JugglerMember* member = asMember(entry.object.get()); member && member->juggler_ == this) {
      member->juggler_ = nullptr;
    }
  }
}

JugglerId Juggler::add(std::shared_ptr<IAnimatable> object) {
  if (!object) return 0;
  for (const Entry& entry : entries_) {
    if (entry.object == object) return entry.id;
  }
  if (JugglerMember* member = asMember(object.get())) {
    // A member runs in one juggler at a time, or it would be advanced twice. The object parameter
    // keeps it alive during the move.
    if (member->juggler_ && member->juggler_ != this) member->juggler_->remove(member);
    member->juggler_ = this;
  }
  // Ids start at 1, so 0 stays free for a null object. An object removed and added again gets a
  // new id.
  const JugglerId id = nextId_++;
  entries_.push_back({id, std::move(object)});
  return id;
}

std::shared_ptr<IAnimatable> Juggler::detach(Entry& entry) {
  std::shared_ptr<IAnimatable> object = std::move(entry.object);
  if (JugglerMember* member = asMember(object.get()); member && member->juggler_ == this) {
    member->juggler_ = nullptr;
  }
  return object;
}

template <class Predicate>
bool Juggler::removeIf(Predicate matches) {
  // Detached objects are released after the list is tidy: their destructors may use this juggler.
  std::vector<std::shared_ptr<IAnimatable>> released;
  for (Entry& entry : entries_) {
    if (entry.object && matches(entry)) released.push_back(detach(entry));
  }
  compact();
  return !released.empty();
}

void Juggler::remove(const IAnimatable* object) {
  if (object) removeIf([object](const Entry& entry) { return entry.object.get() == object; });
}

bool Juggler::removeByID(JugglerId id) {
  return removeIf([id](const Entry& entry) { return entry.id == id; });
}

bool Juggler::contains(const IAnimatable* object) const {
  // Entries emptied during an advance hold null, so without the first test a null argument could
  // match one.
  return object && std::any_of(entries_.begin(), entries_.end(),
                               [object](const Entry& entry) { return entry.object.get() == object; });
}

bool Juggler::containsID(JugglerId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const Entry& entry) { return entry.id == id && entry.object; });
}

void Juggler::purge() {
  removeIf([](const Entry&) { return true; });
}

namespace {

// An emptied entry or an object that is not a Tween gives false, so delayed calls that act on the
// target stay.
bool isTweenOf(const IAnimatable* object, const std::weak_ptr<const void>& target) {
  const auto* tween = dynamic_cast<const Tween*>(object);
  return tween && tween->targets(target);
}

}  // namespace

void Juggler::removeTweensOf(const std::weak_ptr<const void>& target) {
  removeIf([&target](const Entry& entry) { return isTweenOf(entry.object.get(), target); });
}

bool Juggler::containsTweensOf(const std::weak_ptr<const void>& target) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&target](const Entry& entry) { return isTweenOf(entry.object.get(), target); });
}

JugglerId Juggler::delayedCall(std::function<void()> call, double delay) {
  return add(std::make_shared<DelayedCall>(std::move(call), delay));
}

JugglerId Juggler::repeatCall(std::function<void()> call, double interval, int repeatCount) {
  return add(std::make_shared<DelayedCall>(std::move(call), interval, repeatCount));
}

void Juggler::advanceTime(double seconds) {
  if (paused_) return;
  elapsedTime_ += seconds;
  // A counter rather than a flag: if a callback advances this juggler again, the inner call only
  // drops it to 1 and the outer loop's entries stay in place.
  ++advancing_;
  // With three entries, one added by a callback lands at index 3 and waits for the next advance.
  // Adding may move the vector's storage, hence indexes instead of iterators.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The copy keeps the object alive while it runs, even when it is removed meanwhile.
    const std::shared_ptr<IAnimatable> object = entries_[i].object;
    if (object) object->advanceTime(seconds);
  }
  --advancing_;
  compact();
}

void Juggler::compact() {
  // While the juggler advances, removed objects leave empty slots, so the running loop's indexes hold.
  if (advancing_ > 0) return;
  std::erase_if(entries_, [](const Entry& entry) { return !entry.object; });
}

}  // namespace platform
