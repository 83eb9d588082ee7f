#pragma once

#include "engine/core/json.h"
#include "engine/physics/contact_listener.h"
#include "gameplay/enemies/enemy_box.h"

namespace Gonflo {

/// An obstacle that hangs in the air until something touches it, and then sinks.
class LooseBox : public EnemyBox, public Engine::ContactListener {
public:
    /// The pieces "box" and "boxes".
    static void BuildOne(Engine::Object& piece, const Engine::Json& entry);
    static void BuildRows(Engine::Object& piece, const Engine::Json& entry);

    void OnCollisionEnter(const Engine::Contact2D&) override;

private:
    static void Build(Engine::Object& root, Engine::Vec2 size, bool isRound);
};

}  // namespace Gonflo
