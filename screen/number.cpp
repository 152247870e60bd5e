#include "screen/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

// Decimal text to the nearest double, ties to even, without the C library's reader, whose long
// double machinery is most of what the web page would otherwise carry for reading a number.

namespace {

// More significant digits than this never change the rounding, once a dropped non-zero digit is
// kept as a trailing 1.
constexpr int KeptDigits = 800;
// A decimal exponent beyond this, either way, is out of a double's range whatever the digits.
constexpr int ExponentCap = 100000;

// A non-negative integer, least significant 32-bit word first, with no leading zero words.
using Big = std::vector<std::uint32_t>;

void MultiplyAdd(Big& N, std::uint32_t Factor, std::uint32_t Add) {
    std::uint64_t Carry = Add;
    for (std::uint32_t& Word : N) {
        Carry += static_cast<std::uint64_t>(Word) * Factor;
        Word = static_cast<std::uint32_t>(Carry);
        Carry >>= 32;
    }
    if (Carry != 0) N.push_back(static_cast<std::uint32_t>(Carry));
}

int BitLength(const Big& N) {
    if (N.empty()) return 0;
    int Bits = 32 * static_cast<int>(N.size() - 1);
    for (std::uint32_t Top = N.back(); Top != 0; Top >>= 1) ++Bits;
    return Bits;
}

bool Bit(const Big& N, int I) {
    const auto Word = static_cast<std::size_t>(I / 32);
    return Word < N.size() && ((N[Word] >> (I % 32)) & 1U) != 0;
}

Big ShiftedLeft(const Big& N, int Bits) {
    Big Out(static_cast<std::size_t>(Bits / 32), 0);
    std::uint32_t Carry = 0;
    const int Part = Bits % 32;
    for (const std::uint32_t Word : N) {
        Out.push_back(Part == 0 ? Word : (Word << Part) | Carry);
        Carry = Part == 0 ? 0 : Word >> (32 - Part);
    }
    if (Carry != 0) Out.push_back(Carry);
    return Out;
}

int Compare(const Big& A, const Big& B) {
    if (A.size() != B.size()) return A.size() < B.size() ? -1 : 1;
    for (std::size_t I = A.size(); I-- > 0;)
        if (A[I] != B[I]) return A[I] < B[I] ? -1 : 1;
    return 0;
}

// A -= B, for A >= B.
void Subtract(Big& A, const Big& B) {
    std::int64_t Borrow = 0;
    for (std::size_t I = 0; I < A.size(); ++I) {
        std::int64_t Word = static_cast<std::int64_t>(A[I]) - Borrow -
                            (I < B.size() ? static_cast<std::int64_t>(B[I]) : 0);
        Borrow = Word < 0 ? 1 : 0;
        A[I] = static_cast<std::uint32_t>(Word + (Borrow << 32));
    }
    while (!A.empty() && A.back() == 0) A.pop_back();
}

// N / Divisor in place; the remainder.
std::uint32_t DivideSmall(Big& N, std::uint32_t Divisor) {
    std::uint64_t Rest = 0;
    for (std::size_t I = N.size(); I-- > 0;) {
        const std::uint64_t Part = (Rest << 32) | N[I];
        N[I] = static_cast<std::uint32_t>(Part / Divisor);
        Rest = Part % Divisor;
    }
    while (!N.empty() && N.back() == 0) N.pop_back();
    return static_cast<std::uint32_t>(Rest);
}

// The exact decimal digits of a finite Magnitude > 0, with no zero first or last, and the power
// of ten the first stands for: a double is M 2^E, which is M 5^-E 10^E when E < 0.
std::string ExactDigits(double Magnitude, int& FirstPower) {
    int Exponent = 0;
    auto Mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(Magnitude, &Exponent), 53));
    Exponent -= 53;
    for (; (Mantissa & 1U) == 0; Mantissa >>= 1) ++Exponent;
    Big N{static_cast<std::uint32_t>(Mantissa), static_cast<std::uint32_t>(Mantissa >> 32)};
    if (N.back() == 0) N.pop_back();
    if (Exponent > 0) N = ShiftedLeft(N, Exponent);
    int Fives = -Exponent;
    for (; Fives >= 13; Fives -= 13) MultiplyAdd(N, 1220703125, 0); // 5^13
    for (; Fives > 0; --Fives) MultiplyAdd(N, 5, 0);
    std::string Digits; // the least significant first, until reversed
    while (!N.empty()) {
        std::uint32_t Chunk = DivideSmall(N, 1000000000);
        for (int I = 0; I < 9; ++I, Chunk /= 10) Digits += static_cast<char>('0' + Chunk % 10);
    }
    while (Digits.back() == '0') Digits.pop_back();
    std::reverse(Digits.begin(), Digits.end());
    FirstPower = static_cast<int>(Digits.size()) - 1 + std::min(Exponent, 0);
    while (Digits.back() == '0') Digits.pop_back();
    return Digits;
}

