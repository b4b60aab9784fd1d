#pragma once
#include <string>
#include <vector>

namespace engine {

// Requests the game makes of the application; the host acts on them, the engine only records.
class Application {
public:
    static void Quit();
    static bool quitRequested();
    // Recorded for the host to open in the system browser; never opened by the engine.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static const std::string& activeSceneName();
    static void Reset();
};

}  // namespace engine
