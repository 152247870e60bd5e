/*
 * Closes in on the lowest point of a single-valleyed function, each round dropping one or two
 * thirds of the interval, and returns the interval's lower end.
 */
#include "physics/physics.h"
#include "physics/tolerances.h"

// Ties go as the comparisons are written: the end values are never recomputed.
double FindMinimum(double Lo, double Hi, RealFunction F) {
    double FHi = F(Hi);
    double FLo = F(Lo);
    while (Hi - Lo >= MinimumTolerance) {
        double d = Hi - Lo;
        double c1 = Lo + d / 3;
        double c2 = Hi - d / 3;
        double Fc1 = F(c1);
        double Fc2 = F(c2);
        // No lower at c1 than at Lo, so the minimum lies in [Lo, c1].
        if (Fc1 - FLo >= 0) {
            Hi = c1;
            FHi = Fc1;
        } else if (FHi - Fc2 <= 0) {
            Lo = c2;
            FLo = Fc2;
        } else if (Fc2 - Fc1 <= 0) {
            Lo = c1;
            FLo = Fc1;
        } else {
            Hi = c2;
            FHi = Fc2;
        }
    }
    return Lo;
}
