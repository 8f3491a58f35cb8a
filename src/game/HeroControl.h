#pragma once
// Steering the hero from the keyboard or the board's script, and the
// camera that follows him.

void UpdateHeroControl();

// Eye and target that follow a hero standing at (x, z), eased by the frame time.
struct CameraPlacement {
    float eyeX, eyeY, eyeZ;
    float targetX, targetY, targetZ;
};
CameraPlacement FollowCamera(const CameraPlacement& current, float heroX, float heroZ, long long frameTime);
// The camera when a level starts or restarts with the hero at (x, z).
CameraPlacement StartCamera(float heroX, float heroZ);
void PlaceCameraAtStart(float heroX, float heroZ);
