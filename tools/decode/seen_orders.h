#pragma once
// The orders a run has printed, to know one seen again (a resent mail, a
// reply quoting it). A block is the same order when its letters are the
// same: the key is the time stamp's low byte and the encoder is
// deterministic, so the same time stamp and record give the same letters.
// Each distinct order costs one slot of the table: its 128-bit hash and
// where it was first printed, 32 bytes; the table grows by half when it is
// three quarters full.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// MurmurHash3, x64 128-bit variant (Austin Appleby, public domain), seed 0.
std::array<std::uint64_t, 2> Hash128(std::string_view bytes);

// Where a record was printed: the input's number (see CSeenOrders::AddInput),
// the message (0 for an input that is one message) and the marker's line.
struct OrderLocation {
    std::uint32_t input = 0;
    std::uint32_t message = 0;
    std::uint64_t line = 0;
};

class CSeenOrders {
public:
    // An input's number, for the locations of its records.
    std::uint32_t AddInput(std::string name);
    const std::string& InputName(std::uint32_t input) const { return m_inputs[input]; }

    // Where the order with these letters was first seen; nothing when it is
    // new, and then `here` is kept as its first place.
    std::optional<OrderLocation> FirstSeen(std::string_view letters, const OrderLocation& here);

    std::size_t Count() const { return m_count; }
    // The bytes the table holds, for the README's figure.
    std::size_t TableBytes() const { return m_slots.size() * sizeof(Slot); }

private:
    struct Slot {
        std::array<std::uint64_t, 2> hash{}; // {0, 0}: an empty slot
        OrderLocation first;
    };
    static_assert(sizeof(Slot) == 32);

    void Grow();
    Slot& Find(const std::array<std::uint64_t, 2>& hash);

    std::vector<std::string> m_inputs;
    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};
