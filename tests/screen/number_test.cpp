/*
 * Holds number reading and printing to exact agreement, with no tolerance anywhere. ParseNumber is
 * first given fixed accepted and refused texts, then compared through Nearest with
 * std::from_chars. FixedText and ExponentText are compared through Printed with snprintf,
 * character for character. In both comparisons hand-picked hard values come before generated ones
 * from fixed seeds. The tests share no state, so they can run in any order.
 */
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

struct ParseCase {
    const char* Text;
    double Expected;
};

TEST(ParseNumber, ReadsTheNumberForms) {
    const ParseCase Cases[] = {
        {"3", 3},
        {"  3.000", 3},
        {"125.000", 125},
        {"+3.5", 3.5},
        {" -0.020", -0.02},
        {"007", 7},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E3", 1000},
        {"2.5e-2", 0.025},
        {"-1.5E+2", -150},
        {"   -.25", -0.25},
        {"12345678", 12345678},
        {"99949998.000", 99949998},
        {"1e308", 1e308},
        {"0.000000000000000000000000000000000000000000000000001", 1e-51},
    };
    for (const ParseCase& C : Cases) {
        // Starting from 42, which no case expects, shows that the call really stored a result.
        double Value = 42;
        EXPECT_TRUE(ParseNumber(C.Text, Value)) << C.Text;
        EXPECT_EQ(Value, C.Expected) << C.Text;
    }
}

// Leading spaces are accepted elsewhere, but a trailing space, a tab or a newline is not. Finding
// 42 afterwards proves that a failed read leaves the caller's variable untouched, even when a
// valid prefix such as the 7 in "7 3.000" came first.
TEST(ParseNumber, UnreadableTextIsRefusedAndStoresNothing) {
    const char* Cases[] = {
        "7 3.000", "5 3.000", "3.000 ", "5-0.005",  "3-",    "--3",    "+-3",
        "1.2.3",   "3,5",     "1e5.5",  "1e",       "1e+",   "e5",     ".",
        "-.",      "-",       "",       "   ",      "\t3",   "3\n",    "0x10",
        "inf",     "-inf",    "nan",    "infinity", "1e309", "-1e309", "1e99999999999999999999",
        "3e",      "3.0E-",
    };
    for (const char* Text : Cases) {
        double Value = 42;
        EXPECT_FALSE(ParseNumber(Text, Value)) << '"' << Text << '"';
        EXPECT_EQ(Value, 42) << '"' << Text << '"';
    }
}

TEST(ParseNumber, OverflowAndNegativeZeroNeverReachTheCaller) {
    // A 1 and 400 zeros is 1e400, past the largest double of about 1.8e308, so plain digits must
    // overflow just as an exponent does.
    const std::string Huge = "1" + std::string(400, '0');
    for (const std::string& Text : {Huge, Huge + ".5", std::string("1e-400")}) {
        double Value = 42;
        EXPECT_FALSE(ParseNumber(Text, Value)) << Text;
        EXPECT_EQ(Value, 42) << Text;
    }
    for (const char* Zero : {" -0.000", "-0e5"}) {
        double Value = 42;
        EXPECT_TRUE(ParseNumber(Zero, Value)) << Zero;
        EXPECT_EQ(Value, 0) << Zero;
        // Negative zero compares equal to 0, so only the sign bit can tell them apart.
        EXPECT_FALSE(std::signbit(Value)) << Zero;
    }
}

// The nearest double, as the standard library's correctly rounding reader finds it.
double Nearest(const std::string& Text) {
    // from_chars takes neither leading spaces nor a plus sign, so the texts passed here have none.
    // Where it fails, the result stays 0.
    double Value = 0;
    std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Value;
}

