#include "ui/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
    for (const ParseCase& C : Cases) EXPECT_EQ(ParseNumber(C.Text), C.Expected) << C.Text;
}

TEST(ParseNumber, UnreadableTextGivesZero) {
    const char* Cases[] = {
        "7 3.000", "5 3.000", "3.000 ", "5-0.005",  "3-",    "--3",    "+-3",
        "1.2.3",   "3,5",     "1e5.5",  "1e",       "1e+",   "e5",     ".",
        "-.",      "-",       "",       "   ",      "\t3",   "3\n",    "0x10",
        "inf",     "-inf",    "nan",    "infinity", "1e309", "-1e309", "1e99999999999999999999",
        "3e",      "3.0E-",
    };
    for (const char* Text : Cases) EXPECT_EQ(ParseNumber(Text), 0) << '"' << Text << '"';
}

TEST(ParseNumber, OverflowAndNegativeZeroNeverReachTheCaller) {
    const std::string Huge = "1" + std::string(400, '0');
    EXPECT_EQ(ParseNumber(Huge), 0);
    EXPECT_EQ(ParseNumber(Huge + ".5"), 0);
    EXPECT_FALSE(std::signbit(ParseNumber(" -0.000")));
    EXPECT_FALSE(std::signbit(ParseNumber("-0e5")));
}

} // namespace
