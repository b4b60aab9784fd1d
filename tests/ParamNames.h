#pragma once
// Names for parameterised cases, so that a case's name is the same in every build and
// `ctest -R` / `--gtest_filter` can pick it.
#include <gtest/gtest.h>

#include <string>

namespace testnames {

// "case3": the case's position in its table.
struct Indexed {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return "case" + std::to_string(info.index);
    }
};

}  // namespace testnames
