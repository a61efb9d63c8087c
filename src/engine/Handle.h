#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace jichuan {

// A weak reference to a node. It reads as absent from the moment the node or an ancestor is destroyed, so it is the
// only safe way to keep a node from one frame to the next. It must not be read once its scene is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) {
        if (target == nullptr || !target->Alive()) return;
        node = target;
        counter = target->generation;
        generation = *counter;
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return counter != nullptr && *counter == generation ? node : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* node = nullptr;
    const uint32_t* counter = nullptr;
    uint32_t generation = 0;
};

}  // namespace jichuan
