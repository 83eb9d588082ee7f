#pragma once

#include "gameplay/locks/rope_base.h"
#include "gameplay/locks/ropes/rope_template.h"

namespace Gonflo {

class Collectible;
class ConnectPiece;
class Enemy;

/// A lock that counts what is left to do under its parent, and breaks when nothing is. Payments mean nothing to it.
class RopeCounter : public RopeBase {
public:
    void UpdateValue(int) final {}

private:
    /// Finds the items.
    virtual void Gather(Engine::Object& room) = 0;
    /// Forgets those that are done, and says how many are left.
    virtual int CountLeft() = 0;

    void Awake() final;
    void Update() final;
    void Recount();
};

class RopeEnemiesCounter : public RopeCounter {
public:
    static RopeEnemiesCounter& Build(Engine::Object& root, const RopeSpan& span = {});

private:
    void Gather(Engine::Object& room) override;
    int CountLeft() override;

    std::vector<Engine::Ref<Enemy>> enemies;
};

class RopeCollectibleCounter : public RopeCounter {
public:
    static RopeCollectibleCounter& Build(Engine::Object& root, const RopeSpan& span = {});

private:
    void Gather(Engine::Object& room) override;
    int CountLeft() override;

    std::vector<Engine::Ref<Collectible>> collectibles;
};

class RopeConnectCounter : public RopeCounter {
public:
    static RopeConnectCounter& Build(Engine::Object& root, const RopeSpan& span = {});

private:
    void Gather(Engine::Object& room) override;
    int CountLeft() override;

    std::vector<Engine::Ref<ConnectPiece>> connects;
};

}  // namespace Gonflo
