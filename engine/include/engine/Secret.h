#pragma once
#include <ostream>
#include <string>

namespace engine {

// A key or token from the settings. It has no conversion to text and prints as a mask, so it cannot
// end up in a log line, on screen or in a save by accident; Reveal() is for handing it to the one
// service that needs it.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}
    Secret(const Secret&) = default;
    Secret& operator=(const Secret&) = default;
    ~Secret();

    bool empty() const { return value_.empty(); }
    const std::string& Reveal() const { return value_; }
    bool operator==(const Secret& other) const { return value_ == other.value_; }

    static constexpr const char* kMask = "******";

private:
    std::string value_;
};

inline std::ostream& operator<<(std::ostream& out, const Secret&) { return out << Secret::kMask; }

}  // namespace engine
