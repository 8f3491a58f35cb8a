#pragma once
// The link between a device and the textures and buffers it made: the
// device knows them all so that, when it goes first, each drops its
// backend side while the backend still exists, and keeps working on its
// own memory.
#include "platform/graphics/Enums.h"

class CDevice;

class CDeviceResource {
public:
    CDeviceResource(const CDeviceResource&) = delete;
    CDeviceResource& operator=(const CDeviceResource&) = delete;
    CDevice* Owner() const { return owner_; }
    D3DPOOL Pool() const { return pool_; }
    // Called by the device as it is destroyed.
    void Detach()
    {
        DropNative();
        owner_ = nullptr;
    }

protected:
    CDeviceResource(CDevice* owner, D3DPOOL pool);
    virtual ~CDeviceResource();
    virtual void DropNative() = 0;

private:
    CDevice* owner_;
    D3DPOOL pool_;
};
