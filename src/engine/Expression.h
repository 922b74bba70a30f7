// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/AngleType.h"
#include "engine/DoubleArithmetic.h"
#include "engine/ExpressionGrammar.h"

#include <cmath>
#include <string>
#include <string_view>

namespace kalvio {

// Evaluates a key list in IEEE double arithmetic with the shared grammar (TExpressionGrammar).
// Infinities and NaNs are allowed to arise and are turned into enInfinityError / enNanError at
// the end of every grammar level and of every primary; an integer quotient or remainder by zero
// throws EIntegerDivisionError. Beyond the shared grammar it reads degree-minute-second numbers
// and the root operator, and evaluates every function key by its row (FunctionTable.h).
class TExpression : public TExpressionGrammar<TExpression, double> {
public:
    TExpression() { AddTokenRows({.HasSexagesimalAndRoot = true}); }

    TAngleType AngleMode() const { return FAngleMode; }
    void SetAngleMode(TAngleType AAngleMode) { FAngleMode = AAngleMode; }
    // Kept for the keypad's hyp latch; evaluation does not read it.
    bool IsHyp() const { return FIsHyp; }
    void SetIsHyp(bool AIsHyp) { FIsHyp = AIsHyp; }

    // The grammar's hooks (see CExpressionEngine).
    // A sum that is only rounding residue (0.1+0.2-0.3 leaves 5.6E-17) becomes 0; an exact
    // small difference stays.
    double Add(double a, double b) const { return WithoutResidue(a + b, a, b); }
    double Subtract(double a, double b) const { return WithoutResidue(a - b, a, b); }
    double Multiply(double a, double b) const { return a * b; }
    double Divide(double a, double b) const { return a / b; }
    double IntegerDivide(double a, double b, bool isRemainder) const {
        return IntegerDivision(a, b, isRemainder);
    }
    double Power(double base, double exponent) {
        if (base == 0 && exponent == 0) {
            RaiseError(enNanError);
        }
        return RealPower(base, exponent);
    }
    double Postfix(TExpressionKey op, double value);
    double Root(double index, double radicand) const { return RealRoot(index, radicand); }
    // Raises enNanError for a NaN and enInfinityError for an infinity; returns the value.
    double Checked(double value) {
        if (std::isnan(value)) {
            RaiseError(enNanError);
        }
        if (std::isinf(value)) {
            RaiseError(enInfinityError);
        }
        return value;
    }
    double Pi() const { return RealPi; }
    void StartEvaluation() {}
    double ExtraFactor();

protected:
    // Also reads a sexagesimal number that starts with ekDms.
    void ReadNumber() override;

    // A trigonometric or hyperbolic function of x in the angle unit, exactly 0 at its zeros;
    // raises for an infinity or a NaN.
    double EvalTrig(TExpressionKey function, double x);

private:
    static double WithoutResidue(double sum, double a, double b) {
        const double larger = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(sum) <= RealResidue && std::fabs(sum) <= RealResidue * larger ? 0 : sum;
    }
    double ReadDms(std::string_view First);
    double ReadHexOrBinNumber(bool isHex);
    double TextToNumber(std::string_view text);
    double Factorial(double x);

    TAngleType FAngleMode = atDeg;
    bool FIsHyp = false;
};

extern template class TExpressionGrammar<TExpression, double>;

} // namespace kalvio
