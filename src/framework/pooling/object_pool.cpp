/*
 * Recycles copies of a template instead of destroying them. GetObject takes an idle copy or makes
 * one; ReturnToPool hands it back through AddObject, which switches it off and parks it under the
 * pool. allObjects lists the copies made and availableObjects the idle ones. Either can hold
 * copies destroyed elsewhere, which IsGone filters out.
 */
#include "framework/pooling/object_pool.h"

#include <map>

#include "engine/core/core.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas/rect_transform.h"

namespace Gonflo {

using namespace Engine;

namespace {

struct PoolsByTemplate {
    std::map<std::string, Ref<ObjectPool>, std::less<>> pools;
};

// Destruction that has merely begun counts too, so that a copy on its way out is not handed over.
bool IsGone(const PooledComponent* copy) {
    return !copy || copy->object.IsBeingDestroyed();
}

}  // namespace

void PooledComponent::ReturnToPool() {
    if (pool)
        pool->AddObject(*this);
    else
        object.Destroy();
}

ObjectPool& ObjectPool::GetPool(const std::string& templateName, Template<PooledComponent> build, Object* poolParent) {
    Object& host = Object::Create(templateName + " Pool");
    if (!poolParent) {
        host.MakePersistent();
    } else if (poolParent->Get<RectTransform>()) {
        host.SetParent(poolParent, Keep::Local);
        RectOf(host);
    } else {
        host.SetParent(poolParent);
    }
    ObjectPool& pool = host.Add<ObjectPool>();
    pool.templateName = templateName;
    pool.build = std::move(build);
    // A persistent pool can outlive copies that were parented into a scene, so its lists are
    // cleared of them on each unload.
    Use<Scenes>().unloaded.Subscribe(pool, [&pool](int) { pool.DropDestroyed(); });
    Use<PoolsByTemplate>().pools[templateName] = pool;
    return pool;
}

ObjectPool* ObjectPool::Find(std::string_view templateName) {
    const auto& pools = Use<PoolsByTemplate>().pools;
    const auto found = pools.find(templateName);
    return found == pools.end() ? nullptr : found->second.Get();
}

void ObjectPool::Prefill(PoolPrefill prefill) {
    RunRoutine(*this, Fill(prefill));
}

PooledComponent& ObjectPool::GetObject() {
    while (!availableObjects.empty() && IsGone(availableObjects.back())) availableObjects.pop_back();
    const bool recycled = !availableObjects.empty();
    PooledComponent& copy = recycled ? *availableObjects.back() : MakeCopy();
    if (recycled) {
        availableObjects.pop_back();
        copy.available = false;
        copy.object.SetActive(true);
    }
    // Numbers each hand-out of the copy, which lets Fill tell whether one it took has been
    // reissued since.
    ++copy.spawnCount;
    copy.OnSpawned();
    return copy;
}

PooledComponent& ObjectPool::GetObject(Object* parent, Keep keep) {
    // OnSpawned has already run when this returns, so it sees the copy before its new parent is
    // set. The overloads below also place the copy afterwards.
    PooledComponent& copy = GetObject();
    copy.object.SetParent(parent, keep);
    return copy;
}

PooledComponent& ObjectPool::GetObject(Vec3 position) {
    PooledComponent& copy = GetObject();
    copy.transform.SetPosition(position);
    return copy;
}

PooledComponent& ObjectPool::GetObject(Quat rotation) {
    PooledComponent& copy = GetObject();
    copy.transform.SetRotation(rotation);
    return copy;
}

PooledComponent& ObjectPool::GetObject(Vec3 position, Quat rotation) {
    PooledComponent& copy = GetObject(position);
    copy.transform.SetRotation(rotation);
    return copy;
}

void ObjectPool::AddObject(PooledComponent& copy) {
    // Setting the flag here makes a second return do nothing, so a copy is not listed as idle
    // twice.
    if (IsGone(&copy) || std::exchange(copy.available, true)) return;
    copy.object.SetActive(false);
    copy.object.SetParent(&object, copy.object.Get<RectTransform>() ? Keep::Local : Keep::World);
    // The copy is listed after this call, so a GetObject made from OnDespawned cannot receive the
    // same one.
    copy.OnDespawned();
    availableObjects.emplace_back(copy);
}

void ObjectPool::DOInstantiate() {
    AddObject(MakeCopy());
}

void ObjectPool::DespawnAll() {
    DropDestroyed();
    for (PooledComponent* copy : GetAllObjects())
        if (copy->object.ActiveSelf()) copy->ReturnToPool();
}

std::vector<PooledComponent*> ObjectPool::GetAllObjects() const {
    std::vector<PooledComponent*> copies;
    for (PooledComponent* copy : allObjects)
        if (!IsGone(copy)) copies.push_back(copy);
    return copies;
}

PooledComponent& ObjectPool::MakeCopy() {
    PooledComponent& copy = Instantiate(templateName, &object, build);
    copy.pool = this;
    allObjects.emplace_back(copy);
    return copy;
}

void ObjectPool::DropDestroyed() {
    std::erase_if(availableObjects, IsGone);
    std::erase_if(allObjects, IsGone);
}

Routine ObjectPool::Fill(PoolPrefill prefill) {
    // Copies are held until the end, because one returned at once would be handed out again by the
    // next GetObject and the pool would not grow.
    std::vector<std::pair<Ref<PooledComponent>, std::uint32_t>> held;
    for (int index = 0; index < prefill.prepoolTotal; ++index) {
        PooledComponent& copy = GetObject();
        held.emplace_back(copy, copy.spawnCount);
        // With 5 copies, a no-wait index of 1 and 2 frames between, copies 0 and 1 do not wait,
        // and copies 2, 3 and 4 wait 2 frames each, 6 in all.
        if (index <= prefill.numOfInstanceWithNoWait) continue;
        for (int frame = 0; frame < prefill.frameBetweenSpawn; ++frame) co_await NextFrame();
    }
    // A copy may have been despawned meanwhile, and be in someone else's hands by now.
    for (const auto& [copy, spawnCount] : held)
        if (copy && !copy->available && copy->spawnCount == spawnCount) copy->ReturnToPool();
}

}  // namespace Gonflo
