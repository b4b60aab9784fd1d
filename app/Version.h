/*
 * Lets callers read the version without seeing the macro behind it.
 */
#pragma once
namespace host {
const char* Version();
}
