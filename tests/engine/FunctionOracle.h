// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The true value of a function call, by MPFR at 256 bits on the exact doubles of its arguments,
// and the verdict on what the calculator shows against it.

#include "engine/FunctionCalls.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <mpfr.h>
#include <string>

namespace kalvio::testing {

class TBigFloat {
public:
    TBigFloat() { mpfr_init2(FValue, 256); }
    explicit TBigFloat(double x) : TBigFloat() { mpfr_set_d(FValue, x, MPFR_RNDN); }
    TBigFloat(const TBigFloat&) = delete;
    TBigFloat& operator=(const TBigFloat&) = delete;
    ~TBigFloat() { mpfr_clear(FValue); }
    mpfr_ptr get() { return FValue; }
    mpfr_srcptr get() const { return FValue; }

private:
    mpfr_t FValue;
};

// The true value, or nothing where the calculator must show an error: outside the domain, beyond
// the double range, and at the edges the calculator keeps (tan where |cos| <= 1E-15, arctanh
// within its tolerance of +-1, sinh and cosh where e^|x| overflows, 70! and above, more than 2E8
// radians, 0^0, a base of 1 for LOGXY).
struct TOracleValue {
    bool IsError = false;
    // A shown 0 is also right: the calculator's snap of residue at a zero of the function.
    bool MayBeZero = false;
    TBigFloat Value;
};

namespace oracle_detail {

// The angle in radians: degrees and grads reduced exactly in their own unit first.
inline void ToRadians(mpfr_ptr out, double x, TAngleType angle) {
    if (angle == atRad) {
        mpfr_set_d(out, x, MPFR_RNDN);
        return;
    }
    const double circle = angle == atDeg ? 360 : 400;
    TBigFloat turn;
    mpfr_set_d(out, x, MPFR_RNDN);
    mpfr_fmod(out, out, TBigFloat(circle).get(), MPFR_RNDN); // exact
    mpfr_const_pi(turn.get(), MPFR_RNDN);
    mpfr_mul(out, out, turn.get(), MPFR_RNDN);
    mpfr_div_d(out, out, circle / 2, MPFR_RNDN);
}

inline void FromRadians(mpfr_ptr value, TAngleType angle) {
    if (angle == atRad) {
        return;
    }
    TBigFloat pi;
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    mpfr_mul_d(value, value, angle == atDeg ? 180 : 200, MPFR_RNDN);
    mpfr_div(value, value, pi.get(), MPFR_RNDN);
}

inline bool SameValue(double a, double b) {
    const double epsilon = std::fmax(std::fmin(std::fabs(a), std::fabs(b)) * 1E-12, 1E-12);
    return std::fabs(a - b) <= epsilon;
}

inline bool BeyondTrigLimit(double x, TAngleType angle) {
    const double factor = angle == atDeg    ? 0.017453292519943295
                          : angle == atGrad ? 0.015707963267948967
                                            : 1;
    return std::fabs(x * factor) > 200000000;
}

inline void Trig(mpfr_ptr out, TFunction function, double x, TAngleType angle) {
    if (angle != atRad) {
        // At a multiple of the quarter turn the value is exact: 0, +-1 or a pole.
        const double quarter = angle == atDeg ? 90 : 100;
        const double rest = std::fmod(x, 4 * quarter);
        if (std::fmod(rest, quarter) == 0) {
            const int quarters = static_cast<int>(rest / quarter + 4) % 4;
            const double sine[] = {0, 1, 0, -1};
            const double cosine[] = {1, 0, -1, 0};
            const double value = function == TFunction::Sin   ? sine[quarters]
                                 : function == TFunction::Cos ? cosine[quarters]
                                 : quarters % 2 == 0          ? 0
                                                              : INFINITY;
            mpfr_set_d(out, value, MPFR_RNDN);
            return;
        }
    }
    TBigFloat radians;
    ToRadians(radians.get(), x, angle);
    if (function == TFunction::Sin) {
        mpfr_sin(out, radians.get(), MPFR_RNDN);
    } else if (function == TFunction::Cos) {
        mpfr_cos(out, radians.get(), MPFR_RNDN);
    } else {
        mpfr_tan(out, radians.get(), MPFR_RNDN);
    }
}

} // namespace oracle_detail

inline void ComputeOracle(const TFunctionCall& call, TOracleValue& result) {
    using namespace oracle_detail;
    mpfr_ptr v = result.Value.get();
    const TBigFloat x(call.X);
    const TBigFloat y(call.Y);
    TBigFloat t;
    switch (call.Function) {
    case TFunction::Sin:
    case TFunction::Cos:
    case TFunction::Tan: {
        if (BeyondTrigLimit(call.X, call.Angle)) {
            result.IsError = true;
            return;
        }
        Trig(v, call.Function, call.X, call.Angle);
        if (call.Function == TFunction::Tan) {
            Trig(t.get(), TFunction::Cos, call.X, call.Angle);
            result.IsError = mpfr_cmpabs(t.get(), TBigFloat(1E-15).get()) <= 0;
        }
        // Residue at a zero: 1E-99 for sine (1E-14 for the rest), and 1E-12 of the radians;
        // in radians sin and cos are cleared where x / pi is whole at 15 digits.
        const double radians = call.Angle == atRad   ? call.X
                               : call.Angle == atDeg ? call.X * 0.017453292519943295
                                                     : call.X * 0.015707963267948967;
        const double magnitude = std::fabs(mpfr_get_d(v, MPFR_RNDN));
        const double snap = call.Function == TFunction::Sin ? 1E-99 : 1E-14;
        result.MayBeZero = (magnitude <= snap && magnitude <= 1E-12 * std::fabs(radians)) ||
                           (call.Angle == atRad && call.Function != TFunction::Tan &&
                            magnitude <= 1E-14 * std::fabs(radians) + 1E-30);
        return;
    }
    case TFunction::ArcSin:
    case TFunction::ArcCos:
    case TFunction::ArcTan:
        if (call.Function == TFunction::ArcSin) {
            mpfr_asin(v, x.get(), MPFR_RNDN);
        } else if (call.Function == TFunction::ArcCos) {
            mpfr_acos(v, x.get(), MPFR_RNDN);
        } else {
            mpfr_atan(v, x.get(), MPFR_RNDN);
        }
        FromRadians(v, call.Angle);
        break;
    case TFunction::SinH:
    case TFunction::CosH:
        if (std::fabs(call.X) > 709.782712893384) { // e^|x| overflows
            result.IsError = true;
            return;
        }
        if (call.Function == TFunction::SinH) {
            mpfr_sinh(v, x.get(), MPFR_RNDN);
        } else {
            mpfr_cosh(v, x.get(), MPFR_RNDN);
        }
        break;
    case TFunction::TanH:
        mpfr_tanh(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::ArcSinH:
        mpfr_asinh(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::ArcCosH:
        mpfr_acosh(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::ArcTanH:
        if (SameValue(call.X, 1) || SameValue(call.X, -1)) {
            result.IsError = true;
            return;
        }
        mpfr_atanh(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::Log10:
        mpfr_log10(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::Ln:
        mpfr_log(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::LogXY:
        mpfr_log(v, y.get(), MPFR_RNDN);
        mpfr_log(t.get(), x.get(), MPFR_RNDN);
        mpfr_div(v, v, t.get(), MPFR_RNDN);
        break;
    case TFunction::Exp:
        mpfr_exp(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::Exp10:
        mpfr_exp10(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::Sqrt:
        mpfr_sqrt(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::Cbrt:
        mpfr_cbrt(v, x.get(), MPFR_RNDN);
        if (call.X < 0) {
            result.IsError = true; // a negative base with a fractional exponent
            return;
        }
        break;
    case TFunction::Root: // the index-th root of y; a whole index takes the true root
        if (std::trunc(call.X) == call.X && std::fabs(call.X) <= 2147483647) {
            mpfr_rootn_si(v, y.get(), static_cast<long>(std::fabs(call.X)), MPFR_RNDN);
            if (call.X < 0) {
                mpfr_ui_div(v, 1, v, MPFR_RNDN);
            }
            // 1 / index is no whole exponent unless the index is +-1.
            if (call.Y < 0 && std::fabs(call.X) != 1) {
                result.IsError = true;
                return;
            }
        } else {
            mpfr_ui_div(t.get(), 1, x.get(), MPFR_RNDN);
            mpfr_pow(v, y.get(), t.get(), MPFR_RNDN);
        }
        break;
    case TFunction::Square:
        mpfr_sqr(v, x.get(), MPFR_RNDN);
        break;
    case TFunction::Cube:
        mpfr_pow_ui(v, x.get(), 3, MPFR_RNDN);
        break;
    case TFunction::Reciprocal:
        mpfr_ui_div(v, 1, x.get(), MPFR_RNDN);
        break;
    case TFunction::Power:
        if (std::fabs(call.X) <= 1E-12 && std::fabs(call.Y) <= 1E-12) {
            result.IsError = true;
            return;
        }
        mpfr_pow(v, x.get(), y.get(), MPFR_RNDN);
        break;
    case TFunction::Factorial:
        if (call.X > 69 || call.X < 0 || std::trunc(call.X) != call.X) {
            result.IsError = true;
            return;
        }
        mpfr_fac_ui(v, static_cast<unsigned long>(call.X), MPFR_RNDN);
        break;
    case TFunction::Pol:
        mpfr_hypot(v, x.get(), y.get(), MPFR_RNDN);
        break;
    case TFunction::PolAngle:
        mpfr_atan2(v, y.get(), x.get(), MPFR_RNDN);
        FromRadians(v, call.Angle);
        break;
    case TFunction::Rec:
    case TFunction::RecY: {
        // r cos theta (r sin theta): as cos theta (sin theta), with its snaps and its limit,
        // times r.
        TOracleValue factor;
        const TFunction trig = call.Function == TFunction::Rec ? TFunction::Cos : TFunction::Sin;
        ComputeOracle({trig, call.Angle, call.Y}, factor);
        if (factor.IsError) {
            result.IsError = true;
            return;
        }
        mpfr_mul(v, factor.Value.get(), x.get(), MPFR_RNDN);
        result.MayBeZero = factor.MayBeZero || std::fabs(mpfr_get_d(v, MPFR_RNDN)) <= 1E-12;
        break;
    }
    case TFunction::Div:
    case TFunction::Mod: {
        TBigFloat a;
        TBigFloat b;
        mpfr_trunc(a.get(), x.get());
        mpfr_trunc(b.get(), y.get());
        if (mpfr_zero_p(b.get())) {
            result.IsError = true;
            return;
        }
        mpfr_fmod(t.get(), a.get(), b.get(), MPFR_RNDN); // exact, the sign of a
        if (call.Function == TFunction::Mod) {
            mpfr_set(v, t.get(), MPFR_RNDN);
        } else {
            mpfr_sub(v, a.get(), t.get(), MPFR_RNDN);
            mpfr_div(v, v, b.get(), MPFR_RNDN);
        }
        break;
    }
    }
    if (mpfr_nan_p(v) || mpfr_inf_p(v) || mpfr_cmpabs(v, TBigFloat(DBL_MAX).get()) > 0) {
        result.IsError = true;
    }
}

// A shown or true value as its significant digits (no trailing zeros) and the power of ten of
// the first: 0.D1D2... x 10^Exponent.
struct TDigits {
    bool Negative = false;
    std::string Digits;
    long Exponent = 0;
    bool operator==(const TDigits&) const = default;
};

inline TDigits Normalised(bool negative, std::string digits, long exponent) {
    std::size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') {
        ++lead;
    }
    digits.erase(0, lead);
    exponent -= static_cast<long>(lead);
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits.empty()) {
        return {};
    }
    return {negative, digits, exponent};
}

// The digits of a text of the normal display form: -0.0523, 1.83E93, 120, 0.
inline TDigits ShownDigits(const std::string& text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    i += negative ? 1 : 0;
    std::string digits;
    long pointAt = -1;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            pointAt = static_cast<long>(digits.size());
        } else {
            digits += text[i];
        }
    }
    long exponent = pointAt < 0 ? static_cast<long>(digits.size()) : pointAt;
    if (i < text.size()) {
        exponent += std::strtol(text.c_str() + i + 1, nullptr, 10);
    }
    return Normalised(negative, digits, exponent);
}

// The true value rounded to `count` significant digits, halves away from zero, and whether it
// lies within a thousandth of a unit of the last digit of a half (then either way is right).
struct TRoundedDigits {
    TDigits Nearest;
    TDigits Other;
    bool IsTie = false;
};

inline TRoundedDigits RoundedDigits(mpfr_srcptr value, int count) {
    if (mpfr_zero_p(value)) {
        return {};
    }
    mpfr_exp_t exponent = 0;
    char* raw =
        mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(count) + 8, value, MPFR_RNDN);
    std::string text(raw);
    mpfr_free_str(raw);
    const bool negative = text[0] == '-';
    if (negative) {
        text.erase(0, 1);
    }
    std::string kept = text.substr(0, static_cast<std::size_t>(count));
    const long rest = std::strtol(text.substr(static_cast<std::size_t>(count), 5).c_str(), nullptr,
                                  10); // 0 .. 99999 of a unit
    const auto roundedUp = [&] {
        std::string up = kept;
        int position = count - 1;
        while (position >= 0 && up[static_cast<std::size_t>(position)] == '9') {
            up[static_cast<std::size_t>(position--)] = '0';
        }
        if (position < 0) {
            return Normalised(negative, "1" + up, exponent + 1);
        }
        ++up[static_cast<std::size_t>(position)];
        return Normalised(negative, up, exponent);
    };
    const TDigits down = Normalised(negative, kept, exponent);
    const TDigits up = roundedUp();
    TRoundedDigits rounded;
    rounded.Nearest = rest >= 50000 ? up : down;
    rounded.Other = rest >= 50000 ? down : up;
    rounded.IsTie = std::labs(rest - 50000) <= 100;
    return rounded;
}

// Whether `shown` (the calculator's text at `count` digits) is right for the true value. At 15
// digits and in the subnormal range it may also show what the double nearest the true value
// shows.
inline bool IsShownRight(const std::string& shown, const TOracleValue& truth, int count) {
    if (truth.IsError || shown == "error") {
        return truth.IsError && shown == "error";
    }
    if (shown == "0" && truth.MayBeZero) {
        return true;
    }
    const TDigits digits = ShownDigits(shown);
    const TRoundedDigits rounded = RoundedDigits(truth.Value.get(), count);
    if (digits == rounded.Nearest || (rounded.IsTie && digits == rounded.Other)) {
        return true;
    }
    const double nearest = mpfr_get_d(truth.Value.get(), MPFR_RNDN);
    if (count >= 15 || std::fabs(nearest) < DBL_MIN) {
        return shown == ShownText(nearest, count);
    }
    return false;
}

inline std::string OracleText(const TOracleValue& truth) {
    if (truth.IsError) {
        return "error";
    }
    mpfr_exp_t exponent = 0;
    char* raw = mpfr_get_str(nullptr, &exponent, 10, 20, truth.Value.get(), MPFR_RNDN);
    std::string text = std::string(raw) + "E" + std::to_string(exponent) + " (0.digits)";
    mpfr_free_str(raw);
    return text;
}

} // namespace kalvio::testing
