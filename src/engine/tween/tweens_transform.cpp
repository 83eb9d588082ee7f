/*
 * Makes the tweens that move, turn, scale and shake a transform. Plain vectors and single axes go
 * through `To`; turns, paths and swings have tracks of their own, which read the transform in
 * `Begin` and write it in `Apply`. Each tween's target is the transform's object, and since a
 * tween with a dead target is killed before it is posed, the tracks can hold a bare reference to
 * the transform. Swings also use a channel, to finish an earlier swing before a new one reads its
 * rest value.
 */
#include "engine/core/math/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tweens.h"

namespace Engine::Tweens {
namespace {

// The curve is measured as straight pieces, so more samples give a truer length and a smoother
// line, for more memory.
constexpr int PathSamplesPerLeg = 12;

/// One vector of a transform.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
    // World and local forms of one property share a number, since writing either changes the
    // other. `Swing` copies it to its tween.
    int channel;
};

constexpr Property WorldPosition{&Transform::Position, &Transform::SetPosition, 1};
constexpr Property LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition, 1};
constexpr Property WorldAngles{&Transform::EulerAngles, &Transform::SetEulerAngles, 2};
constexpr Property LocalAngles{&Transform::LocalEuler, &Transform::SetLocalEuler, 2};
constexpr Property LocalScale{&Transform::LocalScale, &Transform::SetLocalScale, 3};

Tween ToVector(Transform& transform, Property property, Vec3 end, float seconds) {
    const auto get = [&transform, property] { return (transform.*property.get)(); };
    const auto set = [&transform, property](Vec3 value) { (transform.*property.set)(value); };
    return To(transform.object, get, set, end, seconds);
}

Tween ToAxis(Transform& transform, Property property, int axis, float end, float seconds) {
    const auto get = [&transform, property, axis] { return (transform.*property.get)()[axis]; };
    const auto set = [&transform, property, axis](float value) {
        // Reads the whole vector afresh each time, so tweens on different axes of one property can
        // run side by side.
        Vec3 vector = (transform.*property.get)();
        vector[axis] = value;
        (transform.*property.set)(vector);
    };
    return To(transform.object, get, set, end, seconds);
}

// Adds a share of a fixed change to the starting angles, axis by axis, so a progress beyond 1
// simply turns further.
class TurnTrack : public TweenTrack {
public:
    TurnTrack(Transform& transform, Property angles, Vec3 end, Turn turn)
        : transform(transform), angles(angles), end(end), turn(turn) {}

    void Begin(bool relative) override {
        start = (transform.*angles.get)();
        // A relative `end` is itself the change, so 360 is a full circle.
        change = relative ? end : end - start;
        if (relative || turn == Turn::Whole) return;
        // Going from 350 to 10 the difference is -340, which is wrapped to 20.
        for (int axis = 0; axis < 3; ++axis) change[axis] = DeltaAngle(0, change[axis]);
    }
    float Distance() const override { return glm::length(change); }
    void Apply(float progress) override { (transform.*angles.set)(start + change * progress); }

private:
    Transform& transform;
    Property angles;
    Vec3 start, end, change;
    Turn turn;
};

// Samples the curve once into points and their running distances. `Apply` then looks up by
// distance instead of by curve parameter, which keeps the pace even however far apart the points
// are.
class PathTrack : public TweenTrack {
public:
    PathTrack(Transform& transform, std::vector<Vec3> points) : transform(transform), points(std::move(points)) {}

    void Begin(bool relative) override {
        const Vec3 start = transform.Position();
        // Each relative point is an offset from the start, not from the point before it.
        for (Vec3& point : points) point += relative ? start : Vec3(0);
        // The path must begin where the transform is. With no points given this leaves a single
        // one, and the transform stays put.
        if (points.empty() || points.front() != start) points.insert(points.begin(), start);

        samples = {start};
        distances = {0};
        // Three points make 2 legs and 24 samples after the start. The last falls on a leg
        // boundary, so it is the last point itself.
        for (int i = 1; i <= (int(points.size()) - 1) * PathSamplesPerLeg; ++i) {
            const Vec3 sample = CatmullRom(float(i) / PathSamplesPerLeg);
            distances.push_back(distances.back() + glm::distance(samples.back(), sample));
            samples.push_back(sample);
        }
    }

