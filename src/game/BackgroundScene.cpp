// The background scene file: a count, then per object its name, position,
// rotation and scale.
#include "game/BoardLoader.h"
#include "platform/Files.h"
#include "render/BackgroundObjects.h"
#include "scene/ByteReader.h"
#include "scene/Object.h"

#include <cstdint>
#include <string>

void LoadBackgroundScene(const char* path)
{
    // Cleared first, so a file that cannot be read leaves no background at all.
    ClearBackgroundObjects();
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return;
    ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::int32_t count = 0;
    in.ReadI32(count);
    // A count of zero or below runs no iterations.
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name;
        float v[7];
        if (!ReadShortName(in, name))
            break;
        // The seven reads are not checked one by one; the Failed check after them covers all of
        // them.
        for (float& value : v)
            in.ReadFloat(value);
        if (in.Failed())
            break;
        std::unique_ptr<CGObject> object = CreateObject(name);
        // An unknown name is skipped after its record has been consumed, so the next record stays
        // aligned.
        if (!object)
            continue;
        object->SetPosition(v[0], v[1], v[2]);
        object->SetPitch(v[3]);
        object->SetYaw(v[4]);
        object->SetRoll(v[5]);
        object->SetScale(v[6]);
        object->Activate();
        AddBackgroundObject(std::move(object));
    }
}
