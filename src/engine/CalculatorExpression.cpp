// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/CalculatorExpression.h"

#include "engine/CalculatorEvaluator.inl"
#include "engine/DoubleDouble.h"
#include "engine/InverseTrigonometry.h"
#include "engine/Trigonometry.h"

#include <cmath>
#include <string>

namespace kalvio {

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
        SetVarY(Checked(PointAngle(second, first, AngleMode())) + 0.0);
        value = r;
    } else {
        // Through the functions themselves for their limit and their zeros, so that Rec(2,90)
        // gives an X of exactly 0; else the product rounded once. No negative zero in a register.
        const double cosine = EvalTrig(ekCos, second);
        SetVarX(Checked(cosine == 0 ? 0 : ScaledCosine(first, second, AngleMode())) + 0.0);
        const double sine = EvalTrig(ekSin, second);
        SetVarY(Checked(sine == 0 ? 0 : ScaledSine(first, second, AngleMode())) + 0.0);
        value = VarX();
    }
    if (C != ekEnd) {
        RaiseError(enSyntaxError);
    }
    return value;
}

} // namespace kalvio
