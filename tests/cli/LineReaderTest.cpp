// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineReader.h"

#include <gtest/gtest.h>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace kalvio {
namespace {

// A device that delivers its input in the pieces given, one piece per read, as a terminal or a
// pipe does, and counts the reads.
class TPiecewiseBuffer : public std::streambuf {
public:
    // Each piece is one read's worth of input. The vector is moved in and then never resized, so
    // get areas that point into its strings stay valid for the buffer's lifetime.
    explicit TPiecewiseBuffer(std::vector<std::string> pieces) : FPieces(std::move(pieces)) {}

    // This counts only the reads that handed out a piece. The call that reports end of file adds
    // nothing, so tests can tell exactly how many reads a line took.
    int Reads = 0;

protected:
    // The stream calls this once it has used up the current get area. The whole next piece becomes
    // the new get area, and its first byte is returned without being consumed.
    int_type underflow() override {
        // Once every piece has been handed out, this and every later call report end of file.
        if (Reads == static_cast<int>(FPieces.size())) {
            return traits_type::eof();
        }
        // The get area points straight into the string held by FPieces, so no bytes are copied.
        // Reads is advanced here, after choosing the piece.
        std::string& piece = FPieces[static_cast<std::size_t>(Reads++)];
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::vector<std::string> FPieces;
};

// One expected result of Next. Line is compared only when Status is a line; a too-long result
// carries no text worth checking.
struct TRead {
    TLineReader::TStatus Status;
    std::string Line;
};

// Name becomes the test's name suffix, Pieces feed the device, and Reads lists, in order, every
// result expected before the end of input.
struct TReaderCase {
    const char* Name;
    std::vector<std::string> Pieces;
    std::vector<TRead> Reads;
};

// These short aliases keep the case tables below readable.
constexpr TLineReader::TStatus Line = TLineReader::lsLine;
constexpr TLineReader::TStatus TooLong = TLineReader::lsTooLong;

class LineReader : public ::testing::TestWithParam<TReaderCase> {};

// Lines of at most four bytes, wherever the pieces of the input end.
TEST_P(LineReader, ReadsLinesAcrossPieces) {
    TPiecewiseBuffer device(GetParam().Pieces);
    std::istream in(&device);
    // The limit of 4 bytes is what every case below is built around. For example, "12345" has five
    // bytes and is too long, and "1234\r" also has five because the CR counts.
    TLineReader reader(in, 4);
    for (const TRead& expected : GetParam().Reads) {
        std::string_view line;
        // ASSERT stops the case at the first wrong status, so the later reads are not judged
        // against expectations that have fallen out of step.
        ASSERT_EQ(reader.Next(line), expected.Status) << expected.Line;
        if (expected.Status == Line) {
            EXPECT_EQ(line, expected.Line);
        }
    }
    // After the expected reads, end of input must be reported. It is asked twice, to show that the
    // end state sticks.
    std::string_view line;
    EXPECT_EQ(reader.Next(line), TLineReader::lsEnd);
    EXPECT_EQ(reader.Next(line), TLineReader::lsEnd);
}

// A byte order mark split across pieces is dropped before the first line only. A later one stays
// as data, including on the line after a first line that was too long. "123", "45", "6" form one
// six-byte line across three pieces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReader,
    ::testing::Values(
        TReaderCase{"NoInput", {}, {}},
        TReaderCase{"EmptyLines", {"\n\n"}, {{Line, ""}, {Line, ""}}},
        TReaderCase{"CrLfAndALastLineWithoutEnd",
                    {"1\r\n2", "\r", "\n3"},
                    {{Line, "1"}, {Line, "2"}, {Line, "3"}}},
        TReaderCase{"ByteOrderMarkOnlyBeforeTheFirstLine",
                    {"\xEF\xBB", "\xBF"
                                 "1\n\xEF\xBB\xBF"
                                 "2\n"},
                    {{Line, "1"},
                     {Line, "\xEF\xBB\xBF"
                            "2"}}},
        TReaderCase{"TheLimitHoldsAnywhere",
                    {"1234\n12345\n", "123", "45", "6\n7"},
                    {{Line, "1234"}, {TooLong, ""}, {TooLong, ""}, {Line, "7"}}},
        TReaderCase{
            "TheCrCountsTowardsTheLimit", {"1234\r\n123\r\n"}, {{TooLong, ""}, {Line, "123"}}},
        TReaderCase{"ALongLineOverManyPieces",
                    {"12", "34", "56", "78", "9\n", "8\n"},
                    {{TooLong, ""}, {Line, "8"}}},
        TReaderCase{"AtTheEndALongLineIsTooLongAndAFullOneALine", {"1234"}, {{Line, "1234"}}},
        TReaderCase{"AtTheEndALongerOneIsTooLong", {"123", "45"}, {{TooLong, ""}}},
        TReaderCase{"TheFirstLineTooLongHasNoByteOrderMarkAfter",
                    {"\xEF\xBB\xBF"
                     "12345\n\xEF\xBB\xBF\n"},
                    {{TooLong, ""}, {Line, "\xEF\xBB\xBF"}}}),
    [](const ::testing::TestParamInfo<TReaderCase>& info) { return info.param.Name; });

// On a terminal the next line is typed only after this one is answered.
TEST(LineReaderDevice, ALineIsAnsweredWithoutWaitingForMoreInput) {
    TPiecewiseBuffer device({"1+", "1\n2", "\n", "3\n"});
    std::istream in(&device);
    TLineReader reader(in, 100);
    std::string_view line;
    // Each pair gives a line and the reads the device must have seen by then. For "1+1" the
    // newline arrives in the second piece, so 2 reads. "2" needs the third piece's newline, so 3
    // reads. The reader must never pull the fourth piece before answering "2".
    for (const auto& [text, reads] :
         std::vector<std::pair<std::string, int>>{{"1+1", 2}, {"2", 3}, {"3", 4}}) {
        ASSERT_EQ(reader.Next(line), Line);
        EXPECT_EQ(line, text);
        EXPECT_EQ(device.Reads, reads) << text;
    }
}

} // namespace
} // namespace kalvio
