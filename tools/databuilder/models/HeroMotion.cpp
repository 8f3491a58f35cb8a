// The hero's animations, one clip per slot the game plays. Each is a few
// held poses the body eases between; root moves are in the model's space
// (forward is -z), on top of where the game places him.
#include "tools/databuilder/models/HeroModel.h"

#include "tools/databuilder/models/CharacterClips.h"
#include "tools/databuilder/models/Person.h"

namespace {

const char* const root = heroRootName;

const CharacterClip& Slot(int slot)
{
    for (const CharacterClip& clip : HeroClips())
        if (clip.slot == slot)
            return clip;
    return HeroClips().front();
}

void AddClip(Timeline& timeline, int slot, const std::vector<ClipKey>& keys)
{
    timeline.Clip(Slot(slot).first, Slot(slot).last, keys);
}

Pose Stand() { return {{root, {}}}; }

// Up in the air with knees tucked and arms flung up and forward.
Pose Airborne(float height, float armAngle)
{
    return Pose{{root, Moved(0, height, 0)}} + ArmsOut(armAngle, 40) +
           Pose{{joint::legLeft, Turned(45)},
                {joint::legRight, Turned(30)},
                {joint::shinLeft, Turned(-70)},
                {joint::shinRight, Turned(-55)}};
}

// A jump: crouch for the first 40% (the game keeps him on his floe), leap
// along the arc, land with soft knees.
std::vector<ClipKey> Jump(float height, float crouch)
{
    return {{0, Stand()},
            {0.25f, Squat(crouch, 15) + ArmsOut(20, -45)},
            {0.4f, Pose{{root, Moved(0, height * 0.2f, 0)}} + ArmsOut(60, 60)},
            {0.68f, Airborne(height, 70)},
            {0.88f, Pose{{root, Moved(0, height * 0.3f, 0)}} + ArmsOut(45, 20)},
            {1, Squat(1.2f, 5) + ArmsOut(25, 10)}};
}

// A bump: the same take-off, a hop forward into the heavy enemy, a recoil
// and the landing back where he started.
std::vector<ClipKey> Bump(float height)
{
    return {{0, Stand()},
            {0.25f, Squat(2.5f, 15) + ArmsOut(20, -40)},
            {0.45f, Pose{{root, Moved(0, height, -9)}} + ArmsOut(30, 90)},
            {0.6f, Pose{{root, Moved(0, height * 0.8f, -6, 25)}} + ArmsOut(80, 0) + Pose{{joint::head, Turned(20)}}},
            {0.85f, Pose{{root, Moved(0, height * 0.3f, -1, 10)}} + ArmsOut(50, 0)},
            {1, Squat(1.5f, 5) + ArmsOut(25, 10)}};
}

std::vector<ClipKey> Standing()
{
    // Breathing, a glance to each side: starts and ends at rest for the loop.
    return {{0, Stand()},
            {0.3f, Pose{{joint::torso, {{}, {}, {1.02f, 1.03f, 1.02f}}}, {joint::head, Turned(0, 20)}} + ArmsOut(6, 5)},
            {0.65f, Pose{{joint::head, Turned(-5, -20)}} + ArmsOut(3, -5)},
            {1, Stand()}};
}

std::vector<ClipKey> LevelComplete()
{
    const Pose hop = Pose{{root, Moved(0, 9, 0)}} + ArmsOut(165, 10) +
                     Pose{{joint::legLeft, Turned(20)}, {joint::shinLeft, Turned(-40)}};
    const Pose cheerLeft = ArmsOut(150, 0) + Pose{{joint::torso, Turned(0, 0, 8)}, {joint::head, Turned(-15, 0, 10)}};
    const Pose cheerRight = ArmsOut(175, 0) +
                            Pose{{joint::torso, Turned(0, 0, -8)}, {joint::head, Turned(-15, 0, -10)}};
    return {{0, Stand()},      {0.07f, Squat(2.5f) + ArmsOut(30)},
            {0.15f, hop},      {0.24f, Squat(2.0f) + ArmsOut(120)},
            {0.32f, hop},      {0.41f, Squat(1.5f) + ArmsOut(140)},
            {0.5f, cheerLeft}, {0.6f, cheerRight},
            {0.7f, cheerLeft}, {0.8f, cheerRight},
            {0.9f, hop},       {1, ArmsOut(160)}};
}

std::vector<ClipKey> Killed()
{
    // Struck: thrown back with arms flung wide, spun round, flat on his back.
    return {{0, Stand()},
            {0.1f,
             Pose{{root, Moved(0, 4, 3)}, {joint::torso, Turned(30)}, {joint::head, Turned(25)}} + ArmsOut(110, -20)},
            {0.4f, Pose{{root, Moved(0, 7, 6, 20, 360)}, {joint::torso, Turned(20)}} + ArmsOut(130, 0)},
            {0.65f, Pose{{root, Moved(0, 4, 10, 90, 360)}} + ArmsOut(100, 0) +
                        Pose{{joint::legLeft, Turned(40)}, {joint::legRight, Turned(30)}}},
            {0.78f, Pose{{root, Moved(0, 6, 11, 85, 360)}} + ArmsOut(80, 0) +
                        Pose{{joint::legLeft, Turned(60)}, {joint::legRight, Turned(50)}}},
            {1, Pose{{root, Moved(0, 4.5f, 12, 90, 360)}, {joint::head, Turned(10, 30)}} + ArmsOut(80, 0) +
                    Pose{{joint::legLeft, Turned(10, 0, 10)}, {joint::legRight, Turned(10, 0, -10)}}}};
}

std::vector<ClipKey> TimeOver()
{
    // Checks the time on his wrist, shakes his head, shrugs and sits down.
    const Pose look =
        Pose{{joint::armRight, Turned(80, 30, -10)}, {joint::handRight, Turned(60)}, {joint::head, Turned(-25, -15)}};
    const Pose sit = Pose{{joint::hips, Moved(0, -6.5f, 2)},    {joint::legLeft, Turned(80, 0, 8)},
                          {joint::legRight, Turned(80, 0, -8)}, {joint::shinLeft, Turned(-10)},
                          {joint::shinRight, Turned(-10)},      {joint::torso, Turned(-15)}} +
                     ArmsOut(15, 25);
    return {{0, Stand()},
            {0.1f, look},
            {0.22f, look + Pose{{joint::head, Turned(-25, 15)}}},
            {0.3f, look + Pose{{joint::head, Turned(-20, -25)}}},
            {0.38f, look + Pose{{joint::head, Turned(-20, 25)}}},
            {0.5f,
             ArmsOut(45, 30) +
                 Pose{{joint::head, Turned(5, 0, 20)}, {joint::handLeft, Turned(70)}, {joint::handRight, Turned(70)}}},
            {0.7f, sit + Pose{{joint::head, Turned(-25)}}},
            {0.85f, sit + Pose{{joint::head, Turned(-40, 10)}}},
            {1, sit + Pose{{joint::head, Turned(-45, 0, 8)}}}};
}

std::vector<ClipKey> Drowned()
{
    // Slips in, flails with both arms, goes under hand last.
    const auto flail = [](float depth, float left, float right) {
        return Pose{{root, Moved(0, -depth, 0)},           {joint::head, Turned(25)},
                    {joint::armLeft, Turned(10, 0, left)}, {joint::armRight, Turned(-10, 0, -right)},
                    {joint::legLeft, Turned(35)},          {joint::legRight, Turned(-20)}};
    };
    return {{0, Stand()},
            {0.1f, flail(4, 100, 140)},
            {0.2f, flail(10, 170, 110)},
            {0.3f, flail(12, 110, 170)},
            {0.4f, flail(13, 170, 110)},
            {0.5f, flail(15, 115, 170)},
            {0.6f, flail(17, 170, 120)},
            {0.72f, flail(22, 130, 175)},
            {0.85f, flail(28, 175, 175)},
            {1, flail(42, 178, 178)}};
}

} // namespace

Timeline HeroMotion()
{
    Timeline timeline;
    AddClip(timeline, 2, Jump(7, 3.5f));
    AddClip(timeline, 1, Jump(10, 3));
    AddClip(timeline, 3, Jump(8, 2.5f));
    AddClip(timeline, 9, Killed());
    AddClip(timeline, 11, Drowned());
    AddClip(timeline, 7, Standing());
    AddClip(timeline, 10, TimeOver());
    AddClip(timeline, 8, LevelComplete());
    AddClip(timeline, 5, Bump(5));
    AddClip(timeline, 4, Bump(6));
    AddClip(timeline, 6, Bump(5));
    return timeline;
}
