// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/KeyListNormalizer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvio {

namespace {

bool IsDigitKey(TExpressionKey key) {
    return key >= ek0 && key <= ek9;
}

// Tracks whether the walk is inside the exponent of a number literal: ekE starts an exponent,
// which goes on over digits and signs. Fed with every key in order, it answers for the position
// after the last key fed, without walking the list again.
class TExponentTracker {
public:
    void Feed(TExpressionKey key) {
        if (key == ekE) {
            FInExponent = true;
        } else if (FInExponent && !IsDigitKey(key) && !IsSignKey(key)) {
            FInExponent = false;
        }
    }
    bool InExponent() const { return FInExponent; }

private:
    bool FInExponent = false;
};

// What the first pass needs to know of a key, one table lookup per key.
enum TKeyTrait : std::uint8_t {
    ktInsertAfterOperand = 1 << 0, // ")" or a built-in variable: an operand after it is multiplied
    ktInsertBeforeNumber = 1 << 1, // a postfix operator: a number literal after it is multiplied
    ktBinaryPlusMinus = 1 << 2,    // ekAdd, ekSub: a sign where an operand begins
    ktEndsOperand = 1 << 3,        // no operand follows: an operator, ")", "," or the end
    ktSignAfter = 1 << 4,          // a plus or minus after it is a sign
    ktNumber = 1 << 5,
    ktLaterPass = 1 << 6, // a sign, an exponent or a deletion mark: the later passes have work
    ktRule = ktInsertAfterOperand | ktInsertBeforeNumber | ktBinaryPlusMinus,
};

constexpr std::array<std::uint8_t, 256> KeyTraits = [] {
    std::array<std::uint8_t, 256> traits{};
    for (int k = 0; k < 256; ++k) {
        const auto key = static_cast<TExpressionKey>(k);
        std::uint8_t t = 0;
        if (key == ekRParen || IsVariableKey(key)) {
            t |= ktInsertAfterOperand;
        }
        if (key == ekSquare || key == ekCube || key == ekReciprocal || key == ekFactorial ||
            key == ekPercent) {
            t |= ktInsertBeforeNumber;
        }
        if (key == ekAdd || key == ekSub) {
            t |= ktBinaryPlusMinus;
        }
        if (key == ekEnd || IsOperatorKey(key) || IsPowerKey(key) || key == ekFactorial ||
            key == ekPercent || key == ekRParen || key == ekComma) {
            t |= ktEndsOperand;
        }
        if (key == ekLParen || IsOperatorKey(key) || IsFunctionKey(key) || key == ekPower ||
            key == ekComma) {
            t |= ktSignAfter;
        }
        if (IsNumberKey(key)) {
            t |= ktNumber;
        }
        if (IsSignKey(key) || key == ekE || key == ekNil) {
            t |= ktLaterPass;
        }
        traits[static_cast<std::size_t>(k)] = t;
    }
    return traits;
}();

bool Has(TExpressionKey key, TKeyTrait trait) {
    return (KeyTraits[key] & trait) != 0;
}

// Whether the keys written so far end inside an exponent, asked for ever longer prefixes of the
// output: it feeds only the keys written since the last question, so a long run of signs and
// digits costs linear time, not quadratic.
class TWrittenExponent {
public:
    bool EndsInExponent(const TExpressionKey* written, std::size_t end) {
        for (; FFed < end; ++FFed) {
            FTracker.Feed(written[FFed]);
        }
        return FTracker.InExponent();
    }

private:
    TExponentTracker FTracker;
    std::size_t FFed = 0;
};

// Whether a plus or minus stands where an operand must begin, after written[0, end).
bool IsSignPosition(const TExpressionKey* written, std::size_t end, TExpressionKey next,
                    TWrittenExponent& exponent) {
    if (end == 0) {
        return true;
    }
    const TExpressionKey previous = written[end - 1];
    if (Has(previous, ktSignAfter)) {
        return true;
    }
    if (IsSignKey(previous)) {
        return !exponent.EndsInExponent(written, end - 1);
    }
    if (previous == ekE) {
        return next == ekEnd || IsDigitKey(next) || IsOperatorKey(next);
    }
    return false;
}

// Writes the keys followed by ekEnd into `out`, with signs classified and ekMultiPriority1
// inserted where an operand follows ")", a built-in variable or (for a number literal) a postfix
// operator. Writing straight into the output, instead of inserting into a copy, keeps this pass
// linear. Answers whether the later passes have anything to do.
bool MarkSignsAndImplicitProducts(std::span<const TExpressionKey> keys, TExpressionKeyList& out) {
    const std::size_t count = keys.size();
    // At most one key inserted after each, and ekEnd; assign fills without growing piecewise.
    out.assign(2 * count + 1, ekEnd);
    TExpressionKey* const written = out.data();
    std::size_t end = 0;
    std::uint8_t seen = 0;
    TExpressionKey next = count > 0 ? keys[0] : ekEnd;
    TWrittenExponent exponent;
    for (std::size_t i = 0; i < count; ++i) {
        TExpressionKey key = next;
        next = i + 1 < count ? keys[i + 1] : ekEnd;
        const std::uint8_t traits = KeyTraits[key];
        if ((traits & ktRule) == 0) { // most keys
            seen |= traits;
            written[end++] = key;
            continue;
        }
        bool insert = false;
        if ((traits & ktInsertAfterOperand) != 0) {
            insert = !Has(next, ktEndsOperand);
        } else if ((traits & ktInsertBeforeNumber) != 0) {
            insert = Has(next, ktNumber);
        } else if (IsSignPosition(written, end, next, exponent)) {
            key = key == ekAdd ? ekPlus : ekMinus;
        }
        seen |= KeyTraits[key];
        written[end++] = key;
        if (insert) {
            written[end++] = ekMultiPriority1;
        }
    }
    written[end++] = ekEnd;
    out.resize(end);
    return (seen & ktLaterPass) != 0;
}

// Marks redundant unary plus signs with ekNil and turns a unary minus before anything but a
// number literal into (-1) and the tightest multiplication.
void ExpandUnarySigns(TExpressionKeyList& keys) {
    TExponentTracker beforeCurrent;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const TExpressionKey key = keys[i];
        const TExpressionKey next = keys[i + 1];
        if (key == ekPlus && next != ekEnd &&
            (IsSignKey(next) || IsNumberKey(next) || IsFunctionOrVariableKey(next) ||
             next == ekLParen)) {
            keys[i] = ekNil;
        } else if (key == ekMinus && next != ekEnd &&
                   ((IsSignKey(next) && !beforeCurrent.InExponent()) ||
                    IsFunctionOrVariableKey(next) || next == ekLParen)) {
            static const TExpressionKey minusOne[] = {ekLParen, ekMinus, ek1, ekRParen,
                                                      ekMultiPriority2};
            keys[i] = minusOne[0];
            keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::begin(minusOne) + 1,
                        std::end(minusOne));
        }
        beforeCurrent.Feed(keys[i]);
    }
}

// The plus of an exponent (1E+5) was marked like any unary plus; it belongs to the literal.
void RestoreExponentPlusSigns(TExpressionKeyList& keys) {
    bool inExponent = false;
    for (TExpressionKey& key : keys) {
        if (key == ekE) {
            inExponent = true;
        } else if (inExponent) {
            if (key == ekNil) {
                key = ekPlus;
            } else if (!IsDigitKey(key) && !IsSignKey(key)) {
                inExponent = false;
            }
        }
    }
}

} // namespace

void NormalizeKeyList(std::span<const TExpressionKey> keys, TExpressionKeyList& normalized) {
    // The later passes only act on signs, exponents and deletion marks; most lists have none.
    if (!MarkSignsAndImplicitProducts(keys, normalized)) {
        return;
    }
    if (std::any_of(normalized.begin(), normalized.end(), IsSignKey)) {
        ExpandUnarySigns(normalized);
    }
    if (std::find(normalized.begin(), normalized.end(), ekE) != normalized.end()) {
        RestoreExponentPlusSigns(normalized);
    }
    std::erase(normalized, ekNil);
}

} // namespace kalvio
