// The pages of position, size and rotation, and the rows of a frame that other pages share.
#include "dialogs/properties/PropertyPages.h"
#include "objects/model/ModelObj.h"

#include <numbers>

namespace {

constexpr int kFarthest = 5000;
constexpr tNumberFormat kPixelFormat = PixelFormat(-kFarthest, kFarthest);
constexpr int kFullTurn = 360;
constexpr tNumberFormat kDegreeFormat{-kFullTurn, kFullTurn, u" 度"};
constexpr tScale kTurnScale{kFullTurn, 10, 50};

// Shown to the nearest degree, so that every whole degree reads back as it was set.
Field<int> InDegrees(double& radians)
{
    return {[&radians] { return Trunc(std::round(radians * 180.0 / std::numbers::pi)); },
            [&radians](int degrees) { radians = degrees * std::numbers::pi / 180.0; }};
}

} // namespace

void PropertyPage::AddFrameGroups(RectF& frame, QStringView position, QStringView size)
{
    Group(position);
    AddPixels(u"X坐标", frame.x, kPixelFormat);
    AddPixels(u"Y坐标", frame.y, kPixelFormat);
    GroupBeside(size);
    AddPixels(u"宽", frame.w, kPixelFormat);
    AddPixels(u"高", frame.h, kPixelFormat);
}

CSizeRotatePropertyPage::CSizeRotatePropertyPage(tSizeRotateProp& geometry)
{
    AddFrameGroups(geometry.m_rcObj, u"位置", u"大小");
    Group(u"旋转");
    Row(u"角度", Number(InDegrees(geometry.m_dRotateAngle), kDegreeFormat));
}

CModelSizeRotatePropertyPage::CModelSizeRotatePropertyPage(tModelSizeRotateProp& geometry)
{
    Group(u"旋转");
    for (auto [label, angle] : {std::pair{u"绕X轴旋转", &geometry.m_dRotateAngleX},
                                {u"绕Y轴旋转", &geometry.m_dRotateAngleY},
                                {u"绕Z轴旋转", &geometry.m_dRotateAngleZ}}) {
        const Field<int> degrees = InDegrees(*angle);
        // The box only shows what the bar is set to.
        auto* shown = static_cast<NumberBox*>(Number({degrees.get, [](int) {}}, {.unit = u" 度", .spin = false}));
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
        Row(label, SideBySide({Bar(degrees, kTurnScale), shown}));
    }

    Group(u"显示位置");
    Row(Radios(OneOrOther(geometry.m_nPlacement, MODEL_CENTERED, MODEL_TOP_LEFT),
               {{u"居中", MODEL_CENTERED}, {u"左上", MODEL_TOP_LEFT}}));

    AddFrameGroups(geometry.m_sizeRotate.m_rcObj, u"外接矩形位置", u"外接矩形大小");
    Row(Check(u"调整矩形大小适合对象", geometry.m_bAutoFit));
}
