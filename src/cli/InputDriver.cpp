// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/InputDriver.h"

#include "engine/Utf8Text.h"

namespace kalvio {
namespace {

// What the calculator shows for a text it cannot read.
constexpr std::u16string_view SyntaxErrorWord = u"Syntax error";

} // namespace

TInputDriver::TInputDriver(const TCliOptions& options, TCalculatorSession& session)
    : FOptions(options), FSession(session), FRunOnly(session.Calculator, options) {}

std::u16string TInputDriver::Enter(std::string_view input, bool isTooLong) {
    FText.clear();
    if (!isTooLong) {
        AppendUtf16(FText, input);
        isTooLong = FText.size() > static_cast<std::size_t>(TExpressionField::MaxLength);
    }
    const TOptionSettings before = TOptionSettings::Of(FSession.Calculator);
    std::u16string answer = isTooLong ? std::u16string(SyntaxErrorWord) : FSession.Enter(FText);
    FRunOnly.NoteInput(before, TOptionSettings::Of(FSession.Calculator));
    const bool isFailed = isTooLong || FSession.Display.Viewer().IsError();
    // A CALC question or expression in the field is the calculator's, never failed text.
    if (isFailed && !FOptions.IsKeepFailedText && !FSession.Calculator.IsVarCalcMode()) {
        FSession.Field.SetText({});
    }
    return answer;
}

} // namespace kalvio
