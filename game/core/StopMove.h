#pragma once
#include "engine/Engine.h"
#include "engine/Physics2D.h"

// A stop marker at the end of a place's walkable strip: a walk ends when the player enters it.
class StopMove : public engine::Component, public engine::TriggerReceiver {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
