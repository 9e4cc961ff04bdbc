// The base of the popups that offer the 40 colour swatches between rows of other choices. A derived class lays out its
// items, each with what picking it does.
#pragma once

#include "objects/core/StyleFields.h"
#include "palettes/DropPopup.h"
#include "palettes/pickers/StyleEditor.h"
#include "platform/Canvas.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct tSwatch
{
    Color color;
    QStringView name;
};

constexpr int kSwatchCount = 40;
constexpr int kSwatchColumns = 8;
constexpr int kSwatchRows = kSwatchCount / kSwatchColumns;

// Row by row.
extern const std::array<tSwatch, kSwatchCount> g_SwatchColours;

// The dialog behind the "more colours" rows. Returns an opaque colour, or nothing when it is cancelled.
std::optional<Color> AskForColor(Color initial, QWidget* parent);

class SwatchPopup : public DropPopup
{
    Q_OBJECT

public:
    using Action = std::function<void()>;
    using ColorAction = std::function<void(Color)>;

    // Items are numbered in the order in which they were added.
    Rect HitRect(int item) const override { return m_items.at(item).rect; }

protected:
    struct tItem
    {
        Rect rect;
        Action pick;
        std::function<void(QPainter&)> paint;
        QString tooltip{};
    };

    using DropPopup::DropPopup;

    void AddItem(tItem item) { m_items.push_back(std::move(item)); }
    void AddTextRow(const Rect& rect, const QString& text, Action pick);
    // Square cells that touch each other, with a swatch in the middle of each.
    void AddSwatches(Point topLeft, int cellSize, const ColorAction& pick);

    int ItemCount() const override { return static_cast<int>(m_items.size()); }
    void DrawContents(QPainter& painter) override;
    void EndSelection() override;
    QString TooltipOf(int item) const override { return m_items[item].tooltip; }

    int m_nMarked = kNoItem; // the item that stands for the present value

private:
    std::vector<tItem> m_items;
};

// The popup of a fill or a line: "none", the swatches, "more colours", and a row that opens a dialog of effects.
class StyleColorPopup : public SwatchPopup
{
    Q_OBJECT

signals:
    void NonePicked();
    void ColorPicked(Color color);
    void EffectsPicked();

protected:
    StyleColorPopup(QWidget* owner, Color present, const QString& none, const QString& more, const QString& effects);
};

// What a swatch and the effects row of that popup do to a fill or a line record.
// A swatch makes the record solid in its colour, and returns whether it changed it; picking the colour that a solid
// record has leaves its transparency.
bool PickSolid(int& type, int solid, Color& color, Color picked);
// The record becomes what the dialog returns, unless the user cancels. Returns the fields that the dialog changed.
template <class Style>
std::optional<StyleFields<Style>> PickEdited(Style& style, const StyleEditor<Style>& edit, QWidget* parent)
{
    const std::optional<Style> edited = edit(style, parent);
    if (!edited)
        return std::nullopt;
    const auto changed = StyleFields<Style>::Differing(style, *edited);
    style = *edited;
    return changed;
}

// What a pick of that popup sets, whatever the record had: the type that it leaves, and what that type is drawn in as
// the popup and its dialogs offer it (a colour, a pattern and its colours, a gradient, a texture or a picture).
LineFields PickedFields(const tLineStyle& line);
FillFields PickedFields(const tFillStyle& fill);
