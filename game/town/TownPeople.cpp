/*
 * Builds a named object under its place with a box collider and a child speech bubble, then
 * returns it so the caller can add the person's own component.
 */
#include "game/town/TownPeople.h"

#include "engine/Animation.h"
#include "engine/Physics2D.h"

namespace npc {

engine::GameObject* PlacePerson(engine::GameObject* place, const std::string& name, float x, float width) {
    engine::GameObject* o = engine::GameObject::Create(name, place);
    o->tag = "NPC";
    o->transform().localPosition = {x, -1.5f, 0};
    o->AddComponent<engine::BoxCollider2D>()->size = {width, 2.4f};
    engine::GameObject* bubble = engine::GameObject::Create("TakingBubble", o);
    bubble->transform().localPosition = {0, 1.6f, 0};
    auto* anim = bubble->AddComponent<engine::Animation>();
    anim->clip = "TakingBubble";
    // The bubble stays still until something plays its clip.
    anim->playAutomatically = false;
    return o;
}

}  // namespace npc
