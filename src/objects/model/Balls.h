// The look of a model's balls: their style record, their colours by label, and how they are painted.
#pragma once

#include "objects/core/Styles.h"
#include "platform/Canvas.h"

enum AtomDisplay
{
    ATOM_SOLID = 1,
    ATOM_MESH,
};

// Carbons and bridging oxygens are centres; hydrogens and groups with one bond are vertices.
enum AtomRole
{
    ROLE_CENTER = 1,
    ROLE_VERTEX,
};

// A node is a centre ball with its vertex balls.
enum AtomScope
{
    APPLY_TO_ATOM = 1,
    APPLY_TO_NODE,
    APPLY_TO_MODEL,
};

constexpr int kMaxBallRadius = 1000;

struct tAtomProp
{
    QString m_strText{};
    int m_nRadius = 15;
    int m_nTextSize = 12;
    tLineStyle m_line{};
    tFillStyle m_fill{};
    bool m_bShowText = true;
    int m_nDisplayMode = ATOM_SOLID;
    int m_nRole = ROLE_CENTER;
    int m_nApplyTo = APPLY_TO_MODEL; // Only a dialog sets it.

    bool operator==(const tAtomProp&) const = default;
};

void SerializeAtomProp(tAtomProp& atom, CArchive& ar);

// The gradient of the element or group with this label.
tFillStyle BallFill(QStringView label);

void DrawBall(Canvas& canvas, PointF center, const tAtomProp& atom, const tFontProp& font);
// Digits are set as subscripts.
void DrawBallLabel(Canvas& canvas, PointF center, QStringView label, const LogFont& font, Color color);
// Holds the ball with its outline and its label.
RectF BallBounds(PointF center, const tAtomProp& atom, const tFontProp& font);
