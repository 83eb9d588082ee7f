/*
 * Keeps the shared record by which handles learn that their target is gone; the last holder,
 * target or handle, frees it.
 */
#include "engine/core/ref.h"

namespace Engine {

Tracked::~Tracked() {
    if (!lifetime) return;
    lifetime->alive = false;
    Release(lifetime);
}

Tracked::Lifetime& Tracked::NewLife() const {
    static std::uint64_t lastId = 0;
    lifetime = new Lifetime{++lastId};
    return *lifetime;
}

void Tracked::Release(Lifetime* lifetime) {
    if (--lifetime->holders == 0) delete lifetime;
}

}  // namespace Engine
