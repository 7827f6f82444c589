#pragma once
// A 2D vector of the CAD host's geometry library: a plain pair of doubles.

class AcGeVector2d {
public:
    AcGeVector2d() = default;
    AcGeVector2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    friend bool operator==(const AcGeVector2d& a, const AcGeVector2d& b) {
        return a.x == b.x && a.y == b.y;
    }

    double x = 0.0;
    double y = 0.0;
};
