/*
 * Each walk calls the stored function of every entry in the order added; a group rebuilds its list
 * from ListParts on each call instead of keeping one.
 */
#include "ui/ScreenParts.h"

void CGScreenParts::Release() const
{
    for (const Entry& entry : parts)
        entry.release(entry.part);
}

bool CGScreenParts::Suspend() const
{
    bool all = true;
    // The call sits left of &&, so an earlier failure never skips a later part.
    for (const Entry& entry : parts)
        all = entry.suspend(entry.part) && all;
    return all;
}

bool CGScreenParts::Resume() const
{
    bool all = true;
    for (const Entry& entry : parts)
        all = entry.resume(entry.part) && all;
    return all;
}

CGScreenParts CGPartGroup::Parts()
{
    CGScreenParts parts;
    ListParts(parts);
    return parts;
}

void CGPartGroup::Release() { Parts().Release(); }

bool CGPartGroup::Suspend() { return Parts().Suspend(); }

bool CGPartGroup::Resume() { return Parts().Resume(); }
