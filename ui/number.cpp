#include "ui/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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
