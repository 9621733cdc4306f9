// Little-endian fields of the game's binary files, read with every length checked against what the
// file holds, and written in the same order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class ByteReader {
public:
    explicit ByteReader(const std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}

    // At least `count` more bytes are left. Every read below needs its bytes to be left.
    bool Has(size_t count) const { return m_Bytes.size() - m_Pos >= count; }
    size_t Left() const { return m_Bytes.size() - m_Pos; }

    uint8_t U8() { return m_Bytes[m_Pos++]; }
    uint16_t U16() {
        uint16_t low = U8();
        return static_cast<uint16_t>(low | U8() << 8);
    }
    uint32_t U32() {
        uint32_t low = U16();
        return low | static_cast<uint32_t>(U16()) << 16;
    }

private:
    const std::vector<uint8_t>& m_Bytes;
    size_t m_Pos = 0;
};

class ByteWriter {
public:
    void U8(uint8_t value) { m_Bytes.push_back(value); }
    void U16(uint16_t value) {
        U8(static_cast<uint8_t>(value));
        U8(static_cast<uint8_t>(value >> 8));
    }
    void U32(uint32_t value) {
        U16(static_cast<uint16_t>(value));
        U16(static_cast<uint16_t>(value >> 16));
    }

    // The bytes written; the writer is empty afterwards.
    std::vector<uint8_t> Take() { return std::move(m_Bytes); }

private:
    std::vector<uint8_t> m_Bytes;
};
