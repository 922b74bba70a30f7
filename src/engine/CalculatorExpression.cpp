// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/CalculatorExpression.h"

#include "engine/CalculatorEvaluator.inl"
#include "engine/DoubleDouble.h"

#include <cmath>
#include <string>

namespace kalvio {

namespace {

constexpr double kRadToDeg = 57.29577951308232;
constexpr double kRadToGrad = 63.66197723675813;
constexpr double kTwoPow52 = 4503599627370496.0;

// Rounds an angle to 15 decimal places where the double can still hold them, so that exact
// angles such as 45 come out clean.
double RoundAngle(double theta) {
    double scaled = theta * 1E15;
    if (std::fabs(scaled) < kTwoPow52) {
        scaled = std::nearbyint(scaled);
    }
    return scaled * 1E-15;
}

} // namespace

template class TCalculatorEvaluator<TExpression, double>;

double TCalculatorExpression::Factor() {
    double value = 0;
    if (!ReadRegister(value)) {
        value = Token == ekPol || Token == ekRec ? ReadCoordinateConversion(Token)
                                                 : TExpression::Factor();
    }
    return Checked(value);
}

double TCalculatorExpression::ReadCoordinateConversion(TExpressionKey conversion) {
    NextToken();
    const double first = EvalSum();
    NextToken(); // the separator, normally ","
    const double second = EvalSum();
    if (Token == ekRParen) {
        NextToken();
    }
    double value = 0;
    if (conversion == ekPol) {
        const double r = Checked(Hypotenuse(first, second));
        SetVarX(r);
        double theta = Checked(std::atan2(second, first));
        if (AngleMode() == atDeg) {
            theta = RoundAngle(theta * kRadToDeg);
        } else if (AngleMode() == atRad) {
            theta = RoundAngle(theta);
        } else {
            theta *= kRadToGrad;
        }
        SetVarY(theta);
        value = r;
    } else {
        // Through the functions themselves, so that Rec(2,90) gives an X of exactly 0.
        // No negative zero in a register.
        SetVarX(Checked(first * EvalTrig(ekCos, second)) + 0.0);
        SetVarY(Checked(first * EvalTrig(ekSin, second)) + 0.0);
        value = VarX();
    }
    if (C != ekEnd) {
        RaiseError(enSyntaxError);
    }
    return value;
}

} // namespace kalvio
