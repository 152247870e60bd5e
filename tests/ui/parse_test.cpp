/*
 * Checks ParseNumber through both of its results, the returned bool and the double it stores.
 * Accepted texts must give the exact value, and refused ones must leave the caller's variable as
 * it was. Each case starts from a fresh variable, so no case depends on another.
 */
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
    for (const ParseCase& C : Cases) {
        // 42 is no case's expected value, so a call that returned true without storing would still
        // fail.
        double Value = 42;
        EXPECT_TRUE(ParseNumber(C.Text, Value)) << C.Text;
        EXPECT_EQ(Value, C.Expected) << C.Text;
    }
}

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
    // 1 followed by 400 zeros is far above the largest double, about 1.8e308, while 1e-400 is too
    // small to be told from 0. Both are well-formed, so only the range check can refuse them.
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
        // -0.0 compares equal to 0, so the EXPECT_EQ above would pass with the sign still there;
        // only signbit tells them apart.
        EXPECT_FALSE(std::signbit(Value)) << Zero;
    }
}

} // namespace
