/*
 * Remembers where its object has been as a queue of ageing marks and draws a ribbon through them.
 * Advance, scheduled once in Awake, updates the marks in the effects phase, and Path turns them
 * into the points that both the bounds and Draw use.
 */
#include "engine/render/flat/trail_renderer.h"

#include "engine/render/batch/batch.h"
#include "engine/render/flat/ribbon.h"

namespace Engine {

void TrailRenderer::Awake() {
    World::Current().Schedule(Phase::Effects, *this, [this] {
        if (IsActiveAndEnabled()) Advance();
    });
}

void TrailRenderer::Advance() {
    for (Mark& mark : marks) mark.age += Time::Delta();
    // The oldest mark stays until the next one is due too, so that the tail can slide between the two.
    while (!marks.empty() && marks[marks.size() > 1 ? marks.size() - 2 : 0].age >= seconds) marks.pop_back();

    const Vec3 position = transform.Position();
    // An object at rest adds no marks, so its trail shortens as the old ones expire.
    if (emitting && (marks.empty() || glm::distance(position, marks.front().position) > minVertexDistance))
        marks.push_front({position, 0});
}

std::vector<Vec3> TrailRenderer::Path() const {
    std::vector<Vec3> path;
    if (emitting) path.push_back(transform.Position());
    for (const Mark& mark : marks) path.push_back(mark.position);
    // Puts the tail where the age would be exactly `seconds`. With a life of 0.4 and marks aged
    // 0.35 and 0.45, it lies halfway between them.
    if (marks.size() > 1 && marks.back().age > seconds) {
        const Mark& younger = marks[marks.size() - 2];
        path.back() = Lerp(younger.position, path.back(), InverseLerp(younger.age, marks.back().age, seconds));
    }
    return path;
}

Bounds TrailRenderer::LocalBounds() const {
    return WorldBounds().Transformed(transform.WorldToLocal());
}

Bounds TrailRenderer::WorldBounds() const {
    return RibbonBounds(Path(), style);
}

void TrailRenderer::Draw(Batch& batch, const View& view) const {
    batch.SetTint(batch.GetTint() * MaterialColor());
    DrawRibbon(batch, view, Path(), false, style, IsAdditive());
}

}  // namespace Engine
