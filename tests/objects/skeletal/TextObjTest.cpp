#include "objects/skeletal/TextObj.h"

#include "support/ObjectChecks.h"

namespace {

class RichText : public testing::Test
{
protected:
    RichText() { text->SetCaretFromPoint({100, 100}); }

    void Type(QStringView keys)
    {
        for (const QChar key : keys)
            text->InputChar(key);
        text->Settle();
    }

    // Each script is preceded by ^ or _.
    QString Content() const
    {
        QString content;
        for (const tTextNode& node : text->GetText().m_arrNodes) {
            const QString character(QChar(node.m_nChar));
            content += std::array{character, u'^' + character, u'_' + character, u"\n"_s}[node.m_nType];
        }
        return content;
    }

    Rect Cell(int index) const
    {
        return text->GetText().MeasureCells().cells[index].Box().Translated(text->GetRect().TopLeft().Truncated());
    }

    void Select(int first, int last)
    {
        text->SetCaretFromPoint(Cell(first).At(0.1, 0.5));
        text->ExtendSelectionTo(Cell(last).At(0.9, 0.5));
    }

    int Height(int index) const { return text->GetText().FontOf(index).m_lf.lfHeight; }

    const std::shared_ptr<CTextObj> text = std::make_shared<CTextObj>(PointF(100, 100));
};

} // namespace

TEST_F(RichText, KeysEditAtTheCaret)
{
    Type(u"abcdef");
    Select(1, 3);
    Type(u"x");
    EXPECT_EQ(Content(), u"axef"_s);
    text->MoveCaret(ArrowKey::Left);
    Type(u"\r");
    EXPECT_EQ(text->DeleteInner(), InnerDeletion::Deleted);
    EXPECT_EQ(Content(), u"a\nef"_s);
    Type(u"\b\b\b");
    EXPECT_EQ(Content(), u"ef"_s);
    Type(u"\x1B");
    EXPECT_EQ(Content(), u""_s);
    EXPECT_EQ(text->DeleteInner(), InnerDeletion::NothingAtCaret);
}

TEST_F(RichText, ScriptsShrinkAndStack)
{
    text->InsertText(u"SO4"_s);
    ASSERT_TRUE(text->SetScript(TEXT_SUPERSCRIPT));
    Type(u"2-");
    text->InsertText(u"x"_s);
    EXPECT_EQ(Content(), u"SO_4^2^-x"_s);
    EXPECT_EQ((std::array{Height(1), Height(2), Height(5)}), (std::array{24, 16, 22}));
    EXPECT_EQ(Cell(2).left, Cell(1).right);
    EXPECT_EQ(Cell(3).left, Cell(1).right);
    EXPECT_EQ(Cell(5).left, Cell(4).right);
    EXPECT_GT(Cell(2).bottom, Cell(1).bottom);
    EXPECT_LT(Cell(3).top, Cell(1).top);
    ExpectSoundObject(text);
}

TEST_F(RichText, LineBreaksStayLineBreaks)
{
    Type(u"ab\rcd");
    Select(3, 3);
    EXPECT_FALSE(text->SetScript(TEXT_SUBSCRIPT));
    Type(u"x");
    Select(1, 3);
    EXPECT_TRUE(text->SetScript(TEXT_SUBSCRIPT));
    EXPECT_EQ(Content(), u"a_b\n_xd"_s);

    text->ChangeFont(CTextObj::Scope::All, [](tFontProp& font) { font.m_lf.lfHeight = -30; });
    text->ChangeFont(CTextObj::Scope::All, [](tFontProp& font) { font.m_lf.lfItalic = 1; });
    EXPECT_EQ((std::array{Height(0), Height(1), Height(2)}), (std::array{-30, -21, 24}));
}

TEST_F(RichText, NodesThatAFileGotWrongAreMadeUsable)
{
    Type(u"a");
    // The record ends with the node's type and font index, the joint and the anchor.
    QByteArray bytes = Saved(text);
    bytes.replace(bytes.size() - 20, 8, QByteArray(8, '\x7F'));
    EXPECT_EQ(WriteObjects(ReadObjects(bytes)), Saved(text));
}

TEST_F(RichText, AnEmptyTextKeepsItsSizeWhenReopened)
{
    const auto italic = [](bool on) { return [on](tFontProp& font) { font.m_lf.lfItalic = on; }; };
    for (const auto& edits : {std::vector{italic(true), italic(false)}, {italic(true)}}) {
        for (const auto& edit : edits)
            text->ChangeFont(CTextObj::Scope::All, edit);
        text->Settle();
        const auto reopened = Reopened(text);
        reopened->Settle();
        EXPECT_EQ(reopened->GetRect(), text->GetRect());
    }
    Type(u"ab");
    Select(0, 1);
    text->DeleteInner();
    text->Settle();
    const auto reopened = Reopened(text);
    reopened->Settle();
    EXPECT_EQ(Saved(reopened), Saved(text));
}
