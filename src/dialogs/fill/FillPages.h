// The four pages of the fill-effects dialog. They edit one fill record, and a choice on a page gives it that page's
// type.
#pragma once

#include "dialogs/Form.h"
#include "platform/Canvas.h"

class QLabel;
class SampleGrid;

class FillPage : public Form
{
public:
    // What the page would fill with, whatever the record's type.
    virtual void DrawPreview(Canvas& canvas, const Rect& rect) const = 0;
    // Whether the record is of the type that the page gives it, as when the dialog opens on a fill made there.
    bool MadeTheFill() const { return m_fill.m_nFillType == m_nType; }

protected:
    FillPage(tFillStyle& fill, int type) : m_fill(fill), m_nType(type) {}

    // Adds a row that names the present choice.
    QLabel* AddReadout();

    tFillStyle& m_fill;

private:
    int m_nType;
};

class CGradualPropertyPage : public FillPage
{
public:
    explicit CGradualPropertyPage(tFillStyle& fill);

    void DrawPreview(Canvas& canvas, const Rect& rect) const override;

private:
    void AddColorGroup();
    void AddStyleGroups();
    // One of the three GradientModes, or none while the fill is no gradient.
    int ColorMode() const;
    void SetColorMode(int mode);
    void ApplyPreset(int preset);
    void DrawVariant(Canvas& canvas, const Rect& rect, int variant) const;

    SampleGrid* m_pVariants = nullptr;
};

class CPatternPropertyPage : public FillPage
{
public:
    explicit CPatternPropertyPage(tFillStyle& fill);

    void DrawPreview(Canvas& canvas, const Rect& rect) const override;

private:
    void DrawPattern(Canvas& canvas, const Rect& rect, int pattern) const;
    Field<Color> PatternColor(Color& color);
};

class CTexturePropertyPage : public FillPage
{
public:
    explicit CTexturePropertyPage(tFillStyle& fill);

    void DrawPreview(Canvas& canvas, const Rect& rect) const override;
};

class CPicturePropertyPage : public FillPage
{
public:
    explicit CPicturePropertyPage(tFillStyle& fill);

    void DrawPreview(Canvas& canvas, const Rect& rect) const override;

private:
    void ChoosePicture();
    void UsePicture(const QString& path);

    QLabel* m_pPath = nullptr;
};
