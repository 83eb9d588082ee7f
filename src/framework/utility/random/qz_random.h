#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math/random.h"

namespace Gonflo {

/// A bag of the numbers 0 to 100 in a shuffled order that repeats, so that small random offsets spread evenly.
class Random100 {
public:
    Random100();

    int GetInt();
    float GetFloat() { return float(GetInt()); }
    void Shuffle();

private:
    std::vector<int> list;
    std::size_t count = 0;
};

/// Randomness that reseeding the engine's shared generator leaves alone: one generator for values, one for shuffles.
class QZRandom {
public:
    /// The next number of the bag of that name, which is made on first use.
    static int GetRandom100(std::string_view bagName);

    template <class List>
    static void Shuffle(List& list) {
        Shuffler().Shuffle(list);
    }
    /// Reseeds the shuffles only; bags that exist keep their order.
    static void ChangeSeed(int newSeed);

    /// In [0, 1].
    static float RandomValue();
    static float RandomRange(float min, float max);
    /// Without `max`, unless the two are equal. Throws when `min` is the greater.
    static int RandomRange(int min, int max);

    /// Each extent times a factor from the engine's shared generator: from [0, 1], from [a, b], or from a range per
    /// axis.
    static Engine::Vec3 GetRandomVector3(float extent) { return GetRandomVector3(extent, extent, extent); }
    static Engine::Vec3 GetRandomVector3(float x, float y, float z, float a = 0, float b = 1);
    static Engine::Vec3 GetRandomVector3(float x, float y, float z, float a, float b, float c, float d, float e,
                                         float f);

    /// Multiples of 3.6 degrees, from a bag.
    static Engine::Vec3 RandomEulerAngles();
    static Engine::Quat RandomQuaternion() { return Engine::Euler(RandomEulerAngles()); }

private:
    static Engine::Random& Shuffler();
};

}  // namespace Gonflo