    // Needs the table that `Begin` fills.
    float Distance() const override { return distances.back(); }

    void Apply(float progress) override {
        // An ease that overshoots is held at the ends, as the table has nothing beyond them.
        const float distance = Clamp01(progress) * Distance();
        // Finds the first sample farther than `distance`. The table starts at 0, so `next` is at
        // least 1. With distances 0, 2, 5 and a distance of 3, `next` is 2 and `t` is 1/3. Samples
        // at equal distances are passed over, so the two used are never at the same distance.
        const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == samples.size()) return transform.SetPosition(samples.back());
        const float t = InverseLerp(distances[next - 1], distances[next], distance);
        transform.SetPosition(Lerp(samples[next - 1], samples[next], t));
    }

private:
    Vec3 CatmullRom(float legs) const {
        // A value of 1.25 is a quarter of the way from point 1 to point 2.
        const int leg = int(legs);
        const float t = legs - float(leg);
        // Past either end the end point stands in for the missing neighbour.
        const auto at = [&](int offset) { return points[Clamp(leg + offset, 0, int(points.size()) - 1)]; };
        const Vec3 a = at(-1), b = at(0), c = at(1), d = at(2);
        // Gives `b` at `t` 0 and `c` at 1; `a` and `d` only shape the bend.
        return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    }

    Transform& transform;
    std::vector<Vec3> points;
    std::vector<Vec3> samples;
    std::vector<float> distances;
};

/// Visits offsets from the rest value, each leg a little longer than the last, and comes back to rest.
class SwingTrack : public TweenTrack {
public:
    SwingTrack(Transform& transform, Property property, std::vector<Vec3> offsets)
        : transform(transform), property(property), offsets(std::move(offsets)) {
        // Rest at both ends, so the swing starts and stops without a jump. `this->` is needed, as
        // the parameter of the same name has been moved from.
        this->offsets.insert(this->offsets.begin(), Vec3(0));
        this->offsets.emplace_back(0);
    }

    void Begin(bool) override { rest = (transform.*property.get)(); }

    void Apply(float progress) override {
        const int legs = int(offsets.size()) - 1;
        // Leg n lasts n units, so 3 legs make 6. At progress 0.5 the time is 3: leg 1 takes 1, and
        // the 2 left are the whole of leg 2, which puts it at `offsets[2]`.
        float time = Clamp01(progress) * float(legs * (legs + 1) / 2);
        int leg = 1;
        // The bound on `leg` keeps the index inside `offsets` even if rounding leaves some time
        // over.
        for (; leg < legs && time > float(leg); ++leg) time -= float(leg);
        const Vec3 offset = Lerp(offsets[leg - 1], offsets[leg], Eased(Ease::OutQuad, time / float(leg)));
        (transform.*property.set)(rest + offset);
    }

private:
    Transform& transform;
    Property property;
    std::vector<Vec3> offsets;
    Vec3 rest;
};

/// `offsetOf` gives each swing's offset at full strength.
Tween Swing(Transform& transform, Property property, float seconds, int vibrato,
            const std::function<Vec3(int)>& offsetOf) {
    constexpr int MostLegs = 200;
    // A vibrato of 10 over 0.5 s gives 5 legs. Two is the least that can go out and come back.
    const int legs = Clamp(TruncateToInt(float(vibrato) * seconds), 2, MostLegs);
    std::vector<Vec3> offsets;
    // The offsets die down evenly: with 5 legs their strengths are 1, 0.8, 0.6 and 0.4. The fifth
    // leg is the return to rest that the track adds.
    for (int swing = 0; swing < legs - 1; ++swing)
        offsets.push_back(offsetOf(swing) * (1 - float(swing) / float(legs)));

    TweenRunner& runner = Use<TweenRunner>();
    const auto isRival = [&](const TweenState& other) {
        // One from this same frame has not started yet, but would move before the new one reads its rest value.
        const bool isDue = other.started || (other.delay <= 0 && !other.paused);
        return other.target == &transform.object && other.channel == property.channel && isDue;
    };
    // Completing a rival puts the property back at its rest value. Killed midway, it would leave
    // an offset that the new swing took for rest.
    for (const auto& rival : runner.Matching(isRival)) Tween(rival).Kill(true);
    const auto tween =
        runner.Add(transform.object, seconds, std::make_unique<SwingTrack>(transform, property, offsets));
    tween->channel = property.channel;
    // The track eases each leg by itself, so a further ease over the whole would distort the
    // timing.
    return Tween(tween).SetEase(Ease::Linear);
}

