/*
 * Checks every placement, then writes the list as a little-endian int32 count. After the count,
 * each object gets an int32 name length, the name bytes and seven floats: position, rotation and
 * scale.
 */
#include "tools/databuilder/scenery/SceneFile.h"

#include "platform/LittleEndian.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t kLongestName = 255;

// Returns an empty string when the object can be written; otherwise a message naming its index.
std::string Problem(const ScenePlacement& object, std::size_t index)
{
    if (object.name.empty() || object.name.size() > kLongestName)
        return "scene object " + std::to_string(index) + " has a name of " + std::to_string(object.name.size()) +
               " bytes (1..255 fit)";
    for (float value : {object.x, object.y, object.z, object.pitch, object.yaw, object.roll, object.scale})
        if (!std::isfinite(value))
            return "scene object " + std::to_string(index) + " (" + object.name + ") has a number that is not finite";
    return {};
}

} // namespace

bool EncodeSceneFile(const std::vector<ScenePlacement>& scene, std::string& bytes, std::string& error)
{
    // The count is stored as an int32.
    if (scene.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        error = "too many scene objects";
        return false;
    }
    // Every object is checked before bytes is cleared, so a rejected scene leaves bytes as it was.
    for (std::size_t i = 0; i < scene.size(); ++i) {
        error = Problem(scene[i], i);
        if (!error.empty())
            return false;
    }
    bytes.clear();
    AppendLittleEndian(bytes, static_cast<std::int32_t>(scene.size()));
    for (const ScenePlacement& object : scene) {
        // For example, the name "Igloo" takes 4 + 5 + 7 × 4 = 37 bytes.
        AppendLittleEndian(bytes, static_cast<std::int32_t>(object.name.size()));
        bytes += object.name;
        for (float value : {object.x, object.y, object.z, object.pitch, object.yaw, object.roll, object.scale})
            AppendLittleEndian(bytes, value);
    }
    return true;
}
