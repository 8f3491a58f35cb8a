#include "tools/databuilder/preview/PreviewClips.h"

std::vector<PreviewClip> PreviewClipsOf(const std::string&) { return {}; }
