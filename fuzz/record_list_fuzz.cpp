// The record list's stream reader in every kind and both byte orders, with
// and without an offset table; then the list's other operations on what was
// read, driven by the bytes the reader left in the stream, and a round trip
// through the writer.
//
// Input: byte 0 picks the kind (0-5, 6 for an unknown one) and the flags
// (bit 3: with offsets, bit 4: big-endian); bytes 1-2 are the record size
// (16-bit signed, little-endian); the rest is the stream.

#include "fuzz_support.h"
#include "store/record_list.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct ListShape {
    std::int16_t kind = Fixed;
    int withOffsets = 0;
    int bigEndian = 0;
    std::int32_t recordSize = 0;
};

ListShape ShapeFrom(const std::uint8_t* data) {
    ListShape shape;
    shape.kind = static_cast<std::int16_t>((data[0] & 7) % 7);
    shape.withOffsets = (data[0] >> 3) & 1;
    shape.bigEndian = (data[0] >> 4) & 1;
    shape.recordSize = static_cast<std::int16_t>(data[1] | (data[2] << 8));
    return shape;
}

// Every record, and the indices just outside, copy only bytes of the block.
void ReadEveryRecord(const CRecordList& list) {
    const std::int32_t blockSize = list.Records().GetSize();
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(blockSize) + 1);
    for (std::int32_t k = -1; k <= list.GetCount() + 1; ++k) {
        const std::int32_t copied = list.ReadRecord(k, buffer.data(), 0);
        FUZZ_CHECK(copied >= 0 && copied <= blockSize);
    }
    FUZZ_CHECK(list.GetSize() == list.GetCount() * 4);
}

std::uint8_t Next(CStream& stream) {
    std::uint8_t byte = 0;
    stream.Read(&byte, 1);
    return byte;
}

std::int32_t NextIndex(CStream& stream, const CRecordList& list) {
    // Mostly a valid index, sometimes one just outside.
    return static_cast<std::int32_t>(Next(stream) % (list.GetCount() + 3)) - 1;
}

void ChangeTheList(CRecordList& list, CStream& script) {
    for (int step = 0; step < 64 && script.Remaining() > 0; ++step) {
        const std::uint8_t operation = Next(script);
        std::uint8_t data[255];
        const std::uint8_t length = Next(script);
        const std::size_t got = script.Read(data, length);
        switch (operation % 6) {
        case 0:
            list.AddRecord(data, static_cast<std::int32_t>(got));
            break;
        case 1:
            list.DeleteRecord(NextIndex(script, list));
            break;
        case 2:
            list.ReplaceRecord(NextIndex(script, list), data, static_cast<std::int32_t>(got));
            break;
        case 3:
            list.MoveEntry(NextIndex(script, list), NextIndex(script, list));
            break;
        case 4:
            list.RemoveEntry(NextIndex(script, list));
            break;
        default:
            list.AddSorted(0, list.GetEntry(NextIndex(script, list)));
            break;
        }
        ReadEveryRecord(list);
    }
}

// What the writer gives, the reader takes back unchanged (little-endian,
// the writer's only order).
void RoundTrip(const CRecordList& list, const ListShape& shape) {
    CMemoryStream stream;
    const std::int64_t written = list.WriteToFile(stream, shape.withOffsets);
    FUZZ_CHECK(written == static_cast<std::int64_t>(stream.Bytes().size()));
    CRecordList copy(shape.kind, shape.recordSize);
    const int read = copy.ReadFromFile(stream, shape.withOffsets, 0);
    const CBlockBuffer& records = list.Records();
    FUZZ_CHECK(copy.Records().GetSize() == records.GetSize());
    FUZZ_CHECK(records.GetSize() == 0 ||
               std::memcmp(copy.Records().Data(), records.Data(), records.GetSize()) == 0);
    if (shape.withOffsets) {
        FUZZ_CHECK(read == 1);
        FUZZ_CHECK(copy.GetSize() == list.GetSize());
        FUZZ_CHECK(list.GetSize() == 0 ||
                   std::memcmp(copy.Data(), list.Data(), list.GetSize()) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const ListShape shape = ShapeFrom(data);
    const std::vector<std::uint8_t> bytes(data + 3, data + size);
    for (const bool knownLength : {true, false}) {
        CMemoryStream file(bytes);
        CUnknownLengthStream pipe(bytes);
        CMemoryStream& stream = knownLength ? file : pipe;
        CRecordList list(shape.kind, shape.recordSize);
        list.ReadFromFile(stream, shape.withOffsets, shape.bigEndian);
        FUZZ_CHECK(static_cast<std::size_t>(list.Records().GetCapacity()) <= size + 2048 * 16);
        ReadEveryRecord(list);
        if (!knownLength)
            continue;
        ChangeTheList(list, stream);
        RoundTrip(list, shape);
    }
    return 0;
}
