// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Bcd.h"
#include "state/AppData.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kalvio::bench {

inline std::u16string AsciiText(const std::string& text) {
    return {text.begin(), text.end()};
}

// A settings file as a long-used calculator leaves it: variables V0, V1, ... (every tenth with a
// comment), history entries "(1+2)*sin(30)/i" kept and saved up to their number, and saved
// expressions "record i; 2*pi*i". True when it was written.
inline bool WriteStoredSettings(const std::filesystem::path& file, std::size_t variables,
                                std::size_t history, std::size_t records) {
    TVariableDictionary dictionary;
    for (std::size_t i = 0; i < variables; ++i) {
        const double value = static_cast<double>(i) / 7.0;
        dictionary.AddOrSetValue(AsciiText("V" + std::to_string(i)), value, DoubleToBcd(value),
                                 true, i % 10 == 0 ? u"comment" : u"");
    }
    TExpressionHistoryList entries(history);
    for (std::size_t i = 0; i < history; ++i) {
        const double value = static_cast<double>(i + 1) / 7.0;
        entries[i].ExpressionText = AsciiText("(1+2)*sin(30)/" + std::to_string(i + 1));
        entries[i].Value = value;
        entries[i].BcdValue = DoubleToBcd(value);
    }
    std::vector<std::u16string> expressions;
    expressions.reserve(records);
    for (std::size_t i = 0; i < records; ++i) {
        expressions.push_back(
            AsciiText("record " + std::to_string(i) + "; 2*pi*" + std::to_string(i)));
    }
    TCalculatorSettings data;
    data.IsHistoryRecord = true;
    data.HistoryCount = static_cast<std::int32_t>(std::max<std::size_t>(history, 30));
    return TAppData().Write(file, data, {&entries, &dictionary, &expressions}) ==
           TWriteResult::Written;
}

} // namespace kalvio::bench
