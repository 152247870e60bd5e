/*
 * Joins Stem, the time and, for N above 1, a number into a PNG file name, replacing each byte
 * outside a small ASCII set with an underscore.
 */
#include "platform/pictures.h"

#include <ctime>
#include <string>

std::string PictureFileName(const std::string& Stem, const std::tm& When, int N) {
    char Time[32];
    std::strftime(Time, sizeof Time, "-%Y-%m-%d-%H%M%S", &When);
    std::string Name = Stem.substr(0, 200) + Time;
    if (N > 1) Name += "-" + std::to_string(N);
    for (char& C : Name) {
        const bool Safe = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') ||
                          (C >= '0' && C <= '9') || C == '.' || C == '-' || C == '_';
        if (!Safe) C = '_';
    }
    return Name + ".png";
}
