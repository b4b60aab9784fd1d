/*
 * Hands out random numbers from one process-wide Mersenne Twister, with a queue of scripted values
 * that takes precedence over it. Both Range overloads first consume the front of the queue and
 * draw from the generator when it is empty, so scripted results leave the generator's sequence
 * where it was. Int and float calls share the queue, so values must be queued in the order the
 * calls will come.
 */
#include "engine/Random.h"

#include <cmath>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {
struct RandomState {
    // The fixed default seed makes every run that never calls Seed repeat the same sequence.
    std::mt19937_64 engine{20240801};
    std::deque<double> scripted;
};
RandomState& rs() {
    static RandomState s;
    return s;
}
}  // namespace

void Random::Seed(uint64_t seed) { rs().engine.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    auto& s = rs();
    if (!s.scripted.empty()) {
        // The cast drops the fraction, so 2.9 queued for Range(0, 3) gives 2.
        int v = static_cast<int>(s.scripted.front());
        s.scripted.pop_front();
        if (maxExclusive > minInclusive && (v < minInclusive || v >= maxExclusive)) {
            Log::Warning("随机脚本值超出范围: " + std::to_string(v));
            v = v < minInclusive ? minInclusive : maxExclusive - 1;
        }
        return v;
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<long long> d(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(d(s.engine));
}

float Random::Range(float minInclusive, float maxInclusive) {
    auto& s = rs();
    if (!s.scripted.empty()) {
        float v = static_cast<float>(s.scripted.front());
        s.scripted.pop_front();
        if (maxInclusive >= minInclusive && !(v >= minInclusive && v <= maxInclusive)) {
            Log::Warning("随机脚本值超出范围: " + std::to_string(v));
            v = v > maxInclusive ? maxInclusive : minInclusive;  // not a number goes to the low end
        }
        return v;
    }
    if (maxInclusive <= minInclusive) return minInclusive;
    // Closed interval: draw on a 2^24 grid including both ends.
    std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
    // A draw of 2^23 gives t = 0.5 and a draw of 2^24 gives exactly 1, which is how maxInclusive
    // itself can come out.
    const double t = static_cast<double>(d(s.engine)) / static_cast<double>(1u << 24);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Script(std::initializer_list<double> values) {
    for (double v : values) rs().scripted.push_back(v);
}
void Random::PushScripted(double value) { rs().scripted.push_back(value); }
void Random::ClearScript() { rs().scripted.clear(); }
size_t Random::ScriptedLeft() { return rs().scripted.size(); }

}  // namespace engine
