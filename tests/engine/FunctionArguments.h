// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Arguments for a sweep of one function from a fixed seed: log-uniform over the domain, and the
// places where digits are lost: near multiples of 90 degrees (100 grads, pi/2), near 1 for the
// logarithms and inverse hyperbolics, near +-1 for arcsin and arctanh, tiny and huge ones.

#include "engine/FunctionCalls.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace kalvio::testing {

// Draws every argument from one 64-bit Mersenne Twister. The same seed and the same order of draws
// always give the same calls, so adding, removing or reordering a draw in any method shifts every
// argument drawn after it.
class TArgumentSource {
public:
    explicit TArgumentSource(std::uint64_t seed) : FRandom(seed) {}

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(FRandom);
    }
    // 10^u for u uniform in [low, high).
    double LogUniform(double lowPower, double highPower) {
        return std::pow(10.0, Uniform(lowPower, highPower));
    }
    double Signed(double x) { return Chance(0.5) ? -x : x; }
    // Uniform(0, 1) lies in [0, 1), so a p of 0 is never true and a p of 1 is always true.
    bool Chance(double p) { return Uniform(0, 1) < p; }
    std::int64_t Integer(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(FRandom);
    }
    // x moved by a few units in the last place, or by a small decimal offset.
    double Near(double x) {
        if (Chance(0.5)) {
            double moved = x;
            // Picks -4 to 4 steps, moves one unit in the last place per step in the sign's
            // direction, and walks steps toward zero. For example, -3 gives three nextafter moves
            // toward minus infinity, and 0 returns x unchanged.
            for (std::int64_t steps = Integer(-4, 4); steps != 0; steps += steps > 0 ? -1 : 1) {
                moved = std::nextafter(moved, steps > 0 ? INFINITY : -INFINITY);
            }
            return moved;
        }
        // The offset is 1E-14 to 1E-2 and grows with |x| above 1000. For x = 180000 the factor is
        // 180, so an offset of 1E-2 becomes 1.8.
        const double offset = Signed(LogUniform(-14, -2));
        return x + offset * std::fmax(1.0, std::fabs(x) * 1E-3);
    }

    // Two-operand functions still take the default draw here, and Call then overwrites X for most
    // of them, so the draw only advances the generator.
    double Argument(TFunction function, TAngleType angle) {
        switch (function) {
        case TFunction::Sin:
        case TFunction::Cos:
        case TFunction::Tan:
            return AngleArgument(angle);
        case TFunction::ArcSin:
        case TFunction::ArcCos:
            if (Chance(0.3)) {
                // Puts the argument between about 1E-16 and 0.1 from +1 or -1, where these
                // functions lose digits.
                return Signed(1 - LogUniform(-16, -1));
            }
            return Chance(0.2) ? Signed(LogUniform(-20, -1)) : Uniform(-1, 1);
        case TFunction::ArcTan:
        case TFunction::ArcSinH:
            // ArcTan reaches 1E20 and ArcSinH reaches 1E300, both signed.
            return Signed(LogUniform(-20, function == TFunction::ArcTan ? 20 : 300));
        case TFunction::SinH:
        case TFunction::CosH:
            // 10^2.85 is about 708, which keeps |x| under about 709.78, where e^|x| overflows a
            // double.
            return Signed(Chance(0.2) ? LogUniform(-20, -1) : LogUniform(-1, 2.85));
        case TFunction::TanH:
            return Signed(LogUniform(-20, 1.5));
        case TFunction::ArcCosH:
            // Half of the draws land just above 1, from about 1 + 1.3E-16 up to 2, and the rest
            // run from about 2 to 1E300, so the argument is never below 1.
            return Chance(0.5) ? 1 + LogUniform(-15.9, 0) : LogUniform(0.3, 300);
        case TFunction::ArcTanH:
            // Gets as close as about 1.3E-12 to +1 or -1; otherwise |x| stays below 10^-0.01,
            // about 0.977.
            return Signed(Chance(0.3) ? 1 - LogUniform(-11.9, -1) : LogUniform(-20, -0.01));
        case TFunction::Log10:
        case TFunction::Ln:
        case TFunction::Sqrt:
        case TFunction::Cbrt:
            // Only positive arguments come from here; Near(1) can also return exactly 1 when it
            // draws zero steps.
            return Chance(0.3) ? Near(1) : LogUniform(-300, 300);
        case TFunction::Exp:
            // e^709 is about 8.2E307, still under the largest double.
            return Uniform(-700, 709);
        case TFunction::Exp10:
            // Whole exponents take 30% of the draws, so exact powers of ten are tested.
            return Chance(0.3) ? static_cast<double>(Integer(-300, 300)) : Uniform(-300, 300);
        case TFunction::Square:
        case TFunction::Cube:
        case TFunction::Reciprocal:
            return Signed(LogUniform(-100, 100));
        case TFunction::Factorial:
            // 0 to 69 inclusive.
            return static_cast<double>(Integer(0, 69));
        default: // two operands: see SecondArgument
            return Signed(LogUniform(-10, 10));
        }
    }

    TFunctionCall Call(TFunction function, TAngleType angle) {
        // Y keeps its default 0 unless a case below sets it.
        TFunctionCall call{function, angle, Argument(function, angle)};
        switch (function) {
        case TFunction::LogXY:
            // The base may come out exactly 1 when Near draws zero steps.
            call.X = Chance(0.3) ? Near(1) : LogUniform(-5, 5);
            call.Y = Chance(0.3) ? Near(1) : LogUniform(-300, 300);
            break;
        case TFunction::Root:
            call.X = static_cast<double>(Integer(2, 9));
            call.Y = LogUniform(-300, 300);
            break;
        case TFunction::Power:
            PowerArguments(call);
            break;
        case TFunction::Pol:
            call.X = Signed(LogUniform(-10, 10));
            call.Y = Signed(LogUniform(-10, 10));
            break;
        case TFunction::PolAngle: // also on and near the axes and the diagonals
            call.X = Signed(LogUniform(-10, 10));
            // 10% of the draws lie on the x axis, 20% lie near a diagonal with either sign, and
            // the rest are independent.
            call.Y = Chance(0.1)   ? 0
                     : Chance(0.2) ? Signed(Near(std::fabs(call.X)))
                                   : Signed(LogUniform(-10, 10));
            break;
        case TFunction::Rec:
        case TFunction::RecY:
            call.X = Signed(LogUniform(-5, 5));
            call.Y = AngleArgument(angle);
            break;
        case TFunction::Div:
        case TFunction::Mod:
            // LogUniform(0, n) is at least 1, so both truncated operands are whole numbers of
            // magnitude 1 or more, up to 1E18 and 1E9.
            call.X = std::trunc(Signed(LogUniform(0, 18)));
            call.Y = std::trunc(Signed(LogUniform(0, 9)));
            if (call.Y == 0) {
                call.Y = 7;
            }
            break;
        default:
            break;
        }
        return call;
    }

    // Each Call draws in turn, so the vector is exactly the sequence that count separate calls
    // would give.
    std::vector<TFunctionCall> Calls(TFunction function, TAngleType angle, int count) {
        std::vector<TFunctionCall> calls;
        calls.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            calls.push_back(Call(function, angle));
        }
        return calls;
    }

