/*
 * Tests CBlockBuffer, a byte buffer whose capacity grows and shrinks in whole 2048-byte blocks.
 * Range edits (move, delete, replace, write, read) either apply fully or leave the buffer
 * unchanged when the range falls outside the size. The buffer also reads and writes a block that
 * starts with a four-byte length word. Content and Fill reset and dump a buffer between steps, and
 * most range cases start from the ten bytes "0123456789" so each expected string can be traced by
 * hand. Each stream case runs twice: through a memory stream that knows its length and through a
 * pipe-like stream that does not.
 */
#include "app/byte_order.h"
#include "store/block_buffer.h"
#include "support/case_names.h"
#include "support/failing_stream.h"
#include "support/file_io.h"
#include "support/pipe_like_stream.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A buffer holding the text, for the range operations.
std::string Content(const CBlockBuffer& buffer) {
    // Sizes the string from GetSize and reads from offset 0, so embedded zero bytes come back too
    // and can be compared.
    std::string text(static_cast<std::size_t>(buffer.GetSize()), '\0');
    buffer.ReadBytes(0, text.data(), buffer.GetSize());
    return text;
}

void Fill(CBlockBuffer& buffer, const std::string& text) {
    // Resetting to size 0 first makes Append start at an empty buffer, whatever an earlier step
    // left in it.
    buffer.SetSize(0);
    ASSERT_EQ(buffer.Append(text.data(), static_cast<std::int32_t>(text.size())), 1);
}

// --- the block rule -------------------------------------------------------

struct SizeStep {
    // Argument passed to SetSize; it may be negative.
    std::int32_t size;
    // Capacity expected after that SetSize call.
    std::int32_t capacity;
};

struct BlockRuleCase {
    const char* name;
    // Constructor argument: the number of blocks kept while the size is zero; values below one act
    // as one.
    std::int16_t blocks;
    std::vector<SizeStep> steps;
};

class BlockRule : public testing::TestWithParam<BlockRuleCase> {};

// A fresh buffer has no memory at all, whatever its block count. Each step checks that Data is
// null exactly when the capacity is zero.
TEST_P(BlockRule, GivesTheCapacitiesOfTheExamples) {
    CBlockBuffer buffer(GetParam().blocks);
    EXPECT_EQ(buffer.GetSize(), 0);
    EXPECT_EQ(buffer.GetCapacity(), 0);
    EXPECT_EQ(buffer.Data(), nullptr);
    for (const SizeStep& step : GetParam().steps) {
        ASSERT_EQ(buffer.SetSize(step.size), 1);
        // A negative size reads back as 0.
        EXPECT_EQ(buffer.GetSize(), std::max(step.size, 0)) << "after SetSize(" << step.size << ")";
        EXPECT_EQ(buffer.GetCapacity(), step.capacity) << "after SetSize(" << step.size << ")";
        EXPECT_EQ(buffer.Data() == nullptr, step.capacity == 0);
    }
}

