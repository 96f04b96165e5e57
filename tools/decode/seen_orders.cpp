/*
 * Keeps each printed order's 128-bit hash in an open-addressed table with linear probing, where
 * the all-zero hash marks a free slot. FirstSeen hashes the letters and grows the table if needed.
 * It then either reports the stored first location or claims the free slot that Find returns. Grow
 * re-inserts every live slot into a larger table, and the three-quarter load limit keeps a slot
 * free, so Find's probe always ends.
 */
#include "decode/seen_orders.h"

#include <algorithm>
#include <utility>

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

std::uint64_t FinalMix(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return k;
}

// Little-endian, as the reference code reads its blocks on x86.
std::uint64_t Load64(const unsigned char* bytes) {
    // Byte 7 is shifted in first, so byte 0 ends up lowest, giving the little-endian value on any
    // host.
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

constexpr std::uint64_t kC1 = 0x87c37b91114253d5ULL;
constexpr std::uint64_t kC2 = 0x4cf5ad432745937fULL;

std::uint64_t MixK1(std::uint64_t k1) {
    k1 *= kC1;
    k1 = RotateLeft(k1, 31);
    return k1 * kC2;
}

std::uint64_t MixK2(std::uint64_t k2) {
    k2 *= kC2;
    k2 = RotateLeft(k2, 33);
    return k2 * kC1;
}

std::size_t SlotOf(const std::array<std::uint64_t, 2>& hash, std::size_t size) {
    return static_cast<std::size_t>(hash[0] % size);
}

constexpr std::size_t kFirstSize = 1024;

} // namespace

std::array<std::uint64_t, 2> Hash128(std::string_view text) {
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t length = text.size();
    const std::size_t blocks = length / 16;
    std::uint64_t h1 = 0;
    std::uint64_t h2 = 0;
    for (std::size_t i = 0; i < blocks; ++i) {
        h1 ^= MixK1(Load64(data + 16 * i));
        h1 = RotateLeft(h1, 27) + h2;
        h1 = h1 * 5 + 0x52dce729;
        h2 ^= MixK2(Load64(data + 16 * i + 8));
        h2 = RotateLeft(h2, 31) + h1;
        h2 = h2 * 5 + 0x38495ab5;
    }
    const unsigned char* tail = data + 16 * blocks;
    std::uint64_t k1 = 0;
    std::uint64_t k2 = 0;
    // These are the 0 to 15 bytes after the last whole block: those past the eighth fill k2 and
    // the first eight fill k1, each little-endian.
    const std::size_t rest = length & 15;
    for (std::size_t i = rest; i > 8; --i)
        k2 = (k2 << 8) | tail[i - 1];
    if (rest > 8)
        h2 ^= MixK2(k2);
    for (std::size_t i = std::min<std::size_t>(rest, 8); i > 0; --i)
        k1 = (k1 << 8) | tail[i - 1];
    if (rest > 0)
        h1 ^= MixK1(k1);
    h1 ^= length;
    h2 ^= length;
    h1 += h2;
    h2 += h1;
    h1 = FinalMix(h1);
    h2 = FinalMix(h2);
    h1 += h2;
    h2 += h1;
    return {h1, h2};
}

std::uint32_t CSeenOrders::AddInput(std::string name) {
    m_inputs.push_back(std::move(name));
    return static_cast<std::uint32_t>(m_inputs.size() - 1);
}

CSeenOrders::Slot& CSeenOrders::Find(const std::array<std::uint64_t, 2>& hash) {
    const std::size_t size = m_slots.size();
    // Starts at the first hash word modulo the size and steps forward, wrapping at the end, until
    // it reaches the same hash or a free slot.
    for (std::size_t at = SlotOf(hash, size);; at = at + 1 == size ? 0 : at + 1) {
        Slot& slot = m_slots[at];
        if (slot.hash == hash || slot.hash == std::array<std::uint64_t, 2>{})
            return slot;
    }
}

void CSeenOrders::Grow() {
    std::vector<Slot> old = std::exchange(
        m_slots, std::vector<Slot>(m_slots.empty() ? kFirstSize : m_slots.size() * 3 / 2));
    for (const Slot& slot : old)
        if (slot.hash != std::array<std::uint64_t, 2>{})
            Find(slot.hash) = slot;
}

std::optional<OrderLocation> CSeenOrders::FirstSeen(std::string_view letters,
                                                    const OrderLocation& here) {
    std::array<std::uint64_t, 2> hash = Hash128(letters);
    // {0, 0} marks an empty slot; a text that hashes to it is kept as {0, 1}.
    if (hash == std::array<std::uint64_t, 2>{})
        hash[1] = 1;
    // Grows before storing when one more entry would pass three quarters. An empty table goes to
    // 1024 slots, and with 1024 slots the 769th entry gives 3076 > 3072, so the table grows to
    // 1536.
    if ((m_count + 1) * 4 > m_slots.size() * 3)
        Grow();
    Slot& slot = Find(hash);
    if (slot.hash == hash)
        return slot.first;
    slot = Slot{hash, here};
    ++m_count;
    return std::nullopt;
}
