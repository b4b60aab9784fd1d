#pragma once
// A build whose settings carry the advertising service's values.
#include "engine/Settings.h"
#include "game/platform/ADManager.h"

inline constexpr const char* kAdAppKey = "0123456789abcdef0123456789abcdef";

inline void UseAdService() {
    engine::Settings::SetOverride(ADManager::kAppIdKey, "app-1");
    engine::Settings::SetOverride(ADManager::kAppKeyKey, kAdAppKey);
    engine::Settings::SetOverride(ADManager::kVideoIdKey, "video-1");
}
