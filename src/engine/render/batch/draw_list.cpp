/*
 * Gathers triangles into groups of equal state while keeping the order of blended pieces that
 * overlap. Add drops what lies outside the clip or target, finds a group and stores indices into
 * one shared vertex array, so End can join the groups without renumbering. End appends to the
 * calls and indices, so Begin has to empty them before the next pass.
 */
#include "engine/render/batch/draw_list.h"

namespace Engine {
namespace {

constexpr Rect WholeTarget{{-1, -1}, {1, 1}};
/// These two bound the search for a group to join.
constexpr std::size_t MaxGroupsSkipped = 24;
constexpr std::size_t MaxAreasPerGroup = 256;

Rect AreaOf(std::span<const DrawVertex> vertices) {
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const DrawVertex& vertex : vertices) {
        // Dividing by such a w would give a meaningless place, so the piece counts as covering
        // everything.
        if (vertex.position.w <= 0) return WholeTarget;
        const Vec2 point = Vec2(vertex.position) / vertex.position.w;
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

}  // namespace

bool DrawList::Group::Overlaps(const Rect& area) const {
    return std::ranges::any_of(areas, [&](const Rect& covered) { return covered.Overlaps(area); });
}

void DrawList::Group::Cover(const Rect& area) {
    if (areas.size() < MaxAreasPerGroup) return areas.push_back(area);
    // When full, the last area grows to take in the rest. It may then claim more than is drawn,
    // which can cost a merge but cannot break the order.
    areas.back() = {glm::min(areas.back().min, area.min), glm::max(areas.back().max, area.max)};
}

void DrawList::Begin(Vec2 size) {
    targetSize = size;
    vertices.clear();
    solid.clear();
    blended.clear();
    indices.clear();
    calls.clear();
}

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> added, std::span<const std::uint32_t> corners) {
    if (corners.empty()) return;
    const Rect area = AreaOf(added);
    // Shares from 0 to 1 become clip coordinates from -1 to 1: 0.25 turns into -0.5.
    if (!area.Overlaps(state.clip ? Rect{state.clip->min * 2.f - 1.f, state.clip->max * 2.f - 1.f} : WholeTarget))
        return;

    Group& group = GroupFor(state, area);
    group.Cover(area);
    // Taken before the insertion: with 8 vertices stored, corner 2 becomes index 10.
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    for (const std::uint32_t corner : corners) group.indices.push_back(first + corner);
}

DrawList::Group& DrawList::GroupFor(const DrawState& state, const Rect& area) {
    if (state.layering == Layering::Solid) {
        const auto match = std::ranges::find(solid, state, &Group::state);
        return match != solid.end() ? *match : solid.emplace_back(Group{state});
    }
    // Joining the earliest group that it can reach leaves the most room for what will lie on top of it.
    Group* match = nullptr;
    // Walks from the newest group back. State is compared before overlap because a piece may join
    // a group it overlaps, where it is drawn later anyway, but may not slip beneath it.
    for (std::size_t skipped = 0; skipped < std::min(blended.size(), MaxGroupsSkipped); ++skipped) {
        Group& group = blended[blended.size() - 1 - skipped];
        if (group.state == state) match = &group;
        if (group.Overlaps(area)) break;
    }
    return match ? *match : blended.emplace_back(Group{state});
}

void DrawList::End() {
    std::ranges::reverse(solid);
    // Indices 0 1 2 0 2 3 become 3 2 0 2 1 0: the last triangle leads, and each one's winding
    // flips.
    for (Group& group : solid) std::ranges::reverse(group.indices);
    for (const auto* groups : {&solid, &blended}) {
        for (const Group& group : *groups) {
            calls.push_back({group.state, indices.size(), group.indices.size()});
            indices.insert(indices.end(), group.indices.begin(), group.indices.end());
        }
    }
}

}  // namespace Engine
