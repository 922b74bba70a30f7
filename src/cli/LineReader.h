// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace kalvio {

// Reads the lines of standard input in bounded memory: a line longer than the limit is skipped
// without being held and reported as too long. A byte-order mark before the first line and the
// CR of a CR LF ending are not part of a line.
class TLineReader {
public:
    TLineReader(std::istream& in, std::size_t limit);

    enum TStatus { lsLine, lsTooLong, lsEnd, lsReadFailed };
    // The next line; it stays valid until the next call. After lsReadFailed errno tells why.
    TStatus Next(std::string_view& line);

private:
    std::istream& FIn;
    std::string FBuffer;
    bool FIsFirstLine = true;
};

} // namespace kalvio
