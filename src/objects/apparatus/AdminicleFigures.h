// The outlines of the equipment that scales with its frame. AdminicleKinds.cpp gives them to their kinds.
#pragma once

#include "objects/core/Figure.h"

namespace adminicle {

// clang-format off
constexpr std::array kBlock{Box({0, 0}, {1, 1})};

constexpr std::array kJetTube{
    Start(0, 0), Line(0, 0.75), Line(0.05, 0.75), Line(0.05, 0.65),
    Curve({0.5, 0.65}, {0.9, 0.825}, {1, 1}),
    Curve({1, 0.4}, {0.5, 0.1}, {0.05, 0.1}),
    Line(0.05, 0), Line(0, 0),
};

constexpr std::array kCandle{
    Box({0, 0.1}, {1, 1}),
    Box({3. / 7, 0}, {4. / 7, 0.1}), // The wick.
};

// The left half of the loop, the stem and the left jaw.
constexpr std::array kTubeHolder{
    Start(0.5, 0),
    Curve({0.375, 0}, {0.25, 0.05}, {0.25, 0.1}),
    Curve({0.25, 0.15}, {0.375, 0.2}, {0.5, 0.2}),
    Line(0.5, 0.6),
    Curve({0, 0.8}, {0, 0.9}, {0.25, 1}),
    Curve({0.375, 0.8}, {0.5, 0.7}, {0.5, 0.6}),
    MirrorBack(), Close(),
    Start(0.5, 0.2), Line(0.5, 0.6), // The stem has no area, so a fill that clips the outline would hide it.
};

constexpr std::array kSpoon{
    Start(0, 0), Line(0, 0.95),
    Curve({0, 0.975}, {0.25, 1}, {0.5, 1}),
    Curve({0.75, 1}, {1, 0.975}, {1, 0.95}),
    Curve({1, 0.925}, {0.8, 0.9}, {0.6, 0.9}),
    Curve({0.4, 0.9}, {0.2, 0.91}, {0.2, 0.915}),
    Line(0.2, 0), Line(0, 0),
};

// One zone of a flame.
constexpr std::array kFlame{
    Start(0.5, 0),
    Curve({0.25, 1. / 3}, {0, 2. / 3}, {0.5, 1}),
    Curve({1, 0.5}, {0.75, 0.25}, {0.5, 0}),
};

constexpr std::array kThermometer{
    Start(0.5, 0),
    Curve({0.25, 0}, {0, 1. / 120}, {0, 1. / 60}),
    Curve({0, 1. / 30}, {0.25, 1. / 15}, {0.5, 1. / 15}),
    Curve({0.25, 1. / 15}, {0, 1. / 14}, {0, 1. / 13}),
    Line(0, 11. / 13),
    Curve({0, 12. / 13}, {0.25, 1}, {0.5, 1}),
    MirrorBack(),
};

constexpr std::array kStopper{
    Start(0, 0), Line(1. / 15, 0.4), Line(0, 0.4), Line(0.1, 0.6), Line(1. / 6, 1), MirrorBack(), Close(),
    Start(0, 0.4), Line(1, 0.4),
    Start(0.1, 0.6), Line(0.9, 0.6),
};

constexpr std::array kTaperedStopper{Start(0, 0), Line(0.25, 1), MirrorBack(), Close()};

constexpr std::array kHandleStopper{
    Box({0, 0.6}, {1, 1}),
    Start(0.2, 0.6), Line(0.25, 0.4), MirrorBack(), Close(), // The neck.
};

constexpr std::array kRubberTube{
    Start(0, 0), Line(0, 1. / 3),
    Curve({1. / 6, 1. / 3}, {1. / 3, 5. / 12}, {1. / 3, 0.5}),
    Curve({1. / 3, 7. / 12}, {1. / 6, 2. / 3}, {0, 2. / 3}),
    Line(0, 1), MirrorBack(), Close(),
};

constexpr std::array kGlassPlate{Start(0.125, 0), Line(0, 1), Line(0.875, 1), Line(1, 0), Close()};

constexpr std::array kDrop{
    Start(0.5, 0),
    Curve({0.375, 0}, {0, 0.5}, {0, 2. / 3}),
    Curve({0, 5. / 6}, {0.25, 1}, {0.5, 1}),
    MirrorBack(),
};

constexpr std::array kHeap{
    Start(0, 2. / 3),
    Curve({0, 0.2}, {1. / 9, 0}, {0.2, 0}),
    Curve({0.3, 0}, {0.45, 0.1}, {0.45, 1. / 9}),
    Curve({0.6, 0.1}, {0.7, 0}, {0.8, 0}),
    Curve({8. / 9, 0}, {1, 0.25}, {1, 0.5}),
    Line(1, 1), Line(0, 1), Line(0, 2. / 3),
};

constexpr std::array kBubbles{
    Oval({0, 0.8}, {0.2, 1}), Oval({0.4, 0.6}, {0.6, 0.8}), Oval({0.6, 0.2}, {0.8, 0.4}), Oval({0.8, 0}, {1, 0.2}),
};

constexpr std::array kSmokePuff{
    Start(2. / 3, 0.1), Curve({2. / 3, 0}, {7. / 12, 0.1}, {0.5, 0}),
                        Curve({5. / 12, 0}, {1. / 3, 0.05}, {1. / 3, 0.1}),
    Start(0.25, 0.1), Curve({0.125, 0.1}, {0, 1. / 6}, {0, 1. / 3}),
                      Curve({0.1, 1. / 3}, {1. / 6, 0.5}, {1. / 6, 2. / 3}),
    Start(0.25, 2. / 3), Curve({1. / 3, 2. / 3}, {0.5, 5. / 6}, {0.5, 11. / 12}),
    Start(2. / 3, 1), Curve({5. / 6, 1}, {11. / 12, 5. / 6}, {5. / 6, 2. / 3}),
                      Curve({2. / 3, 7. / 12}, {2. / 3, 0.5}, {1, 1. / 3}),
    Start(0, 0.5), Curve({0, 2. / 3}, {1. / 3, 5. / 6}, {0.5, 1}),
    Start(2. / 3, 1. / 6), Curve({5. / 6, 0.2}, {5. / 6, 0.25}, {11. / 12, 0.25}),
};

constexpr std::array kSmokeSwirl{
    Start(0.25, 0), Curve({0.125, 0}, {0, 1. / 12}, {0, 1. / 6}), Curve({0, 0.2}, {0.125, 0.25}, {1. / 6, 1. / 3}),
    Start(1. / 3, 2. / 3), Curve({0.4, 2. / 3}, {0.5, 5. / 6}, {0.5, 1}),
    Start(2. / 3, 1), Curve({1, 0.8}, {1, 0.6}, {2. / 3, 0.5}),
    Start(5. / 6, 1. / 3), Curve({2. / 3, 0.25}, {0.5, 0.25}, {2. / 3, 0.125}),
    Start(2. / 3, 0.25), Curve({0.5, 1. / 3}, {0.5, 0.4}, {1. / 3, 0.5}),
};

constexpr std::array kClothStrip{
    Start(0.5, 0),
    Curve({0.6, 0.2}, {0.4, 0.4}, {0.2, 0.8}),
    Line(0, 0.8), Line(0.1, 1), Line(2. / 3, 1),
    Curve({5. / 6, 1}, {1, 0.6}, {1, 0}),
    Line(0.5, 0),
    Start(0.2, 0.8), Line(0.6, 0.8), // The fold and its curl.
    Start(0.6, 0.8), Curve({0.6, 0.9}, {19. / 30, 1}, {2. / 3, 1}),
};

constexpr std::array kCotton{
    Start(0.4, 0),
    Curve({0.2, 0}, {0, 0.2}, {0, 0.4}),
    Curve({0, 0.6}, {0.25, 1}, {0.5, 1}),
    Curve({0.75, 1}, {1, 0.75}, {1, 0.5}),
    Curve({1, 0.25}, {0.75, 0}, {0.4, 0}),
    Start(0.5, 0.2), Curve({1. / 3, 0.2}, {0.25, 1. / 3}, {1. / 6, 1. / 3}), // The tufts.
    Start(0.5, 0.8), Curve({2. / 3, 0.8}, {0.75, 2. / 3}, {5. / 6, 2. / 3}),
};

// The outer spray, then the inner one.
constexpr std::array kFountain{
    Start(0, 1),
    Curve({1. / 9, 2. / 3}, {1. / 6, 0.2}, {1. / 3, 0}),
    Curve({5. / 12, 0}, {0.5, 1. / 6}, {0.5, 1. / 3}),
    MirrorBack(),
    Start(0.2, 1),
    Curve({4. / 15, 11. / 15}, {0.3, 7. / 15}, {0.4, 0.2}),
    Curve({0.4, 0.2}, {0.5, 4. / 15}, {0.5, 1. / 3}),
    MirrorBack(),
};

constexpr std::array kPinchClamp{
    Start(1, 0),
    Curve({1, 0.25}, {0.8, 0.5}, {0.6, 0.5}),
    Curve({0.4, 0.5}, {0.2, 0.25}, {0.2, 0}),
    Line(0, 0), Line(0, 1), Line(0.2, 1),
    Curve({0.2, 0.75}, {0.4, 0.5}, {0.6, 0.5}),
    Curve({0.8, 0.5}, {1, 0.75}, {1, 1}),
};

// Half a link of the iron wire. It continues a path that stands at (0, 0.5).
constexpr std::array kWireArch{Curve({0, 0.25}, {0.25, 0}, {0.5, 0}), Curve({0.75, 0}, {1, 0.25}, {1, 0.5})};

constexpr std::array kFoil{
    Start(0, 0.25),
    Curve({0, 0.125}, {0.25, 0}, {0.5, 0}),
    Curve({0.75, 0}, {1, 0.125}, {1, 0.25}),
    Line(1, 0.75),
    Curve({1, 0.875}, {0.75, 1}, {0.5, 1}),
    Curve({0.25, 1}, {0, 0.875}, {0, 0.75}),
    Line(0, 0.25),
    Start(0, 0.25), Line(1, 0.25),
    Start(0, 5. / 12), Line(1, 5. / 12),
    Start(0, 7. / 12), Line(1, 7. / 12),
    Start(0, 0.75), Line(1, 0.75),
};

constexpr std::array kMatch{
    Start(1. / 8, 0.5),
    Curve({1. / 8, 0.25}, {3. / 32, 0}, {1. / 16, 0}),
    Curve({1. / 32, 0}, {0, 0.25}, {0, 0.5}),
    Curve({0, 0.75}, {1. / 32, 1}, {1. / 16, 1}),
    Curve({3. / 32, 1}, {1. / 8, 0.75}, {1. / 8, 0.5}),
    Start(1. / 8, 0.5), Line(1, 0.5), // The stick.
};

constexpr std::array kGranule{
    Start(0, 0.5),
    Curve({0, 0.25}, {0.125, 0}, {0.5, 0}),
    Curve({5. / 6, 0}, {1, 0.25}, {1, 0.5}),
    Curve({1, 0.75}, {0.75, 1}, {0.5, 1}),
    Curve({0.25, 1}, {0, 0.125}, {0, 0.5}),
};

constexpr std::array kStrip{
    Start(0.1, 0),
    Curve({0.05, 0}, {0, 0.6}, {0, 0.5}),
    Curve({0, 5. / 6}, {0.05, 1}, {0.1, 1}),
    Line(1, 1), Line(1, 0), Line(0.1, 0),
};

constexpr std::array kRays{
    Start(1. / 7, 0.25), Line(0.25, 1. / 3),
    Start(1. / 6, 1. / 9), Line(1. / 3, 0.25),
    Start(1. / 3, 0), Line(0.5, 0.25),
    Start(0.75, 1. / 9), Line(0.625, 0.2),
    Start(1, 0.2), Line(0.6, 1. / 3),
    Start(8. / 9, 2. / 3), Line(0.75, 0.5),
    Start(0.8, 7. / 9), Line(0.5, 0.5),
    Start(0.6, 8. / 9), Line(0.5, 7. / 9),
    Start(1. / 3, 1), Line(1. / 3, 7. / 9),
    Start(0, 8. / 9), Line(0.2, 2. / 3),
    Start(0, 0.5), Line(1. / 3, 0.5),
    Start(1. / 6, 0.2), Line(1. / 3, 1. / 3),
};

constexpr std::array kTongs{
    // From the tip along the upper arm, round its handle and back.
    Start(0, 0.75),
    Curve({0, 7. / 12}, {1. / 9, 1. / 3}, {2. / 9, 1. / 3}),
    Line(0.5, 1. / 3),
    Curve({0.5, 0.25}, {0.525, 1. / 6}, {0.55, 1. / 6}),
    Curve({0.575, 1. / 6}, {0.6, 0.25}, {0.6, 1. / 3}),
    Line(29. / 30, 1. / 3),
    Curve({29. / 30, 0.25}, {14. / 15, 1. / 6}, {0.9, 1. / 6}),
    Curve({13. / 15, 1. / 6}, {5. / 6, 0.25}, {5. / 6, 1. / 3}),
    Line(0.8, 1. / 3),
    Curve({0.8, 1. / 6}, {0.85, 0}, {0.9, 0}),
    Curve({0.95, 0}, {1, 1. / 6}, {1, 1. / 3}),
    Curve({1, 5. / 12}, {29. / 30, 0.5}, {14. / 15, 0.5}),
    Line(0.6, 0.5),
    Curve({0.6, 5. / 12}, {0.575, 1. / 3}, {0.55, 1. / 3}),
    Curve({0.525, 1. / 3}, {0.5, 5. / 12}, {0.5, 0.5}),
    Line(2. / 9, 0.5),
    Curve({1. / 9, 0.5}, {0, 0.625}, {0, 0.75}),
    // The lower arm.
    Curve({0, 0.625}, {1. / 9, 0.5}, {2. / 9, 0.5}),
    Line(0.5, 0.5),
    Curve({0.5, 7. / 12}, {0.525, 2. / 3}, {0.55, 2. / 3}),
    Curve({0.575, 2. / 3}, {0.6, 7. / 12}, {0.6, 0.5}),
    Line(14. / 15, 0.5),
    Curve({29. / 30, 0.5}, {1, 7. / 12}, {1, 2. / 3}),
    Curve({1, 5. / 6}, {0.95, 1}, {0.9, 1}),
    Curve({0.85, 1}, {0.8, 5. / 6}, {0.8, 2. / 3}),
    Line(29. / 30, 2. / 3),
    Curve({29. / 30, 0.75}, {14. / 15, 5. / 6}, {0.9, 5. / 6}),
    Curve({13. / 15, 5. / 6}, {5. / 6, 0.75}, {5. / 6, 2. / 3}),
    Line(0.6, 2. / 3),
    Curve({0.6, 0.75}, {0.575, 5. / 6}, {0.55, 5. / 6}),
    Curve({0.525, 5. / 6}, {0.5, 0.75}, {0.5, 2. / 3}),
    Line(2. / 9, 2. / 3),
    Curve({1. / 9, 2. / 3}, {0, 17. / 24}, {0, 0.75}),
};

constexpr std::array kKey{
    Start(0.5, 0),
    Curve({0.25, 0}, {0, 1. / 12}, {0, 1. / 6}),
    Curve({0, 0.25}, {0.125, 1. / 3}, {0.25, 1. / 3}),
    Line(0.25, 1),
    Curve({0.5, 1}, {0.75, 15. / 16}, {0.75, 0.875}),
    Curve({0.75, 13. / 16}, {2. / 3, 0.75}, {7. / 12, 0.75}),
    Curve({2. / 3, 0.75}, {0.75, 11. / 16}, {0.75, 0.625}),
    Curve({0.75, 9. / 16}, {2. / 3, 0.5}, {7. / 12, 0.5}),
    Line(0.75, 7. / 16), Line(0.75, 1. / 3),
    Curve({0.875, 1. / 3}, {1, 0.25}, {1, 1. / 6}),
    Curve({1, 1. / 12}, {0.75, 0}, {0.5, 0}),
};

constexpr std::array kDrawingPin{
    Start(0, 0), Line(3. / 7, 0.1), Line(3. / 7, 0.9), Line(0.5, 1), MirrorBack(), Close(),
};
// clang-format on

} // namespace adminicle
