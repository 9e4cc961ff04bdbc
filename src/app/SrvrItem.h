// A set of objects as other programs get it: its data and its picture, for the clipboard and for drags.
#pragma once

#include "objects/core/SelLabObj.h"

#include <QMimeData>

// The format in which editors hand objects to one another; the data is that of a document's body.
inline const QString CF_Stelvarion = u"CF_Stelvarion"_s;
// Beside it, only where there is something to keep: what a document keeps in its stream of bond lengths.
inline const QString CF_StelvarionBondLengths = u"CF_StelvarionBondLengths"_s;

class CStelvarionSrvrItem
{
public:
    explicit CStelvarionSrvrItem(CSelLabObj objects) : m_sel(std::move(objects)) {}

    void SetSelection(CSelLabObj objects) { m_sel = std::move(objects); }
    void Serialize(CArchive& ar) { m_sel.Serialize(ar); }

    // The size of the drawing in hundredths of a millimetre.
    QSize OnGetExtent() const;
    // Draws the picture for a container.
    void OnDraw(Canvas& canvas) const;
    // A snapshot, which later changes to the objects do not reach.
    std::unique_ptr<QMimeData> OnGetClipboardData() const;

private:
    void CacheSelectionFormats(QMimeData& data) const;
    QSize PixelSize(int extra) const;
    QImage Picture(QSize size) const;

    CSelLabObj m_sel;
};