Tween Punch(Transform& transform, Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // With a punch of 10, elasticity 0.5 and 5 legs, the offsets are 10, -4, 6 and -2. At
    // elasticity 0 the odd swings only return to rest.
    return Swing(transform, property, seconds, vibrato,
                 [&](int swing) { return swing % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Tween Shake(Transform& transform, Property property, Vec3 strength, float seconds, int vibrato) {
    Random random = Random::Fresh();
    float heading = random.Range(0.f, 360.f);
    return Swing(transform, property, seconds, vibrato, [&](int swing) {
        // Turning by 120 to 240 degrees sends each swing roughly opposite to the last. The heading
        // carries over between calls, so `Swing` has to ask once for each swing.
        heading += random.Range(120.f, 240.f);
        return strength * Vec3(DirectionAt(heading), swing % 2 == 0 ? 1 : -1);
    });
}

}  // namespace

Tween Move(Transform& transform, Vec3 end, float seconds) {
    return ToVector(transform, WorldPosition, end, seconds);
}

Tween MoveX(Transform& transform, float end, float seconds) {
    return ToAxis(transform, WorldPosition, 0, end, seconds);
}

Tween MoveY(Transform& transform, float end, float seconds) {
    return ToAxis(transform, WorldPosition, 1, end, seconds);
}

Tween MoveZ(Transform& transform, float end, float seconds) {
    return ToAxis(transform, WorldPosition, 2, end, seconds);
}

Tween LocalMove(Transform& transform, Vec3 end, float seconds) {
    return ToVector(transform, LocalPosition, end, seconds);
}

Tween LocalMoveX(Transform& transform, float end, float seconds) {
    return ToAxis(transform, LocalPosition, 0, end, seconds);
}

Tween LocalMoveY(Transform& transform, float end, float seconds) {
    return ToAxis(transform, LocalPosition, 1, end, seconds);
}

Tween Path(Transform& transform, std::vector<Vec3> points, float seconds) {
    return Tween(
        Use<TweenRunner>().Add(transform.object, seconds, std::make_unique<PathTrack>(transform, std::move(points))));
}

Tween Scale(Transform& transform, Vec3 end, float seconds) {
    return ToVector(transform, LocalScale, end, seconds);
}

Tween Scale(Transform& transform, float end, float seconds) {
    // The depth axis is scaled as well.
    return Scale(transform, Vec3(end), seconds);
}

Tween ScaleX(Transform& transform, float end, float seconds) {
    return ToAxis(transform, LocalScale, 0, end, seconds);
}

Tween ScaleY(Transform& transform, float end, float seconds) {
    return ToAxis(transform, LocalScale, 1, end, seconds);
}

Tween Rotate(Transform& transform, Vec3 degrees, float seconds, Turn turn) {
    auto track = std::make_unique<TurnTrack>(transform, WorldAngles, degrees, turn);
    return Tween(Use<TweenRunner>().Add(transform.object, seconds, std::move(track)));
}

Tween LocalRotate(Transform& transform, Vec3 degrees, float seconds, Turn turn) {
    auto track = std::make_unique<TurnTrack>(transform, LocalAngles, degrees, turn);
    return Tween(Use<TweenRunner>().Add(transform.object, seconds, std::move(track)));
}

Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Has a channel apart from the rotation swings, so both kinds can run at once.
    return Punch(transform, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, LocalAngles, punch, seconds, vibrato, elasticity);
}

Tween ShakeRotation(Transform& transform, Vec3 strength, float seconds, int vibrato) {
    // Shares its channel with `PunchRotation`, so starting either one completes the other.
    return Shake(transform, LocalAngles, strength, seconds, vibrato);
}

}  // namespace Engine::Tweens
