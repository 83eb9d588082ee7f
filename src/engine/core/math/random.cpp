#include "engine/core/math/random.h"

#include "engine/core/world.h"

namespace Engine {
namespace {

struct RandomSources {
    Random seeds{World::Current().Seed()};
    Random shared{seeds.NextBits()};
};

}  // namespace

Random& Random::Shared() {
    return Use<RandomSources>().shared;
}

Random Random::Fresh() {
    return Random(Use<RandomSources>().seeds.NextBits());
}

std::uint64_t Random::NextBits() {
    // SplitMix64: neighbouring seeds give unrelated sequences, and the game seeds with level numbers.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return int(min + std::int64_t(NextBits() % std::uint64_t(std::int64_t(max) - min)));
}

float Random::Range(float min, float max) {
    // Over the largest 53-bit number rather than 2^53, so that `max` itself can come up.
    const double unit = double(NextBits() >> 11) / double((std::uint64_t(1) << 53) - 1);
    return float(min + (double(max) - min) * unit);
}

double Random::NextDouble() {
    return double(NextBits() >> 11) * 0x1p-53;
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = DirectionAt(Range(0.f, 360.f));
    return direction * std::sqrt(Value());
}

}  // namespace Engine
