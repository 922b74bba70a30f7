// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ExpressionKey.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kalvio::testing {

// Key lists written as space-separated tokens, for tests that need keys no text produces:
// "<->" and "<+>" are the signs, "@1" and "@2" the priority multiplications, "deg" the
// sexagesimal separator, "root" the root operator; a run of digits gives one key per digit.
inline TExpressionKeyList Keys(const std::string& notation) {
    // Whole tokens are matched here before any digit splitting, so "E" is the exponent key and the
    // hex digit E must be written "hexE", while multi-character names such as "^-1", "DIV" or
    // "GTCOUNT" each give one key.
    static const std::map<std::string, TExpressionKey> named = {
        {"+", ekAdd},
        {"-", ekSub},
        {"<+>", ekPlus},
        {"<->", ekMinus},
        {"*", ekMulti},
        {"/", ekDiv},
        {"DIV", ekQuotient},
        {"MOD", ekMod},
        {"@1", ekMultiPriority1},
        {"@2", ekMultiPriority2},
        {"^", ekPower},
        {"sq", ekSquare},
        {"cu", ekCube},
        {"^-1", ekReciprocal},
        {"!", ekFactorial},
        {"%", ekPercent},
        {"(", ekLParen},
        {")", ekRParen},
        {",", ekComma},
        {"deg", ekDms},
        {"root", ekPowerRoot},
        {"END", ekEnd},
        {"E", ekE},
        {"A", ekHexA},
        {"B", ekHexB},
        {"C", ekHexC},
        {"D", ekHexD},
        {"hexE", ekHexE},
        {"F", ekHexF},
        {"sin", ekSin},
        {"cos", ekCos},
        {"tan", ekTan},
        {"sqrt", ekSqrt},
        {"logxy", ekLogXY},
        {"logn", ekLogN},
        {"roundoff", ekRoundOff},
        {"hex", ekHex},
        {"bin", ekBin},
        {"var", ekVariable},
        {"pi", ekPi},
        {"ans", ekAns},
        {"preans", ekPreAns},
        {"M", ekVarM},
        {"X", ekVarX},
        {"Y", ekVarY},
        {"GT", ekVarGT},
        {"MCOUNT", ekVarMCount},
        {"GTCOUNT", ekVarGTCount},
        {"Pol", ekPol},
        {"Rec", ekRec},
        {"?", ekQuestion},
        {"StoA", ekStoA},
    };
    TExpressionKeyList keys;
    // Stream extraction splits on any whitespace and skips runs of it, so an empty or blank
    // notation gives an empty list.
    std::istringstream tokens(notation);
    std::string token;
    while (tokens >> token) {
        if (auto found = named.find(token); found != named.end()) {
            keys.push_back(found->second);
            continue;
        }
        // A token not in the table is read character by character: "12.5" gives the keys 1, 2, dot
        // and 5.
        for (char ch : token) {
            if (ch >= '0' && ch <= '9') {
                // This arithmetic needs ek0 to ek9 to be consecutive values of TExpressionKey.
                keys.push_back(static_cast<TExpressionKey>(ek0 + (ch - '0')));
            } else if (ch == '.') {
                keys.push_back(ekDot);
            } else {
                // Any other character throws with the whole token in the message, so a misspelt
                // name such as "Sin" fails the test that uses it instead of yielding keys.
                throw std::invalid_argument("unknown key notation: " + token);
            }
        }
    }
    return keys;
}

} // namespace kalvio::testing