// Digits, the first standing for 10^First, rounded to a multiple of 10^Last, ties to even; a
// carry raises First. Empty when they round to 0.
std::string RoundedAt(std::string Digits, int& First, int Last) {
    const int Keep = First - Last + 1;
    if (Keep < 0) return "";
    if (Keep >= static_cast<int>(Digits.size())) return Digits;
    const auto Cut = static_cast<std::size_t>(Keep);
    const char Next = Digits[Cut];
    const bool Beyond = Digits.find_first_not_of('0', Cut + 1) != std::string::npos;
    Digits.resize(Cut);
    const bool Odd = Keep > 0 && (Digits.back() - '0') % 2 == 1;
    if (Next < '5' || (Next == '5' && !Beyond && !Odd)) {
        while (!Digits.empty() && Digits.back() == '0') Digits.pop_back();
        return Digits;
    }
    while (!Digits.empty() && Digits.back() == '9') Digits.pop_back();
    if (Digits.empty()) {
        ++First;
        return "1";
    }
    ++Digits.back();
    return Digits;
}

// The digits of powers High down to Low of Digits, whose first stands for 10^First.
std::string DigitsBetween(const std::string& Digits, int First, int High, int Low) {
    std::string Out;
    for (int Power = High; Power >= Low; --Power) {
        const int At = First - Power;
        Out += At >= 0 && At < static_cast<int>(Digits.size())
                   ? Digits[static_cast<std::size_t>(At)]
                   : '0';
    }
    return Out;
}

// Q 2^Exponent, with Sticky when something non-zero lies below Q's last bit, rounded to 53 bits.
double Rounded(std::uint64_t Q, int Exponent, bool Sticky) {
    int Length = 0;
    for (std::uint64_t Rest = Q; Rest != 0; Rest >>= 1) ++Length;
    if (Length > 53) {
        const int Drop = Length - 53;
        const std::uint64_t Low = Q & ((std::uint64_t{1} << Drop) - 1);
        const std::uint64_t Half = std::uint64_t{1} << (Drop - 1);
        Q >>= Drop;
        Exponent += Drop;
        if (Low > Half || (Low == Half && (Sticky || (Q & 1U) != 0))) ++Q;
    }
    return std::ldexp(static_cast<double>(Q), Exponent);
}

