#pragma once
// The animation slots the gameplay plays on each model, by object
// definition, for the key-frame strips of the previews.
#include <string>
#include <vector>

struct PreviewClip {
    std::string name; // for the file name: letters, digits and '_'
    int first = 0, last = 0;
};

// Empty for models that the gameplay does not animate.
std::vector<PreviewClip> PreviewClipsOf(const std::string& definition);
