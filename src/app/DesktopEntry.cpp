#include "app/DesktopEntry.h"

#include "platform/Files.h"
#include "platform/Strings.h"

QString ProgramIconPath(int size)
{
    return u":/icons/stelvarion-%1.png"_s.arg(size);
}

tDesktopEntry StelvarionDesktopEntry(const QString& program)
{
    constexpr int kDesktopIconSize = kProgramIconSizes.back();
    return {.id = u"stelvarion"_s,
            .name = {u"Stelvarion"_s, u"Stelvarion"_s},
            .genericName = {u"Chemistry Drawing Editor"_s, u"化学绘图编辑器"_s},
            .comment = {u"Draw illustrations for chemistry teaching"_s, u"绘制化学教学插图"_s},
            .keywords = {u"chemistry;drawing;apparatus;experiment;equation;formula;molecule;teaching;"_s,
                         u"化学;绘图;实验装置;化学方程式;结构式;电子式;分子模型;教学;"_s},
            .program = program,
            .iconPng = ReadWholeFile(ProgramIconPath(kDesktopIconSize)),
            .iconSize = kDesktopIconSize,
            .mimeType = u"application/x-stelvarion"_s,
            .fileTypeName = {u"Stelvarion Document"_s, u"Stelvarion 文档"_s},
            .filePattern = u"*.lbd"_s};
}
