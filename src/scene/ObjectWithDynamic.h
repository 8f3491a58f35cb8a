#pragma once
// CGObjectWithDynamic: a scene object that shows a particle effect where it
// stands instead of a mesh (fires, steam, sparkles of the scenery). Its
// definition's second texture column names the effect's definition; its
// class id (100..102) says from which detail level on the effect is shown.
#include "scene/Object.h"

class CGDynamicObject;

class CGObjectWithDynamic : public CGObject {
public:
    CGObjectWithDynamic() = default;
    ~CGObjectWithDynamic() override;

    // The fourth argument names the definition of the effect.
    bool Create(std::string_view objectName, std::string_view meshFile, std::string_view texture1,
                std::string_view effectDefinition, float modelScale) override;
    void Release() override;
    // Draws no mesh: hands the running effect, placed at the object, to this
    // frame's effect pass, when the detail level allows it.
    void DrawModel() override;
    // Places the effect at the object and starts it part way through.
    void Activate() override;

    // Replaces the effect with a new one made from this definition (none
    // when it cannot be made).
    void AttachDynamic(std::string_view definitionName);

    CGDynamicObject* dynamic = nullptr; // owned

private:
    void DestroyEffect();
};
