#pragma once

#include <map>
#include <string>
#include <vector>

// Saved field names per saved component, in the order each component declares them
// (SavedFieldsTest.cpp holds the table).
const std::map<std::string, std::vector<std::string>>& ExpectedFields();
