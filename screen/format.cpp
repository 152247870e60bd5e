#include "screen/screen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The decimal digits of |X| rounded to Decimals places, ties judged on its 18-digit expansion.
std::string RoundedDigits(double Magnitude, int Decimals, int& IntegerDigits) {
    char Buffer[40];
    std::snprintf(Buffer, sizeof Buffer, "%.17e", Magnitude);
    std::string Digits;
    Digits += Buffer[0];
    Digits.append(Buffer + 2, 17);
    const int Exponent = std::atoi(Buffer + 20);
    // Digits[0] stands for 10^Exponent; keep those down to 10^-Decimals.
    int Kept = Exponent + 1 + Decimals;
    if (Kept < 0) { // even the first digit lies below the last decimal kept
        IntegerDigits = 1;
        return std::string(static_cast<std::size_t>(Decimals) + 1, '0');
    }
    bool Up =
        Kept < static_cast<int>(Digits.size()) && Digits[static_cast<std::size_t>(Kept)] >= '5';
    if (Kept < static_cast<int>(Digits.size()))
        Digits.resize(static_cast<std::size_t>(Kept));
    else
        Digits.append(static_cast<std::size_t>(Kept) - Digits.size(), '0');
    for (int i = Kept - 1; Up && i >= 0; --i) {
        char& D = Digits[static_cast<std::size_t>(i)];
        if (D == '9') {
            D = '0';
        } else {
            ++D;
            Up = false;
        }
    }
    IntegerDigits = Exponent + 1;
    if (Up) {
        Digits.insert(Digits.begin(), '1');
        ++IntegerDigits;
    }
    // Pad so that there is always a digit before the point.
    if (IntegerDigits < 1) {
        Digits.insert(0, static_cast<std::size_t>(1 - IntegerDigits), '0');
        IntegerDigits = 1;
    }
    return Digits;
}

} // namespace

std::string FormatNumber(double X, int Width, int Decimals) {
    std::string Text;
    if (X < 0) Text += '-';
    if (!std::isfinite(X)) {
        Text += std::isnan(X) ? "NaN" : "Inf";
    } else {
        int IntegerDigits = 0;
        const std::string Digits = RoundedDigits(std::fabs(X), Decimals, IntegerDigits);
        std::size_t Start = 0; // no leading zeros before the units digit
        while (static_cast<int>(Start) < IntegerDigits - 1 && Digits[Start] == '0') ++Start;
        Text.append(Digits, Start, static_cast<std::size_t>(IntegerDigits) - Start);
        Text += '.';
        Text.append(Digits, static_cast<std::size_t>(IntegerDigits), std::string::npos);
    }
    if (static_cast<int>(Text.size()) < Width)
        Text.insert(0, static_cast<std::size_t>(Width) - Text.size(), ' ');
    return Text;
}
