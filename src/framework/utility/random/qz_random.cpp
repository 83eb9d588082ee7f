/*
 * Supplies random numbers from separate sources, so that use of one does not disturb another: a
 * generator for plain values, one for shuffles, and named bags that deal out 0 to 100.
 * GetRandomVector3 draws from the engine's shared generator instead.
 */
#include "framework/utility/random/qz_random.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int LargestInBag = 100;
constexpr const char* RotationBag = "randomQuaternion";
constexpr float DegreesPerStep = 3.6f;

struct Generators {
    Random values = Random::Fresh();
    Random shuffles = Random::Fresh();
    std::map<std::string, Random100, std::less<>> bags;
};

}  // namespace

Random100::Random100() {
    for (int value = 0; value <= LargestInBag; ++value) {
        list.push_back(value);
        Shuffle();
    }
    Shuffle();
}

int Random100::GetInt() {
    // Walks the shuffled list and wraps around after its 101 entries without shuffling again, so
    // the same order repeats.
    return list[++count % list.size()];
}

void Random100::Shuffle() {
    QZRandom::Shuffle(list);
}

int QZRandom::GetRandom100(std::string_view bagName) {
    auto& bags = Use<Generators>().bags;
    auto bag = bags.find(bagName);
    // A bag is made at the first use of its name, and callers that give the same name draw from
    // the same bag.
    if (bag == bags.end()) bag = bags.emplace(bagName, Random100()).first;
    return bag->second.GetInt();
}

void QZRandom::ChangeSeed(int newSeed) {
    // Reseeds the shuffle generator alone; RandomValue and RandomRange carry on as before.
    Shuffler().Seed(newSeed);
}

float QZRandom::RandomValue() {
    return float(Use<Generators>().values.NextDouble());
}

float QZRandom::RandomRange(float min, float max) {
    return LerpUnclamped(min, max, RandomValue());
}

int QZRandom::RandomRange(int min, int max) {
    if (min > max) throw std::invalid_argument(fmt::format("There is no number from {} up to {}", min, max));
    return Use<Generators>().values.Range(min, max);
}

Vec3 QZRandom::GetRandomVector3(float x, float y, float z, float a, float b) {
    return GetRandomVector3(x, y, z, a, b, a, b, a, b);
}

Vec3 QZRandom::GetRandomVector3(float x, float y, float z, float a, float b, float c, float d, float e, float f) {
    Random& random = Random::Shared();
    return Vec3{x * random.Range(a, b), y * random.Range(c, d), z * random.Range(e, f)};
}

Vec3 QZRandom::RandomEulerAngles() {
    // The bag's 0 to 100 spans 0 to 360 degrees in steps of 3.6: a draw of 25 gives 90.
    return Vec3{GetRandom100(RotationBag), GetRandom100(RotationBag), GetRandom100(RotationBag)} * DegreesPerStep;
}

Random& QZRandom::Shuffler() {
    return Use<Generators>().shuffles;
}

}  // namespace Gonflo
