// A point or vector of doubles in the plane: scene centimetres or metres, as the user of the value says.
#pragma once

#include <cmath>

struct CDPoint
{
    double x = 0.0;
    double y = 0.0;

    constexpr CDPoint() = default;
    constexpr CDPoint(double px, double py) : x(px), y(py) {}

    constexpr CDPoint operator+(const CDPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr CDPoint operator-(const CDPoint& o) const { return {x - o.x, y - o.y}; }
    constexpr CDPoint operator*(double f) const { return {x * f, y * f}; }
    constexpr CDPoint& operator+=(const CDPoint& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const CDPoint&) const = default;

    double Length() const { return std::hypot(x, y); }
    // The point turned about the origin by `angle` (radians, counter-clockwise).
    CDPoint Rotated(double angle) const
    {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        return {c * x - s * y, s * x + c * y};
    }
};

constexpr double Dot(const CDPoint& a, const CDPoint& b)
{
    return a.x * b.x + a.y * b.y;
}
// The z component of the cross product a x b.
constexpr double Cross(const CDPoint& a, const CDPoint& b)
{
    return a.x * b.y - a.y * b.x;
}
