/*
 * Makes the first instance persistent, destroys the object of later ones, and applies the target
 * rate in either case.
 */
#include "game/core/Framelimit.h"

void Framelimit::Awake() {
    Framelimit* registered = Instance.get();
    if (registered && registered != this) {
        engine::Destroy(gameObject());
    } else {
        Instance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    targetFps = 120;
    engine::Application::setTargetFrameRate(targetFps);
}
