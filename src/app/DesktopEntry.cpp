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
            .name = u"Stelvarion"_s,
            .comment = u"绘制化学教学插图"_s,
            .program = program,
            .iconPng = ReadWholeFile(ProgramIconPath(kDesktopIconSize)),
            .iconSize = kDesktopIconSize,
            .mimeType = u"application/x-stelvarion"_s,
            .fileTypeName = u"Stelvarion Document"_s,
            .filePattern = u"*.lbd"_s};
}
