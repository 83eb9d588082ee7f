/*
 * Cuts filled paths into convex pieces by triangulating them and then merging neighbours greedily
 * across their shared edges. The paths are combined into one Region, and each of its triangles
 * starts as a piece of point indices. EdgeOwners tells which piece lies on either side of an edge,
 * so a merged piece must claim its edges afresh.
 */
#include "engine/polygon/convex_pieces.h"

#include "engine/polygon/region.h"

namespace Engine::Polygons {
namespace {

using Piece = std::vector<int>;
using Edge = std::pair<int, int>;

/// Each directed edge and the piece on its left.
using EdgeOwners = std::map<Edge, std::size_t>;

void Claim(EdgeOwners& owners, const Piece& piece, std::size_t index) {
    for (std::size_t i = 0; i < piece.size(); ++i) owners[{piece[i], piece[(i + 1) % piece.size()]}] = index;
}

/// The two pieces without the edge between them, which runs forward in `left` and backward in `right`.
Piece Joined(const Piece& left, const Piece& right, Edge shared) {
    Piece joined;
    // For the edge 0 to 1, {0, 1, 2} gives {1, 2} and {1, 0, 3} gives {0, 3}: joined they are {1,
    // 2, 0, 3}. Each half drops its last corner because the other half begins with it.
    std::ranges::rotate_copy(left, std::ranges::find(left, shared.second), std::back_inserter(joined));
    joined.pop_back();
    std::ranges::rotate_copy(right, std::ranges::find(right, shared.first), std::back_inserter(joined));
    joined.pop_back();
    return joined;
}

bool IsConvex(const Piece& piece, const std::vector<Vec2>& points) {
    const auto corner = [&](std::size_t i) { return points[piece[i % piece.size()]]; };
    // A turn of zero passes, so corners along a straight side are allowed.
    for (std::size_t i = 0; i < piece.size(); ++i)
        if (Turn(corner(i), corner(i + 1), corner(i + 2)) < 0) return false;
    return true;
}

}  // namespace

std::vector<Ring> ConvexPieces(std::span<const Ring> paths, float tolerance, std::size_t mostCorners) {
    Region region;
    // Toggling keeps what an odd number of paths covers, so a path inside another cuts a hole.
    for (const Ring& path : paths) region.Toggle(Region::Fill(path));
    region.Simplify(tolerance);
    const Triangles triangles = region.Triangulate();

    std::vector<Piece> pieces;
    EdgeOwners owners;
    for (const auto& corners : triangles.corners) {
        pieces.emplace_back(corners.begin(), corners.end());
        Claim(owners, pieces.back(), pieces.size() - 1);
    }

    // A joined piece has no edge that is not in the map already, so Claim only overwrites values
    // and the walk goes on undisturbed.
    for (const auto& [edge, left] : owners) {
        const auto across = owners.find({edge.second, edge.first});
        // An inner edge is in the map once in each direction, and is tried only from its lower
        // index; a boundary edge has no reverse.
        if (edge.first > edge.second || across == owners.end()) continue;
        const std::size_t right = across->second;
        if (left == right || pieces[left].empty() || pieces[right].empty()) continue;
        // Both ends of the shared edge are counted twice: two triangles make 3 + 3 - 2 = 4
        // corners.
        if (pieces[left].size() + pieces[right].size() - 2 > mostCorners) continue;
        Piece joined = Joined(pieces[left], pieces[right], edge);
        if (!IsConvex(joined, triangles.points)) continue;
        Claim(owners, joined, left);
        pieces[left] = std::move(joined);
        // Emptied and not erased, or the indices in `owners` would point at the wrong pieces.
        pieces[right].clear();
    }

    std::vector<Ring> rings;
    for (const Piece& piece : pieces) {
        if (piece.empty()) continue;
        Ring& ring = rings.emplace_back();
        for (int index : piece) ring.push_back(triangles.points[index]);
    }
    return rings;
}

}  // namespace Engine::Polygons
