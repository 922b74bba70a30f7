// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <istream>

namespace kalvio {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The most one read adds: the buffer holds the longest line and this much more.
constexpr std::size_t ReadSize = 1 << 16;

} // namespace

TLineReader::TLineReader(std::istream& in, std::size_t limit)
    : FSource(in.rdbuf()), FLimit(limit), FBuffer(limit + ReadSize, '\0') {}

TLineReader::TStatus TLineReader::Next(std::string_view& line) {
    errno = 0;
    // Once the line is known to be too long, what is held of it goes; its end is still looked
    // for, in the same place as any line's.
    bool isTooLong = false;
    while (true) {
        const char* data = FBuffer.data();
        if (const void* found = std::memchr(data + FScanned, '\n', FEnd - FScanned)) {
            const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - data);
            if (isTooLong || end - FStart > FLimit) {
                return TooLong(end + 1);
            }
            return Found(end, end + 1, line);
        }
        FScanned = FEnd;
        if (isTooLong || FEnd - FStart > FLimit) {
            isTooLong = true;
            FStart = FEnd = FScanned = 0;
        }
        switch (FIsAtEnd ? fiEnd : Fill()) {
        case fiRead:
            break;
        case fiEnd:
            if (isTooLong) {
                return TooLong(FEnd);
            }
            // The last line needs no line end.
            return FStart == FEnd ? lsEnd : Found(FEnd, FEnd, line);
        case fiFailed:
            return lsReadFailed;
        }
    }
}

TLineReader::TFill TLineReader::Fill() {
    // The unread bytes, less than a line, move to the front to make room.
    std::copy(FBuffer.begin() + static_cast<std::ptrdiff_t>(FStart),
              FBuffer.begin() + static_cast<std::ptrdiff_t>(FEnd), FBuffer.begin());
    FEnd -= FStart;
    FScanned -= FStart;
    FStart = 0;
    using TTraits = std::streambuf::traits_type;
    try {
        // Waits for input only when the stream holds none; then takes what it holds.
        if (TTraits::eq_int_type(FSource->sgetc(), TTraits::eof())) {
            FIsAtEnd = true;
            return fiEnd;
        }
        const auto room = static_cast<std::streamsize>(FBuffer.size() - FEnd);
        const std::streamsize held = std::clamp<std::streamsize>(FSource->in_avail(), 1, room);
        const std::streamsize count = FSource->sgetn(FBuffer.data() + FEnd, held);
        if (count <= 0) {
            FIsAtEnd = true;
            return fiEnd;
        }
        FEnd += static_cast<std::size_t>(count);
        return fiRead;
    } catch (const std::exception&) {
        // The stream's device failed; errno tells why.
        return fiFailed;
    }
}

// A line too long to hand out; the next one begins at `next`.
TLineReader::TStatus TLineReader::TooLong(std::size_t next) {
    FStart = FScanned = next;
    FIsFirstLine = false;
    return lsTooLong;
}

// The line from FStart to `end`; the next one begins at `next`.
TLineReader::TStatus TLineReader::Found(std::size_t end, std::size_t next, std::string_view& line) {
    line = std::string_view(FBuffer.data() + FStart, end - FStart);
    FStart = FScanned = next;
    if (FIsFirstLine && line.starts_with(ByteOrderMark)) {
        line.remove_prefix(ByteOrderMark.size());
    }
    FIsFirstLine = false;
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return lsLine;
}

} // namespace kalvio
