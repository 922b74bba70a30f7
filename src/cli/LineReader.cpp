// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineReader.h"

#include <cerrno>
#include <istream>
#include <limits>

namespace kalvio {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

TLineReader::TLineReader(std::istream& in, std::size_t limit) : FIn(in), FBuffer(limit + 1, '\0') {}

TLineReader::TStatus TLineReader::Next(std::string_view& line) {
    errno = 0;
    // Stores at most `limit` bytes; fails without the end of the line in them.
    FIn.getline(FBuffer.data(), static_cast<std::streamsize>(FBuffer.size()));
    const auto count = static_cast<std::size_t>(FIn.gcount());
    if (FIn.bad()) {
        return lsReadFailed;
    }
    if (FIn.eof() && count == 0) {
        return lsEnd;
    }
    if (FIn.fail() && !FIn.eof()) {
        FIn.clear();
        FIn.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        FIsFirstLine = false;
        return FIn.bad() ? lsReadFailed : lsTooLong;
    }
    // gcount counts the line end that getline took away.
    line = std::string_view(FBuffer.data(), FIn.eof() ? count : count - 1);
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
