/*
 * Provides the fixture and the listener that the physics tests share. The fixture's helpers create
 * named objects in the current world, and the physics ones hand back the component a test goes on
 * to work with. A ContactLog added to such an object gathers its notices in the order they come,
 * until a test takes them.
 */
#pragma once

#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/world_test.h"

namespace Testing {

/// Writes down the enters and exits that its object hears: "+Wall", "-Wall", and "+(Zone)" for a trigger.
class ContactLog : public Engine::Component, public Engine::ContactListener {
public:
    // Called after the notice is written down, and for collisions alone: a trigger's enter does
    // not reach it. It may be left empty.
    std::function<void(const Engine::Contact2D&)> onEnter;
    int stays = 0;

    // Leaves an empty list behind, so the next call returns just what came in between.
    std::vector<std::string> Take() { return std::exchange(notices, {}); }

private:
    void OnCollisionEnter(const Engine::Contact2D& contact) override {
        notices.push_back("+" + contact.other.object.name);
        if (onEnter) onEnter(contact);
    }
    void OnCollisionStay(const Engine::Contact2D&) override { ++stays; }
    void OnCollisionExit(const Engine::Contact2D& contact) override {
        notices.push_back("-" + contact.other.object.name);
    }
    void OnTriggerEnter(const Engine::Contact2D& contact) override {
        notices.push_back("+(" + contact.other.object.name + ")");
    }
    void OnTriggerExit(const Engine::Contact2D& contact) override {
        notices.push_back("-(" + contact.other.object.name + ")");
    }

    std::vector<std::string> notices;
};

class PhysicsTest : public WorldTest {
protected:
    static Engine::Object& At(std::string name, Engine::Vec2 position) {
        Engine::Object& object = Engine::Object::Create(std::move(name));
        object.transform.SetPosition2D(position);
        return object;
    }

    /// One unit across. It rises, like everything.
    static Engine::Rigidbody2D& Ball(Engine::Vec2 position, std::string name = "Ball") {
        // Add returns the new component, and its object member leads back to the object for the
        // next Add.
        return At(std::move(name), position).Add<Engine::CircleCollider2D>().object.Add<Engine::Rigidbody2D>();
    }

    /// Its underside lies at y = 0.
    static Engine::Collider2D& Ceiling() {
        return At("Ceiling", {0, 0.5f}).Add<Engine::BoxCollider2D>(Engine::Vec2(20, 1));
    }
};

}  // namespace Testing
