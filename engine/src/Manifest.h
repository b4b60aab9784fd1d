#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine::detail {

// A name -> seconds table read from a JSON manifest {"entries": {"name": seconds, ...}} or a list of
// names {"entries": ["name", ...]} (length 0). Loaded from assets/<path> on first use.
class Manifest {
public:
    explicit Manifest(std::string assetPath) : path_(std::move(assetPath)) {}
    const float* Find(std::string_view name);
    bool Merge(std::string_view json, std::string_view source);
    void Reset() {
        entries_.clear();
        loaded_ = false;
    }

private:
    void EnsureLoaded();
    std::string path_;
    bool loaded_ = false;
    std::map<std::string, float, std::less<>> entries_;
};

}  // namespace engine::detail
