/*
 * Records quit requests and opened URLs in one static state for others to read, and forwards frame
 * rate and scene name to Time and Runtime.
 */
#include "engine/Application.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {
namespace {
struct AppState {
    bool quit = false;
    std::vector<std::string> urls;
};
AppState& app() {
    static AppState s;
    return s;
}
}  // namespace

void Application::Quit() { app().quit = true; }
bool Application::quitRequested() { return app().quit; }
void Application::OpenURL(const std::string& url) { app().urls.push_back(url); }
const std::vector<std::string>& Application::openedURLs() { return app().urls; }
int Application::targetFrameRate() { return Time::targetFrameRate(); }
void Application::setTargetFrameRate(int fps) { Time::setTargetFrameRate(fps); }
const std::string& Application::activeSceneName() { return Runtime::Get().activeSceneName(); }
// Clears the quit flag and the URL list; the frame rate belongs to Time and stays as set.
void Application::Reset() { app() = AppState{}; }

}  // namespace engine