private:
    double AngleArgument(TAngleType angle) {
        if (Chance(0.4)) {
            // A quarter turn in the unit; for radians it is pi/2 rounded to a double, so those
            // multiples are only near the true zeros and poles.
            const double quarter = angle == atDeg ? 90 : angle == atGrad ? 100 : 1.5707963267948966;
            const double multiple = static_cast<double>(Integer(-2000000, 2000000));
            // The scale shrinks the multiple so small quarter counts also occur. For example,
            // 1234567 quarters times 1E-3 rounds to 1235, which gives 111150 degrees before Near
            // moves it.
            const double scale = Chance(0.5) ? 1 : std::pow(10.0, -Integer(2, 6));
            return Near(std::nearbyint(multiple * scale) * quarter);
        }
        // 1E10 degrees is about 1.75E8 radians, 1E10 grads is about 1.57E8 radians, and 10^8.2
        // radians is about 1.58E8, so every draw stays under the 2E8 radian limit that
        // BeyondTrigLimit uses.
        const double limit = angle == atDeg ? 10 : angle == atGrad ? 10 : 8.2;
        return Signed(Chance(0.1) ? LogUniform(-20, -1) : LogUniform(-1, limit));
    }

    // A whole exponent most of the time: near 1 with exponents up to 2^31 - 1, and any base with
    // an exponent that keeps the power within the double range.
    void PowerArguments(TFunctionCall& call) {
        if (Chance(0.3)) {
            call.X = 1 + Signed(LogUniform(-15, -5));
            call.Y = static_cast<double>(Integer(-2147483647, 2147483647));
            // |Y ln X| is the natural log of the result's magnitude, and above 700 Y is scaled
            // down to keep it near 700. For example, X = 1 + 1E-6 with Y = 2E9 gives 2000, so Y
            // becomes 7E8.
            const double magnitude = std::fabs(call.Y * std::log(call.X));
            if (magnitude > 700) {
                call.Y = std::trunc(call.Y * 700 / magnitude);
            }
            return;
        }
        call.X = Signed(LogUniform(-3, 3));
        // The 1E-3 floor bounds the limit at 7E5 for |X| near 1. With |X| between 1E-3 and 1E3,
        // |ln|X|| is at most about 6.9, so the limit is at least about 101.
        const double limit = 700 / std::fmax(std::fabs(std::log(std::fabs(call.X))), 1E-3);
        if (Chance(0.7)) {
            // A whole exponent keeps a negative base valid.
            call.Y = static_cast<double>(Integer(-static_cast<std::int64_t>(std::fmin(limit, 1E9)),
                                                 static_cast<std::int64_t>(std::fmin(limit, 1E9))));
        } else {
            // A fractional exponent needs a positive base for a real result.
            call.X = std::fabs(call.X);
            call.Y = Uniform(-std::fmin(limit, 300), std::fmin(limit, 300));
        }
    }

    std::mt19937_64 FRandom;
};

} // namespace kalvio::testing
