// The parts list behind every screen's release, suspend and resume: each
// part is reached, and a failure anywhere in the list is reported.
#include "ui/ScreenParts.h"

#include <gtest/gtest.h>

namespace {

struct FakePart {
    bool suspendWorks = true;
    bool resumeWorks = true;
    int released = 0;
    int suspended = 0;
    int resumed = 0;

    void Release() { ++released; }
    bool Suspend()
    {
        ++suspended;
        return suspendWorks;
    }
    bool Resume()
    {
        ++resumed;
        return resumeWorks;
    }
};

class FakeGroup final : public CGPartGroup {
public:
    void ListParts(CGScreenParts& parts) override { parts.Add(first).Add(rest); }

    FakePart first;
    FakePart rest[3];
};

int Total(const FakeGroup& group, int FakePart::*count)
{
    int total = group.first.*count;
    for (const FakePart& part : group.rest)
        total += part.*count;
    return total;
}

} // namespace

TEST(ScreenParts, ReleaseReachesEveryPartOnce)
{
    FakeGroup group;
    group.Release();
    EXPECT_EQ(Total(group, &FakePart::released), 4);
    EXPECT_EQ(group.rest[2].released, 1);
}

TEST(ScreenParts, AFailedSuspendBeforeTheLastPartCounts)
{
    FakeGroup group;
    EXPECT_TRUE(group.Suspend());
    group.first.suspendWorks = false;
    EXPECT_FALSE(group.Suspend());
    // The parts after the failing one are still suspended.
    EXPECT_EQ(Total(group, &FakePart::suspended), 8);
}

TEST(ScreenParts, ResumeRestoresEveryPartEvenAfterAFailure)
{
    FakeGroup group;
    EXPECT_TRUE(group.Resume());
    group.rest[0].resumeWorks = false;
    EXPECT_FALSE(group.Resume());
    EXPECT_EQ(group.rest[2].resumed, 2);
    EXPECT_EQ(Total(group, &FakePart::resumed), 8);
}
