// The property records: what one property dialog edits of one class. GetProperties fills a record, SetProperties
// applies it as one undo step, and ApplyProperties sets a new object up from it. A record with parts that only one
// family knows is declared with that family.
#pragma once

#include "objects/core/Styles.h"

struct tSizeRotateProp
{
    RectF m_rcObj{};
    PointF m_ptRotateCenter{};
    double m_dRotateAngle = 0;

    bool operator==(const tSizeRotateProp&) const = default;
};

// Block arrows and apparatus.
struct tShapeProp
{
    tLineStyle m_line{};
    tFillStyle m_fill{};
    tSizeRotateProp m_sizeRotate{};

    bool operator==(const tShapeProp&) const = default;
};

struct tContainerProp
{
    tFillStyle m_fill{};
    tLineStyle m_line{};
    tFillStyle m_liquidFill{};
    tLineStyle m_liquidLine{};
    tFillStyle m_solidFill{};
    float m_fLiquidLevel = 0; // Fractions of the interior's height.
    float m_fSolidLevel = 0;
    tSizeRotateProp m_sizeRotate{};
    int m_nCapacity = 0; // The millilitres and degrees that are written on a volumetric flask.
    int m_nTemperature = 0;
    tFontProp m_font{};

    bool operator==(const tContainerProp&) const = default;
};

struct tPipeProp
{
    tLineStyle m_line{};
    tFillStyle m_fill{};
    float m_fThicknessRatio = 0.1f;
    float m_fSecondRatio = 0.5f;
    tSizeRotateProp m_sizeRotate{};

    bool operator==(const tPipeProp&) const = default;
};

// Connectors and reaction curves.
struct tLinkerProp
{
    tLineStyle m_line{};
    int m_nArrowType = 0;
    tSizeRotateProp m_sizeRotate{};

    bool operator==(const tLinkerProp&) const = default;
};

struct tUniformProp
{
    tLineStyle m_line{};
    tFillStyle m_fill{};
    tFillStyle m_liquidFill{};
    tLineStyle m_liquidLine{};
    tFillStyle m_solidFill{};
    float m_fLiquidLevel = 0;
    float m_fSolidLevel = 0;
    tSizeRotateProp m_sizeRotate{};
    int m_nEdgeCount = 5;
    bool m_bStartArrow = false;
    bool m_bEndArrow = false;
    int m_nArrowType = 0;

    bool operator==(const tUniformProp&) const = default;
};

// One kind of bond in a formula or a model.
struct tBondLineProp
{
    tLineStyle m_Line{};
    float m_fLength = 0;

    bool operator==(const tBondLineProp&) const = default;
};
