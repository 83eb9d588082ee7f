/*
 * Works out a chain of balls as plain distances along a track, sorted from the head down. Advance
 * moves the chain by one step: it marks which balls may move, moves the head, then lets the others
 * follow without overlapping. Insert and Rewind change the distances between steps, and MoveBack
 * sets a timer that makes the next calls of Advance run backwards.
 */
#include "minigames/chain_loop/ball_chain.h"

#include <algorithm>

#include "engine/core/math/math.h"
#include "minigames/chain_loop/balloon_chain_loop.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FilledShare = 0.75f;
constexpr int MostRedraws = 1000;
constexpr int SmallestGroup = 3;
/// Balls any further apart have a gap between them.
constexpr float JoinedDistance = 1.01f;
/// Speeds up the entry, the closing of gaps and the move back.
constexpr float MultSpeed = 6;
constexpr float MoveBackSeconds = 0.75f;

}  // namespace

void BallChain::Fill(int maxColors, Random& random) {
    // Every link starts at distance 0. The first Advance spreads them out, as it caps a ball at
    // one diameter behind the one ahead.
    links.assign(TruncateToInt(length * FilledShare), {});
    for (std::size_t i = 0; i < links.size(); ++i) {
        int& color = links[i].colorID;
        // With a single colour each draw would match, so the count of redraws is what ends the
        // loop.
        int redraws = 0;
        do color = random.Range(0, maxColors);
        while (i >= 2 && links[i - 1].colorID == color && links[i - 2].colorID == color && redraws++ < MostRedraws);
    }
}

// The chain is pushed from its tail, so what lies ahead of a gap waits.
void BallChain::MarkMovers() {
    links.back().canMove = true;
    bool connected = true;
    for (int i = int(links.size()) - 2; i >= 0; --i) {
        if (std::abs(links[i].distance - links[i + 1].distance) > JoinedDistance)
            links[i].canMove = connected = false;
        else if (connected)
            links[i].canMove = true;
    }
}

BallChain::Step BallChain::Advance(float seconds) {
    Step result;
    if (links.empty()) return result;
    MarkMovers();

    float stride = ballSpeed * seconds;
    // Two bursts set the timer to 1.5 seconds: the chain backs up at six times its speed for the
    // first 0.75, then slows evenly to a stop.
    if (IsMovingBack()) {
        stride *= -MultSpeed * Clamp01(groupExplodedTimer / MoveBackSeconds);
        groupExplodedTimer -= seconds;
        for (Link& link : links) link.canMove = true;
    }

    if (Link& head = links.front(); head.canMove) {
        head.distance += head.distance < EntryDistance && !IsMovingBack() ? stride * MultSpeed : stride;
        // Tested before the cap below, which holds the head at the end of the track. A later step
        // that pushes it on reports the end again.
        result.reachedEnd = head.distance > length;
        head.distance = std::min(head.distance, length);
        // Ends the retreat once the head is back at the entry.
        if (head.distance < EntryDistance) groupExplodedTimer = 0;
    }

    for (std::size_t i = 1; i < links.size(); ++i) {
        Link& link = links[i];
        if (!link.canMove) continue;
        const float ahead = links[i - 1].distance;
        // With the ball ahead waiting at 8 and this one at 5, the gap is over 1.01, so this one
        // rushes until the cap stops it at 7.
        const bool lags = !IsMovingBack() && std::abs(ahead - (link.distance + stride)) > JoinedDistance;
        result.catchingUp |= lags;
        link.distance = std::min(link.distance + (lags ? stride * MultSpeed : stride), ahead - Diameter);
    }
    return result;
}

int BallChain::Insert(Link link, int hit, bool behind) {
    link.distance = links[hit].distance + (behind ? 0 : Diameter);
    const int index = behind ? hit + 1 : hit;
    // Balls at 5, 4 and 3, with a shot behind the one at 4: the shot takes 4, the struck ball
    // moves to 5 and the head to 6. A gap wide enough to take the push ends the loop.
    for (int i = index - 1; i >= 0; --i) {
        if (i < index - 1 && links[i].distance - links[i + 1].distance >= Diameter) break;
        links[i].distance += Diameter;
    }
    links.insert(links.begin() + index, std::move(link));
    return index;
}

std::vector<int> BallChain::FindGroups() const {
    // The links run from the head down, so the first one at 0 or below ends the part that is in.
    const int count =
        int(std::ranges::find_if(links, [](const Link& link) { return link.distance <= 0; }) - links.begin());
    std::vector<int> found;
    for (int first = 0, end = 0; first < count; first = end) {
        while (end < count && links[end].colorID == links[first].colorID) ++end;
        if (end - first < SmallestGroup) continue;
        for (int i = first; i < end; ++i) found.push_back(i);
    }
    return found;
}

std::vector<int> BallChain::Colors() const {
    std::vector<int> colors;
    for (const Link& link : links)
        if (std::ranges::find(colors, link.colorID) == colors.end()) colors.push_back(link.colorID);
    return colors;
}

void BallChain::MoveBack(int bursts) {
    if (bursts > 0) groupExplodedTimer = MoveBackSeconds * float(bursts);
}

void BallChain::Rewind(float distance) {
    // Balls yet to come in keep their distances, so they may stand ahead of those taken back until
    // Advance spaces them out again.
    for (Link& link : links)
        if (link.distance > 0) link.distance -= distance;
}

}  // namespace Gonflo