// N 10^Exponent, rounded.
double Scaled(Big N, int Exponent) {
    if (Exponent >= 0) {
        for (int I = 0; I < Exponent; ++I) MultiplyAdd(N, 10, 0);
        const int Low = std::max(0, BitLength(N) - 64);
        std::uint64_t Q = 0;
        for (int I = BitLength(N) - 1; I >= Low; --I) Q = (Q << 1) | (Bit(N, I) ? 1U : 0U);
        bool Sticky = false;
        for (int I = 0; I < Low && !Sticky; ++I) Sticky = Bit(N, I);
        return Rounded(Q, Low, Sticky);
    }
    Big D{1};
    for (int I = 0; I < -Exponent; ++I) MultiplyAdd(D, 10, 0);
    // N 2^Shift / D then has 56 or 57 bits, two more than rounding needs.
    const int Shift = BitLength(D) - BitLength(N) + 56;
    Big Rest = ShiftedLeft(N, std::max(Shift, 0));
    if (Shift < 0) D = ShiftedLeft(D, -Shift);
    std::uint64_t Q = 0;
    for (int I = BitLength(Rest) - BitLength(D); I >= 0; --I) {
        const Big Part = ShiftedLeft(D, I);
        Q <<= 1;
        if (Compare(Rest, Part) >= 0) {
            Subtract(Rest, Part);
            Q |= 1U;
        }
    }
    return Rounded(Q, -Shift, !Rest.empty());
}

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// The decimal digits of |X| rounded to Decimals places, ties judged on its 18-digit expansion.
std::string RoundedDigits(double Magnitude, int Decimals, int& IntegerDigits) {
    int Exponent = 0;
    std::string Digits = Magnitude == 0 ? "" : ExactDigits(Magnitude, Exponent);
    Digits = RoundedAt(Digits, Exponent, Exponent - 17);
    Digits = DigitsBetween(Digits, Exponent, Exponent, Exponent - 17);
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

bool ParseNumber(const std::string& Text, double& Value) {
    std::size_t I = 0;
    while (I < Text.size() && Text[I] == ' ') ++I;
    const bool Negative = I < Text.size() && Text[I] == '-';
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
    // The significant digits in N, as an integer, and the power of ten that scales it.
    Big N;
    int Digits = 0;
    long Exponent = 0;
    bool Dropped = false, HasDigit = false, Point = false;
    for (; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C == '.' && !Point) {
            Point = true;
            continue;
        }
        if (!IsDigit(C)) break;
        HasDigit = true;
        if (Point) --Exponent;
        if (Digits == 0 && C == '0') continue;
        if (Digits == KeptDigits) {
            Dropped = Dropped || C != '0';
            ++Exponent;
            continue;
        }
        MultiplyAdd(N, 10, static_cast<std::uint32_t>(C - '0'));
        ++Digits;
    }
    if (!HasDigit) return false;
    if (I < Text.size() && (Text[I] == 'E' || Text[I] == 'e')) {
        ++I;
        const bool Down = I < Text.size() && Text[I] == '-';
        if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
        if (I == Text.size() || !IsDigit(Text[I])) return false;
        long Power = 0;
        for (; I < Text.size() && IsDigit(Text[I]); ++I)
            Power = std::min<long>(10 * Power + (Text[I] - '0'), ExponentCap);
        Exponent += Down ? -Power : Power;
    }
    if (I != Text.size()) return false;
    if (Dropped) {
        MultiplyAdd(N, 10, 1);
        ++Digits;
        --Exponent;
    }
    double Magnitude = 0;
    if (N.empty()) {
        Magnitude = 0;
    } else if (Digits + Exponent > 310 || Digits + Exponent < -308) {
        return false; // beyond 1e309, or below 1e-308, whatever the digits
    } else if (Digits <= 15 && Exponent >= -22 && Exponent <= 22) {
        // Both factors are exact doubles, so one rounding gives the nearest.
        const double Whole =
            Rounded(N.size() > 1 ? (std::uint64_t{N[1]} << 32) | N[0] : N[0], 0, false);
        static constexpr double Tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        Magnitude = Exponent >= 0 ? Whole * Tens[Exponent] : Whole / Tens[-Exponent];
    } else {
        Magnitude = Scaled(N, static_cast<int>(Exponent));
    }
    // A value too large for a double, or too small to be told from 0, may not reach the program.
    if (!std::isfinite(Magnitude) ||
        (!N.empty() && !(Magnitude >= std::numeric_limits<double>::min())))
        return false;
    // + 0.0 turns a negative zero into a plain 0.
    Value = (Negative ? -Magnitude : Magnitude) + 0.0;
    return true;
}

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

namespace {

std::string NotFinite(double X) {
    return std::string(std::signbit(X) ? "-" : "") + (std::isnan(X) ? "nan" : "inf");
}

} // namespace

std::string FixedText(double X, int Decimals) {
    if (!std::isfinite(X)) return NotFinite(X);
    int First = 0;
    std::string Digits = X == 0 ? "" : ExactDigits(std::fabs(X), First);
    Digits = RoundedAt(Digits, First, -Decimals);
    std::string Text = std::signbit(X) ? "-" : "";
    Text += Digits.empty() || First < 0 ? "0" : DigitsBetween(Digits, First, First, 0);
    if (Decimals > 0) Text += "." + DigitsBetween(Digits, First, -1, -Decimals);
    return Text;
}

std::string ExponentText(double X, int Decimals) {
    if (!std::isfinite(X)) return NotFinite(X);
    int First = 0;
    std::string Digits = X == 0 ? "" : ExactDigits(std::fabs(X), First);
    Digits = RoundedAt(Digits, First, First - Decimals);
    const std::string Shown = DigitsBetween(Digits, First, First, First - Decimals);
    std::string Text = std::signbit(X) ? "-" : "";
    Text += Shown.substr(0, 1);
    if (Decimals > 0) Text += "." + Shown.substr(1);
    const int Power = std::abs(First);
    return Text + (First < 0 ? "e-" : "e+") + (Power < 10 ? "0" : "") + std::to_string(Power);
}
