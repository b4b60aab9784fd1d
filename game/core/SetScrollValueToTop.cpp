/*
 * Passes 1, the top, to the shared delayed scroll.
 */
#include "game/core/SetScrollValueToTop.h"

#include "game/core/SetScrollValueToDown.h"

void SetScrollValueToTop::OnEnable() {
    ScrollListLater(this, 1);
}
