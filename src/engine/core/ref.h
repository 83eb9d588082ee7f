#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Engine {

/// Thrown when an empty or dead `Ref` is followed.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("Followed a reference to nothing, or to something destroyed") {}
};

/// Base of whatever a `Ref` can point at, and so of whatever can own a routine, a tween or a subscription.
/// A copy is a new identity: references keep pointing at what was copied.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Never reused within a run, unlike an address.
    std::uint64_t InstanceId() const { return Life().id; }

protected:
    /// Makes every reference read as null from now on, ahead of the destructor.
    void Expire() { Life().alive = false; }

private:
    template <class>
    friend class Ref;

    struct Lifetime {
        std::uint64_t id;
        int holders = 1;
        bool alive = true;
    };

    Lifetime& Life() const { return lifetime ? *lifetime : NewLife(); }
    Lifetime& NewLife() const;
    static void Release(Lifetime* lifetime);

    mutable Lifetime* lifetime = nullptr;
};

/// A weak handle: reads as null once its target is destroyed, and throws when followed then.
/// It converts to and from a plain pointer, and `T` may be only declared where the handle is a member.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? &static_cast<const Tracked*>(target)->Life() : nullptr) { Hold(); }
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : target(other.target), life(other.life) { Hold(); }
    Ref(Ref&& other) noexcept : target(other.target), life(std::exchange(other.life, nullptr)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}
    ~Ref() {
        if (life) Tracked::Release(life);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(life, other.life);
        return *this;
    }

    T* Get() const { return life && life->alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw DeadReference();
        return *target;
    }

private:
    void Hold() {
        if (life) ++life->holders;
    }

    T* target = nullptr;
    Tracked::Lifetime* life = nullptr;
};

}  // namespace Engine
