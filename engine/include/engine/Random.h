#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The one source of randomness. Int ranges are [min, max), float ranges [min, max].
// Tests can script the values it returns; scripted values are used first, in order.
class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]

    // Scripted values are returned in order, each clamped into the range asked for (logged when
    // it lay outside): an int range truncates it first; a float range takes it as a float.
    static void Script(std::initializer_list<double> values);
    static void PushScripted(double value);
    static void ClearScript();
    static size_t ScriptedLeft();
};

}  // namespace engine
