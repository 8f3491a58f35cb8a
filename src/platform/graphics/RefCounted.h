#pragma once
// The shared reference count of the layer's objects: created holding one
// reference, freed when the last one is released.
#include "platform/graphics/Interfaces.h"

template <class Interface>
class RefCounted : public Interface {
public:
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

private:
    ULONG references_ = 1;
};