TEST(ParseNumber, RoundsToTheNearestDoubleAsTheStandardReaderDoes) {
    // Halfway cases and their neighbours, long mantissas, and the ends of the normal range.
    const char* Hard[] = {
        "9007199254740993",
        "9007199254740992.5",
        "9007199254740993.0000000000000000000000000000000000000001",
        "0.1",
        "0.30000000000000004",
        "2.2250738585072014e-308",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "4.9406564584124654e-300",
        "123456789012345678901234567890",
        "3.14159265358979323846264338327950288",
        "8.98846567431158e307",
        "0.000000000000000000000000000000000000000000000000001234567",
        "1e23",
        "8.589973e9",
    };
    for (const char* Text : Hard) {
        double Value = 0;
        ASSERT_TRUE(ParseNumber(Text, Value)) << Text;
        EXPECT_EQ(Value, Nearest(Text)) << Text;
    }
    // Random mantissas of 1 to 25 digits, from 1e-300 to 1e300.
    std::mt19937_64 Random(2027);
    for (int Case = 0; Case < 20000; ++Case) {
        std::string Digits = std::to_string(Random() % 9 + 1);
        const int Length = static_cast<int>(Random() % 25);
        for (int I = 0; I < Length; ++I) Digits += static_cast<char>('0' + Random() % 10);
        const std::size_t Point = Random() % (Digits.size() + 1);
        const int Magnitude = static_cast<int>(Random() % 600) - 300;
        // Cancels the shift made by the point, so the first digit, never zero, always stands for
        // 10 to the power Magnitude. With digits 472 and Magnitude 5, Point 1 gives "4.72e5" and
        // Point 3 gives "472.e3", the same value.
        const int Exponent = Magnitude - static_cast<int>(Point) + 1;
        const std::string Text =
            Digits.substr(0, Point) + "." + Digits.substr(Point) + "e" + std::to_string(Exponent);
        double Value = 0;
        ASSERT_TRUE(ParseNumber(Text, Value)) << Text;
        ASSERT_EQ(Value, Nearest(Text)) << Text;
    }
}

TEST(ParseNumber, ValuesBelowTheNormalRangeAreRefused) {
    // The smallest normal double is about 2.2250738585072014e-308, which the test above accepts;
    // the second text lies just beneath it.
    for (const char* Text : {"1e-310", "2.225073858507e-308", "4.9e-324"}) {
        double Value = 42;
        EXPECT_FALSE(ParseNumber(Text, Value)) << Text;
        EXPECT_EQ(Value, 42) << Text;
    }
}

// The numbers as the C library prints them: the exact value rounded, ties to even.
std::string Printed(const char* Format, int Decimals, double X) {
    // The longest text needed is the largest double with six decimals: 309 digits, the point and 6
    // more, well within 400.
    char Buffer[400];
    std::snprintf(Buffer, sizeof Buffer, Format, Decimals, X);
    return Buffer;
}

TEST(NumberText, FixedAndExponentFormsRoundTheExactValueAsPrintfDoes) {
    // Ties that are exact in binary go to even; those that are not go by the exact value.
    const double Hard[] = {0.5,
                           1.5,
                           2.5,
                           0.125,
                           0.375,
                           1.0005,
                           2.675,
                           1e22,
                           9.9995,
                           9.9996,
                           999.5,
                           1e-7,
                           0,
                           -0.04,
                           -2.5,
                           5e-324,
                           1.7976931348623157e308};
    std::vector<double> Values(std::begin(Hard), std::end(Hard));
    std::mt19937_64 Random(1697);
    for (int I = 0; I < 4000; ++I) {
        // Drawing the exponent evenly gives tiny and huge values equal weight; drawing the value
        // itself would leave almost none below 1.
        std::uniform_real_distribution<double> Power(-12, 12);
        Values.push_back(std::pow(10.0, Power(Random)) * (I % 7 == 0 ? -1 : 1));
        Values.push_back(static_cast<double>(Random() % 100000) / 1000); // on a grid of ties
    }
    for (const double X : Values)
        for (int Decimals = 0; Decimals <= 6; ++Decimals) {
            // Comparing text also fixes the sign: -0.04 with one decimal must read "-0.0".
            ASSERT_EQ(FixedText(X, Decimals), Printed("%.*f", Decimals, X)) << X;
            ASSERT_EQ(ExponentText(X, Decimals), Printed("%.*e", Decimals, X)) << X;
        }
    // Seventeen decimals go beyond the loop's six, at both ends of the double range. The smaller
    // value is subnormal: it must print although ParseNumber refuses such numbers.
    ASSERT_EQ(ExponentText(1.7976931348623157e308, 17),
              Printed("%.*e", 17, 1.7976931348623157e308));
    ASSERT_EQ(ExponentText(5e-324, 17), Printed("%.*e", 17, 5e-324));
}

} // namespace