// The capacity is (ceil(size / 2048) + blocks - 1) * 2048. With three blocks, size 0 gives 2 *
// 2048 = 4096, size 1 gives 3 * 2048 = 6144 and size 2049 gives 4 * 2048 = 8192. With one block,
// size 0 frees everything, and 5000 then 100 shrinks 6144 to 2048.
INSTANTIATE_TEST_SUITE_P(
    Store, BlockRule,
    testing::Values(BlockRuleCase{"OneBlockGrowsAndReleases",
                                  1,
                                  {{1, 2048}, {2048, 2048}, {2049, 4096}, {0, 0}}},
                    BlockRuleCase{"ThreeBlocksKeepTwoSpare",
                                  3,
                                  {{0, 4096}, {1, 6144}, {2049, 8192}, {0, 4096}}},
                    BlockRuleCase{"ShrinkingReturnsMemory", 1, {{5000, 6144}, {100, 2048}}},
                    BlockRuleCase{"NegativeSizeIsZero", 1, {{10, 2048}, {-5, 0}}},
                    BlockRuleCase{"BlockCountBelowOneIsOne", 0, {{1, 2048}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Shrinking to 2 keeps the 2048-byte block, so growing back to 6 shows the old "cdef" again rather
// than fresh bytes.
TEST(StoreBlockBuffer, GrowingWithinTheCapacityShowsTheOldBytesAgain) {
    CBlockBuffer buffer;
    Fill(buffer, "abcdef");
    buffer.SetSize(2);
    buffer.SetSize(6);
    EXPECT_EQ(Content(buffer), "abcdef");
}

// Moving to a second block carries over only the 3 bytes in use; the fourth byte reads zero, not
// the old 'x'.
TEST(StoreBlockBuffer, GrowingIntoANewBlockKeepsOnlyTheBytesInUse) {
    CBlockBuffer buffer;
    Fill(buffer, std::string(2048, 'x'));
    buffer.SetSize(3);
    buffer.SetSize(4096);
    EXPECT_EQ(buffer.GetCapacity(), 4096);
    EXPECT_EQ(Content(buffer).substr(0, 4), std::string("xxx") + '\0');
}

// --- range operations -----------------------------------------------------

struct RangeCase {
    const char* name;
    std::int32_t position;
    std::int32_t count;
    std::int32_t third; // destination (move) or new count (replace)
    // The buffer's text after the operation.
    const char* expected;
};

class MoveBytes : public testing::TestWithParam<RangeCase> {};

// Arguments are (source, destination, count). Overlapping ranges copy as memmove does, and the
// source bytes stay where the copy does not reach.
TEST_P(MoveBytes, MovesInsideTheBufferOnly) {
    CBlockBuffer buffer;
    Fill(buffer, "0123456789");
    const RangeCase& c = GetParam();
    buffer.MoveBytes(c.position, c.third, c.count);
    EXPECT_EQ(Content(buffer), c.expected);
}

// OverlapUpward copies "01234" to offset 2, giving "01" + "01234" + "789". Counts are cut to what
// fits: from 7 only "789" exists, and at 7 only three bytes fit, so "012" lands there. A negative
// argument or a source past the end leaves the text unchanged.
INSTANTIATE_TEST_SUITE_P(
    Store, MoveBytes,
    testing::Values(RangeCase{"OverlapUpward", 0, 5, 2, "0101234789"},
                    RangeCase{"OverlapDownward", 2, 5, 0, "2345656789"},
                    RangeCase{"CountCutForTheSource", 7, 5, 0, "7893456789"},
                    RangeCase{"CountCutForTheDestination", 0, 5, 7, "0123456012"},
                    RangeCase{"SourceBeyondTheEnd", 12, 3, 0, "0123456789"},
                    RangeCase{"SameSourceAndDestination", 3, 4, 3, "0123456789"},
                    RangeCase{"NegativeSource", -1, 4, 3, "0123456789"},
                    RangeCase{"NegativeDestination", 2, 4, -3, "0123456789"},
                    RangeCase{"NegativeCount", 2, -4, 0, "0123456789"}),
    [](const auto& info) { return std::string(info.param.name); });

class DeleteBytes : public testing::TestWithParam<RangeCase> {};

// Unlike MoveBytes, the count is not cut: a range ending past the size deletes nothing.
TEST_P(DeleteBytes, ClosesTheGapOrChangesNothing) {
    CBlockBuffer buffer;
    Fill(buffer, "0123456789");
    buffer.DeleteBytes(GetParam().position, GetParam().count);
    EXPECT_EQ(Content(buffer), GetParam().expected);
}

// TruncateAtPosition ends exactly at the size (6 + 4 = 10), so it deletes. RangeEndsBeyondTheSize
// ends at 11 and is refused.
INSTANTIATE_TEST_SUITE_P(Store, DeleteBytes,
                         testing::Values(RangeCase{"Middle", 2, 3, 0, "0156789"},
                                         RangeCase{"TruncateAtPosition", 6, 4, 0, "012345"},
                                         RangeCase{"Everything", 0, 10, 0, ""},
                                         RangeCase{"RangeEndsBeyondTheSize", 8, 3, 0, "0123456789"},
                                         RangeCase{"NegativeCount", 2, -1, 0, "0123456789"},
                                         RangeCase{"NegativePosition", -2, 3, 0, "0123456789"},
                                         RangeCase{"Nothing", 4, 0, 0, "0123456789"}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReplaceBytes : public testing::TestWithParam<RangeCase> {};

TEST_P(ReplaceBytes, KeepsTheBytesBeforeAndAfterInOrder) {
    CBlockBuffer buffer;
    Fill(buffer, "0123456789");
    const RangeCase& c = GetParam();
    // The new bytes are the first third letters of the alphabet string, so the count passed
    // matches the data.
    const std::string replacement = std::string("ABCDEFGHIJKL").substr(0, c.third);
    buffer.ReplaceBytes(c.position, c.count, replacement.data(), c.third);
    EXPECT_EQ(Content(buffer), c.expected);
}

// Arguments are (position, old count, data, new count). LongerInTheMiddle removes "23" and inserts
// "ABCD", giving "01ABCD456789". Inserting at position 10 with old count 0 is allowed. An old
// range ending at 13, or a negative position, changes nothing.
INSTANTIATE_TEST_SUITE_P(Store, ReplaceBytes,
                         testing::Values(RangeCase{"LongerInTheMiddle", 2, 2, 4, "01ABCD456789"},
                                         RangeCase{"ShorterInTheMiddle", 2, 4, 1, "01A6789"},
                                         RangeCase{"EquallyLongInTheMiddle", 2, 2, 2, "01AB456789"},
                                         RangeCase{"LongerAtTheEnd", 8, 2, 4, "01234567ABCD"},
                                         RangeCase{"ShorterAtTheEnd", 7, 3, 1, "0123456A"},
                                         RangeCase{"InsertAtTheEnd", 10, 0, 3, "0123456789ABC"},
                                         RangeCase{"GrowsAcrossABlock", 0, 0, 12,
                                                   "ABCDEFGHIJKL0123456789"},
                                         RangeCase{"OldRangeBeyondTheSize", 8, 5, 2, "0123456789"},
                                         RangeCase{"NegativePosition", -1, 2, 2, "0123456789"}),
                         [](const auto& info) { return std::string(info.param.name); });

// WriteBytes only overwrites and never extends the size. 8 + 3 = 11 passes the size of 10 and
// writes nothing, while 7 + 3 = 10 fits exactly.
TEST(StoreBlockBuffer, WriteBytesReachingPastTheSizeWritesNothing) {
    CBlockBuffer buffer;
    Fill(buffer, "0123456789");
    buffer.WriteBytes(8, "abc", 3);
    EXPECT_EQ(Content(buffer), "0123456789");
    buffer.WriteBytes(7, "abc", 3);
    EXPECT_EQ(Content(buffer), "0123456abc");
}

// ReadBytes returns the number of bytes copied, cut at the size: 8 bytes asked for at offset 7
// yield 3. Offsets outside 0..size-1 and a zero count yield 0, and GetByte returns 0 for them.
TEST(StoreBlockBuffer, ReadBytesStopsAtTheSize) {
    CBlockBuffer buffer;
    Fill(buffer, "0123456789");
    char out[8] = {};
    EXPECT_EQ(buffer.ReadBytes(7, out, 8), 3);
    EXPECT_EQ(std::string(out, 3), "789");
    EXPECT_EQ(buffer.ReadBytes(10, out, 1), 0);
    EXPECT_EQ(buffer.ReadBytes(-1, out, 1), 0);
    EXPECT_EQ(buffer.ReadBytes(0, out, 0), 0);
    EXPECT_EQ(buffer.GetByte(9), '9');
    EXPECT_EQ(buffer.GetByte(10), 0);
    EXPECT_EQ(buffer.GetByte(-1), 0);
}

// Three 1500-byte appends make 4500 bytes, which need ceil(4500 / 2048) = 3 blocks, so 6144. A
// negative count returns 0 and leaves the size as it was.
TEST(StoreBlockBuffer, AppendAddsAtTheEndAcrossBlocks) {
    CBlockBuffer buffer;
    const std::string chunk(1500, 'q');
    for (int round = 0; round < 3; ++round)
        ASSERT_EQ(buffer.Append(chunk.data(), 1500), 1);
    EXPECT_EQ(buffer.GetSize(), 4500);
    EXPECT_EQ(buffer.GetCapacity(), 6144);
    EXPECT_EQ(Content(buffer), std::string(4500, 'q'));
    EXPECT_EQ(buffer.Append("x", -1), 0);
    EXPECT_EQ(buffer.GetSize(), 4500);
}

// --- the stream block -----------------------------------------------------

struct StreamBlockCase {
    const char* name;
    // Bytes the stream yields: the length word, then the block.
    Bytes stream;
    // Nonzero reads the length word as big-endian.
    int bigEndian;
    // ReadFromStream's expected result: 1 when the whole announced block arrived, otherwise 0.
    int result;
    // Buffer contents expected afterwards, even when the read fails.
    Bytes content;
};

class StreamBlock : public testing::TestWithParam<StreamBlockCase> {};

TEST_P(StreamBlock, ReadsTheLengthWordInTheGivenOrder) {
    const StreamBlockCase& c = GetParam();
    for (const bool knownLength : {true, false}) {
        CBlockBuffer buffer;
        Fill(buffer, "old content");
        PipeLikeStream pipe(c.stream);
        CMemoryStream memory(c.stream);
        CStream& stream = knownLength ? static_cast<CStream&>(memory) : pipe;
        // The buffer was filled with "old content" first; the cases show a read replaces that text
        // even when it fails.
        EXPECT_EQ(buffer.ReadFromStream(stream, c.bigEndian), c.result);
        EXPECT_EQ(Bytes(buffer.Data(), buffer.Data() + buffer.GetSize()), c.content)
            << (knownLength ? "file-like stream" : "pipe-like stream");
    }
}

const Bytes kFive = {'a', 'b', 'c', 'd', 'e'};

Bytes Concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// A length word cut short, or missing, yields 0 and an empty buffer. A block cut short yields 0
// but keeps the five bytes that did arrive. Lengths of 0x80000000 and 0xFFFFFFFF are refused with
// an empty buffer. Bytes beyond the announced length are not read.
INSTANTIATE_TEST_SUITE_P(
    Store, StreamBlock,
    testing::Values(
        StreamBlockCase{"BigEndianLength", Concat({0, 0, 0, 5}, kFive), 1, 1, kFive},
        StreamBlockCase{"LittleEndianLength", Concat({5, 0, 0, 0}, kFive), 0, 1, kFive},
        StreamBlockCase{"EmptyBlock", {0, 0, 0, 0}, 0, 1, {}},
        StreamBlockCase{"ExtraBytesStayInTheStream", Concat({0, 0, 0, 2}, kFive), 1, 1, {'a', 'b'}},
        StreamBlockCase{"LengthWordCutShort", {0, 0}, 1, 0, {}},
        StreamBlockCase{"NoLengthWordAtAll", {}, 0, 0, {}},
        StreamBlockCase{"BlockCutShortKeepsWhatArrived", Concat({0, 0, 0, 9}, kFive), 1, 0, kFive},
        StreamBlockCase{"LengthOfTwoToThe31", Concat({0x80, 0, 0, 0}, kFive), 1, 0, {}},
        StreamBlockCase{
            "LengthOfFourGigabytes", Concat({0xFF, 0xFF, 0xFF, 0xFF}, kFive), 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreBlockBuffer, AnnouncedGigabytesAreNotAllocated) {
    // 40 bytes whose length word announces nearly 2 GB, read from memory and
    // from a file; and through a stream that cannot tell its length.
    Bytes stream = Concat({0x7F, 0xFF, 0xFF, 0xF0}, Bytes(36, 'z'));
    // The same bytes are also written to a file so that a CFileStream source is covered.
    ScratchDir dir;
    WriteFileBytes(dir / "block", stream);

    CMemoryStream memory(stream);
    PipeLikeStream pipe(stream);
    CFileStream file;
    ASSERT_TRUE(file.OpenForRead(dir / "block"));
    // For each source, the read fails yet keeps the 36 bytes, and capacity stays within one block.
    // The announced length alone does not decide the allocation.
    for (CStream* source : std::vector<CStream*>{&memory, &pipe, &file}) {
        CBlockBuffer buffer;
        EXPECT_EQ(buffer.ReadFromStream(*source, 1), 0);
        EXPECT_EQ(buffer.GetSize(), 36);
        EXPECT_LE(buffer.GetCapacity(), 2048);
    }
}

// The layout is a little-endian length word followed by the bytes, so the output is size + 4.
// Empty text, a short text and a 3000-byte, two-block text are each read back with bigEndian 0.
TEST(StoreBlockBuffer, WriteToStreamRoundTripsLittleEndian) {
    for (const std::string& text : {std::string(), std::string("hello"), std::string(3000, 'w')}) {
        CBlockBuffer buffer;
        Fill(buffer, text);
        CMemoryStream stream;
        ASSERT_EQ(buffer.WriteToStream(stream), 1);
        ASSERT_EQ(stream.Bytes().size(), text.size() + 4);
        EXPECT_EQ(ReadLE32(stream.Bytes().data()), text.size());
        CBlockBuffer copy;
        EXPECT_EQ(copy.ReadFromStream(stream, 0), 1);
        EXPECT_EQ(Content(copy), text);
    }
}

// Writing "hello" needs nine bytes: four for the length word and five of text. The failing stream
// refuses the write, and WriteToStream returns 0 instead of 1.
TEST(StoreBlockBuffer, WriteToStreamReportsARefusedWrite) {
    CBlockBuffer buffer;
    Fill(buffer, "hello");
    CMemoryStream target;
    FailingStream full(target, 6);
    EXPECT_EQ(buffer.WriteToStream(full), 0);
}

} // namespace
