// Device textures by handle. The texture records of the game are plain values, copied into every
// draw and kept by many owners, and only an owner's release call frees a texture on the device. A
// handle names a slot of the process-wide texture table and the generation of that slot, so a copy
// kept after the release, or released a second time, names nothing: it draws nothing and frees
// nothing, even when the slot has been given to a newer texture since.
//
// The table is never torn down: textures that nobody released stay until the process ends, and no
// device call runs in a static destructor. Without a device (before it is made, or once
// GraphicsDevice::Cleanup has let it go) a release only forgets the handle: the texture stays in
// the table, named by no handle, and nothing calls into a device that is gone.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Graphics.h"

class TextureHandle {
public:
    TextureHandle() = default;

    // Takes the texture over; a null texture gives an empty handle.
    static TextureHandle Adopt(std::unique_ptr<platform::DeviceTexture> texture);

    // The texture, or null when the handle is empty or its texture was released.
    platform::DeviceTexture* Get() const;

    // Frees the texture when the handle still names it and a device exists, and empties this
    // handle.
    void Release();

    bool operator==(const TextureHandle&) const = default;

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0: empty
};
