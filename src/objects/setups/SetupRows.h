// The rows that a set-up's recipe is written in: one for each member, naming only what differs from the usual styles,
// which are the set-ups' own and not the view's defaults.
#pragma once

#include "objects/apparatus/AdminicleKinds.h"
#include "objects/apparatus/HobDeskKinds.h"
#include "objects/core/Styles.h"
#include "objects/setups/Setups.h"
#include "objects/tubing/LinkerKinds.h"
#include "objects/tubing/PipeKinds.h"
#include "objects/vessel/VesselKinds.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

enum class Member
{
    VESSEL,
    APPARATUS,
    STAND,
    TUBE,
    CONNECTOR,
    TEXT,
};

// The fields of a line record that a row may change; the others keep the record's usual value.
struct tLinePatch
{
    std::optional<int> dash;
    std::optional<float> width;
    std::optional<std::uint32_t> colour;
};

struct tFillPatch
{
    std::optional<int> type;
    std::optional<std::uint32_t> solid;
    std::optional<int> pattern;
    std::optional<std::uint32_t> fore;
    std::optional<std::uint32_t> back;
    std::optional<int> texture;
    std::optional<int> transparency;
    std::optional<std::uint32_t> gradient1;
    std::optional<std::uint32_t> gradient2;
};

// A stand's part places; a part that a row does not name is absent.
struct tStandRatios
{
    float rod = tHobDeskRatio::kAbsent;
    float clampHeight = tHobDeskRatio::kAbsent;
    float clampWidth = tHobDeskRatio::kAbsent;
    float ringHeight = tHobDeskRatio::kAbsent;
    float ringWidth = tHobDeskRatio::kAbsent;
    float shortClampTop = tHobDeskRatio::kAbsent;
    float shortClampBottom = tHobDeskRatio::kAbsent;
    double shortClampAngle = 0;
};

struct tConnectorEnds
{
    PointF start;
    PointF end;
};

constexpr std::optional<tConnectorEnds> Ends(PointF start, PointF end)
{
    return tConnectorEnds{start, end};
}

// One step of a label's text.
struct tTextStep
{
    enum Kind
    {
        NONE,
        TEXT,
        SCRIPT, // The text with a superscript.
        LINE_BREAK,
    };

    Kind kind = NONE;
    std::u16string_view text;
    std::u16string_view above;
};

constexpr tTextStep Text(std::u16string_view text)
{
    return {tTextStep::TEXT, text};
}

constexpr tTextStep Script(std::u16string_view base, std::u16string_view above)
{
    return {tTextStep::SCRIPT, base, above};
}

constexpr tTextStep LineBreak()
{
    return {tTextStep::LINE_BREAK};
}

struct tMemberRow
{
    Member member;
    int kind = 0;
    RectF frame;
    std::optional<PointF> centre; // The frame's centre where it is not given.
    double angle = 0;
    tLinePatch line;
    tFillPatch fill;

    // Vessels: levels are fractions of the interior's height.
    float liquid = 0;
    float solid = 0;
    tFillPatch liquidFill;
    tLinePatch liquidLine;
    tFillPatch solidFill;

    // Tubes.
    float thickness = 0;

    // Stands.
    tStandRatios ratio;

    // Connectors: the straight kinds have ends, the elbows follow their frame.
    std::optional<tConnectorEnds> ends;
    PointF control;

    // Labels.
    int fontHeight = 20;
    std::array<tTextStep, 3> text;
};

struct tSetup
{
    std::u16string_view name;
    std::span<const tMemberRow> members;
};

extern const std::array<tSetup, kSetupCount> kSetups;
