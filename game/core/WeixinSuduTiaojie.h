#pragma once
#include "engine/Engine.h"

// Placed on chat objects by the scenes; has no behaviour.
class WeixinSuduTiaojie : public engine::Cloneable<WeixinSuduTiaojie> {};
