// Three-dimensional vectors, with x to the right, y downwards and z towards the viewer, and their picture on the page.
#pragma once

#include "platform/Geometry.h"

#include <tuple>

struct Vec3
{
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    bool operator==(const Vec3&) const = default;

    constexpr double Dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Cross(Vec3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    double Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Unit() const { return *this * (1 / Length()); }
};

// Three unit vectors at right angles.
struct Basis
{
    Vec3 first{1, 0, 0};
    Vec3 second{0, 1, 0};
    Vec3 third{0, 0, 1};

    // The first vector runs along the axis, and the second leans towards the first hint that is not in line with it.
    static Basis Along(Vec3 axis, std::span<const Vec3> hints)
    {
        const Vec3 first = axis.Unit();
        const auto isAside = [&](Vec3 hint) { return first.Cross(hint).Length() > 0.01; };
        const auto hint = std::ranges::find_if(hints, isAside);
        const Vec3 side = hint != hints.end() ? *hint : isAside({0, 1, 0}) ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
        const Vec3 third = first.Cross(side).Unit();
        return {first, third.Cross(first), third};
    }

    // Turns the vector the way that takes this basis to the other.
    Vec3 Carry(Vec3 v, const Basis& to) const
    {
        return to.first * v.Dot(first) + to.second * v.Dot(second) + to.third * v.Dot(third);
    }
};

// Turns about X, then Y, then Z. Positive angles carry the front down, the front to the right, and the top to the
// right.
inline Vec3 Turned(Vec3 v, const Vec3& angles)
{
    const auto turn = [](double& a, double& b, double angle) {
        std::tie(a, b) =
            std::pair{a * std::cos(angle) - b * std::sin(angle), a * std::sin(angle) + b * std::cos(angle)};
    };
    turn(v.z, v.y, angles.x);
    turn(v.z, v.x, angles.y);
    turn(v.x, v.y, angles.z);
    return v;
}

// What lies in front of the page moves left and down.
inline PointF ProjectOblique(Vec3 p)
{
    constexpr double kShift = std::numbers::sqrt2 / 2;
    return {p.x - p.z * kShift, p.y + p.z * kShift};
}
