#include "support/ObjectChecks.h"

namespace {

constexpr int kPageSize = 400;

} // namespace

QByteArray Saved(const ObjectPtr& object)
{
    return WriteObjects({object});
}

Picture Drawn(const CLabBaseObj& object)
{
    return Picture(kPageSize, kPageSize, [&](Canvas& canvas) { object.Draw(canvas); });
}

bool Drag(CLabBaseObj& object, int handle, PointF to)
{
    object.BeginReshape();
    object.DragHandle(handle, to);
    object.SettleWhileSizing();
    const bool recorded = object.EndReshape();
    object.Settle();
    return recorded;
}

void ExpectSoundObject(const ObjectPtr& object)
{
    object->Settle();
    const QByteArray bytes = Saved(object);
    const Picture picture = Drawn(*object);
    EXPECT_FALSE(picture.IsBlank());

    const Picture selected(kPageSize, kPageSize, [&](Canvas& canvas) {
        object->Draw(canvas);
        object->DrawSelection(canvas);
    });
    const Rect invalid = object->GetInvalidRect();
    EXPECT_EQ(invalid.United(selected.InkBounds()), invalid) << "draws outside its invalid rectangle";

    const ObjectPtr reopened = Reopened(object);
    reopened->Settle();
    EXPECT_EQ(Saved(reopened), bytes) << "changed by saving and reopening";
    EXPECT_TRUE(Drawn(*reopened) == picture) << "looks different once reopened";
    EXPECT_EQ(Saved(object->Clone()), bytes) << "changed by cloning";
    EXPECT_THROW(ReadObjects(bytes.chopped(1)), ArchiveError);
}

void ExpectOneUndoStep(const ObjectPtr& object, const std::function<void()>& edit)
{
    const QByteArray before = Saved(object);
    const int steps = object->GetCommandIndex();
    edit();
    object->Settle();
    const QByteArray after = Saved(object);
    EXPECT_NE(after, before) << "nothing changed";
    ASSERT_EQ(object->GetCommandIndex(), steps + 1);

    object->Undo();
    object->Settle();
    EXPECT_EQ(Saved(object), before) << "after undo";
    object->Redo();
    object->Settle();
    EXPECT_EQ(Saved(object), after) << "after redo";
}
