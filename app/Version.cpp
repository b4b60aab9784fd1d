/*
 * Hands out the COUNTY_TOWN_VERSION macro, which must expand to a string.
 */
#include "app/Version.h"
namespace host {
const char* Version() { return COUNTY_TOWN_VERSION; }
}  // namespace host
