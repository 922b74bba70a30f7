// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/RealTimeCalculation.h"

#include "calculator/Evaluation.h"
#include "engine/BaseExpression.h"
#include "engine/ExpressionTextConvert.h"

#include <exception>
#include <utility>

namespace kalvio {
namespace {

// The variables the text reads: those its conversion with the whole dictionary finds. The
// worker's conversion with only these finds the same names and stops where this one stopped.
TVariableDictionary ReachableVariables(std::u16string_view text,
                                       const TVariableDictionary& variables) {
    // With no variables there is nothing to find, so the text is not converted at all.
    if (variables.Count() == 0) {
        return {};
    }
    TExpressionTextConvert converter(variables);
    // Whether the conversion succeeds is not checked, so the numbers of the variables met before a
    // failure are kept too.
    converter.Convert(text);
    return TVariableDictionary::FromValues(variables.NamedValues(converter.VariableNumbers()));
}

} // namespace

TRealTimeSnapshot MakeRealTimeSnapshot(std::u16string text, const TCalculatorRegisters& registers,
                                       TAngleType angleMode, bool isBigDecimal,
                                       const TVariableDictionary& variables) {
    TRealTimeSnapshot snapshot;
    // The variables are read from text before text is moved into the snapshot; swapping these two
    // steps would search an empty text.
    snapshot.Variables = ReachableVariables(text, variables);
    snapshot.Text = std::move(text);
    snapshot.Registers = registers;
    snapshot.AngleMode = angleMode;
    snapshot.IsBigDecimal = isBigDecimal;
    return snapshot;
}

TDualValue EvaluateSnapshot(const TRealTimeSnapshot& snapshot) {
    // An empty text gives a default TDualValue without any conversion or evaluation.
    if (snapshot.Text.empty()) {
        return {};
    }
    TExpressionTextConvert converter(snapshot.Variables);
    if (!converter.Convert(snapshot.Text)) {
        // The error carries the position where the conversion stopped.
        throw EExpressionError(enSyntaxError, converter.ErrorIndex());
    }
    return Evaluate(converter.KeyList(), snapshot.Registers, snapshot.AngleMode,
                    snapshot.IsBigDecimal, snapshot.Variables)
        .Value;
}

std::optional<TDualValue> EvaluateRealTime(const TRealTimeSnapshot& snapshot) {
    try {
        return EvaluateSnapshot(snapshot);
    } catch (const std::exception&) {
        // A failing text leaves the display as it is.
        return std::nullopt;
    }
}

TRealTimeCalculation::TRealTimeCalculation(TTaskExecutor& executor, TShowValue showValue)
    : FExecutor(executor), FShowValue(std::move(showValue)),
      FAliveToken(std::make_shared<TRealTimeCalculation*>(this)) {}

void TRealTimeCalculation::Request(TRealTimeSnapshot snapshot) {
    // Each request takes the next number, and only the newest number is shown when its result
    // comes back. For example, with requests 1, 2 and 3 in flight, results for 1 and 2 are dropped
    // because FLatestRequest is already 3.
    const std::uint64_t request = ++FLatestRequest;
    // The tasks hold only a weak reference and never keep this object alive; the executor is
    // captured by reference, so it must outlive every task it runs.
    std::weak_ptr<TRealTimeCalculation*> token = FAliveToken;
    TTaskExecutor& executor = FExecutor;
    FExecutor.RunInBackground(
        [snapshot = std::move(snapshot), request, token = std::move(token), &executor] {
            std::optional<TDualValue> value = EvaluateRealTime(snapshot);
            executor.PostToOwner([value = std::move(value), request, token] {
                if (const auto alive = token.lock()) {
                    (*alive)->Deliver(request, value);
                }
            });
        });
}

void TRealTimeCalculation::CancelPending() {
    // Marks every number issued so far as cancelled; the next Request gets a higher number, so its
    // result is shown again.
    FCancelledUpTo = FLatestRequest;
}

void TRealTimeCalculation::Deliver(std::uint64_t request, const std::optional<TDualValue>& value) {
    // A failed evaluation (nullopt) leaves the display as it is. After CancelPending with
    // FLatestRequest at 5, the result for request 5 is dropped even though it is the newest.
    if (request != FLatestRequest || request <= FCancelledUpTo || !value) {
        return;
    }
    FShowValue(*value);
}

} // namespace kalvio
