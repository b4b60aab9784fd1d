#include "game/core/WeixinSuduTiaojie.h"
