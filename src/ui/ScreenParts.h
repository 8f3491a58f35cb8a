#pragma once
// The pictures, widgets and textures a screen holds, named once: release,
// suspend and resume walk the same list, so none of them can miss a part.
#include <cstddef>
#include <vector>

class CGScreenParts {
public:
    // Anything with Release, Suspend and Resume: a picture, a widget, a
    // texture, a group of parts.
    template <class Part>
    CGScreenParts& Add(Part& part)
    {
        parts.push_back({&part, &ReleasePart<Part>, &SuspendPart<Part>, &ResumePart<Part>});
        return *this;
    }
    template <class Part, std::size_t N>
    CGScreenParts& Add(Part (&array)[N])
    {
        for (Part& part : array)
            Add(part);
        return *this;
    }

    void Release() const;
    // Every part is suspended; false when any of them failed.
    bool Suspend() const;
    // Every part is restored even after one fails, so one missing texture
    // does not leave the rest without theirs; false when any failed.
    bool Resume() const;

private:
    struct Entry {
        void* part;
        void (*release)(void*);
        bool (*suspend)(void*);
        bool (*resume)(void*);
    };

    template <class Part>
    static void ReleasePart(void* part)
    {
        static_cast<Part*>(part)->Release();
    }
    template <class Part>
    static bool SuspendPart(void* part)
    {
        return static_cast<Part*>(part)->Suspend();
    }
    template <class Part>
    static bool ResumePart(void* part)
    {
        return static_cast<Part*>(part)->Resume();
    }

    std::vector<Entry> parts;
};

// Something made of parts: it names them in ListParts, and releasing,
// suspending and resuming it does the same to each of them.
class CGPartGroup {
public:
    virtual ~CGPartGroup() = default;

    virtual void ListParts(CGScreenParts& parts) = 0;
    // Groups that keep state besides their parts reset it here as well.
    virtual void Release();
    bool Suspend();
    bool Resume();

protected:
    CGScreenParts Parts();
};
