#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "ui/EditorDriver.h"

using namespace testing;

namespace {

using Clicks = EditorTest;

} // namespace

// One click chooses a heading or an atom text, to be moved or restyled, and shows no caret. A press on its text then
// drags it once it moves, as one step, and a click that does not move places the caret.
TEST_F(Clicks, AfterOneClickALabelOrAnAtomTextIsDraggedByItsTextOrClickedInto)
{
    const auto textOf = [](const ObjectPtr& object) -> const CTextObj* {
        const auto* structure = dynamic_cast<const CUniformOrganicObj*>(object.get());
        if (!structure)
            return nullptr;
        for (const auto& child : structure->GetChildren()) {
            if (const auto* text = dynamic_cast<const CTextObj*>(child.get()))
                return text;
        }
        return nullptr;
    };
    const auto reading = [](const CTextObj& text) {
        QString shown;
        for (int node = 0; node < text.GetText().Count(); ++node)
            shown += text.GetText().CharToString(node);
        return shown;
    };
    const std::pair<const char*, std::function<ObjectPtr()>> cases[]{
        {"heading of an example",
         [&, this] {
             frame.Document().Open(QStringLiteral(STELVARION_EXAMPLES "/chlorine.lbd"));
             const auto heading = std::ranges::find_if(Page(), [&](const ObjectPtr& object) {
                 return textOf(object) && reading(*textOf(object)) == u"实验室制取氯气"_s;
             });
             return heading == Page().end() ? nullptr : *heading;
         }},
        {"atom text",
         [this] {
             Pick(ID_UNIFORMORGANIC, BOND_SINGLE), Click({200, 200});
             Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click(Top().GetRect().At(1, 1)), Type(u"OH");
             Click({500, 500});
             return Page().back();
         }},
    };
    constexpr PointF kMove{30, 20};
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const ObjectPtr object = make();
        ASSERT_TRUE(object);
        const PointF onText = textOf(object)->GetRect().At(0.3, 0.5);
        Click(onText);
        ASSERT_EQ(Selection(), ObjectList{object});
        ASSERT_FALSE(View().GetCaret());
        const QByteArray chosen = Contents();
        const RectF place = object->GetRect();

        Drag(onText, onText + kMove);
        EXPECT_EQ(object->GetRect(), place.Translated(kMove));
        EXPECT_FALSE(View().GetCaret()) << "no characters are marked either";
        const QByteArray moved = Contents();
        Click(onText + kMove);
        EXPECT_TRUE(View().GetCaret());
        EXPECT_EQ(Contents(), moved) << "the click changes nothing";

        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), chosen);
        Keys("Ctrl+Y");
        EXPECT_EQ(Contents(), moved);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
    }
}
