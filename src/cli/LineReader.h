// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace kalvio {

// Reads the lines of standard input in bounded memory: a line longer than the limit is skipped
// without being held and reported as too long. A byte-order mark before the first line and the
// CR of a CR LF ending are not part of a line. Lines are found in a buffer of their own, filled
// from the stream's buffer with what it holds, so a line is answered as soon as its line end
// has arrived.
class TLineReader {
public:
    TLineReader(std::istream& in, std::size_t limit);

    enum TStatus { lsLine, lsTooLong, lsEnd, lsReadFailed };
    // The next line; it stays valid until the next call. After lsReadFailed errno tells why.
    TStatus Next(std::string_view& line);

private:
    enum TFill { fiRead, fiEnd, fiFailed };
    // Appends to the unread bytes what the stream has, waiting only when it has nothing.
    TFill Fill();
    TStatus TooLong(std::size_t next);
    TStatus Found(std::size_t end, std::size_t next, std::string_view& line);

    std::streambuf* FSource;
    std::size_t FLimit;
    std::string FBuffer;
    // The bytes read but not yet handed out, and how far they are known to hold no line end.
    std::size_t FStart = 0;
    std::size_t FEnd = 0;
    std::size_t FScanned = 0;
    bool FIsAtEnd = false;
    bool FIsFirstLine = true;
};

} // namespace kalvio
