#pragma once
// Names a parameterised case by how it prints (its PrintTo), so that the name
// reads and stays the same from build to build: letters and digits are kept,
// a minus before a digit becomes "minus", every other run of characters one
// underscore. Cases of one table must print differently.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

inline std::string CaseNameOf(const std::string& printed)
{
    std::string name;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const auto c = static_cast<unsigned char>(printed[i]);
        const bool minus = c == '-' && i + 1 < printed.size() &&
                           std::isdigit(static_cast<unsigned char>(printed[i + 1]));
        if (std::isalnum(c)) {
            name += static_cast<char>(c);
        } else if (minus) {
            if (!name.empty() && name.back() != '_')
                name += '_';
            name += "minus";
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "empty" : name;
}

struct CaseName {
    template <typename T>
    std::string operator()(const testing::TestParamInfo<T>& info) const
    {
        return CaseNameOf(testing::PrintToString(info.param));
    }
};
