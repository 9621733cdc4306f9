/*
 * Handles resolve through one shared table: adopting a texture puts it in a free slot and hands
 * out that slot's number with its current generation, and a lookup succeeds only while the two
 * generations match. Releasing advances the slot's generation, so copies of the handle go stale
 * together. Freed slots are reused, the latest one first.
 */
#include "engine/TextureHandle.h"

#include <vector>

#include "engine/GraphicsDevice.h"

namespace {

struct Slot {
    std::unique_ptr<platform::DeviceTexture> texture;
    uint32_t generation = 1;
};

struct TextureTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

// Made on first use and kept for the whole process (see the header).
TextureTable& Table() {
    static TextureTable* table = new TextureTable;
    return *table;
}

}  // namespace

TextureHandle TextureHandle::Adopt(std::unique_ptr<platform::DeviceTexture> texture) {
    TextureHandle handle;
    if (!texture) return handle;
    TextureTable& table = Table();
    // A new slot's index also passes through the free list, so fresh and reused slots are handed
    // out the same way.
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    handle.slot_ = table.freeSlots.back();
    table.freeSlots.pop_back();
    Slot& slot = table.slots[handle.slot_];
    slot.texture = std::move(texture);
    handle.generation_ = slot.generation;
    return handle;
}

platform::DeviceTexture* TextureHandle::Get() const {
    if (generation_ == 0) return nullptr;
    const TextureTable& table = Table();
    if (slot_ >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[slot_];
    return slot.generation == generation_ ? slot.texture.get() : nullptr;
}

void TextureHandle::Release() {
    if (Get() != nullptr) {
        TextureTable& table = Table();
        Slot& slot = table.slots[slot_];
        // A wrapped counter skips 0, the mark of an empty handle: 0xFFFFFFFF is followed by 1.
        if (++slot.generation == 0) slot.generation = 1;
        // Without a device the texture is kept where it is (see the header), its slot with it.
        if (pd3dDevice) {
            slot.texture.reset();
            table.freeSlots.push_back(slot_);
        }
    }
    *this = TextureHandle{};
}
