/*
 * Reads and writes the binary form of a pack, with both functions going through the header and the
 * record fields in the same order, so a change to one needs its mirror in the other. What an
 * incomplete file still holds is kept.
 */
#include "data/LevelPack.h"

#include <algorithm>

#include "data/ByteStream.h"

bool ParseLevelPack(const std::vector<uint8_t>& bytes, LevelPack& pack) {
    pack.clear();
    ByteReader in(bytes);
    if (!in.Has(kLevelPackHeaderBytes)) return false;
    uint32_t magic = in.U32();
    in.U32();
    uint32_t count = in.U32();
    if (magic != kLevelPackMagic || count == 0) return false;

    // The count comes from the file: only the records it really holds are made room for.
    size_t whole = std::min<size_t>(count, in.Left() / kLevelRecordBytes);
    pack.resize(whole);
    for (LevelRecord& record : pack) {
        // The reads in this loop need no length check, because `whole` was worked out from the
        // bytes left.
        record.world = in.U16();
        for (uint16_t& word : record.reserved) word = in.U16();
        for (uint16_t& word : record.level) word = in.U16();
        for (uint16_t& word : record.objects) word = in.U16();
    }
    // A file that counts 5 levels but ends inside the third leaves 2 in the pack and answers
    // false.
    return whole == count;
}

std::vector<uint8_t> EncodeLevelPack(const LevelPack& pack) {
    ByteWriter out;
    out.U32(kLevelPackMagic);
    out.U32(0);
    out.U32(static_cast<uint32_t>(pack.size()));
    for (const LevelRecord& record : pack) {
        out.U16(record.world);
        for (uint16_t word : record.reserved) out.U16(word);
        for (uint16_t word : record.level) out.U16(word);
        for (uint16_t word : record.objects) out.U16(word);
    }
    return out.Take();
}
