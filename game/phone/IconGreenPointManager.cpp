#include "game/phone/IconGreenPointManager.h"

void IconGreenPointManager::DestroyGreenPoint(const std::string& GreenPointTag) {
    for (engine::GameObject* dot : engine::GameObject::FindGameObjectsWithTag(GreenPointTag, true))
        dot->SetActive(false);
}
