// The dialogs of the View menu: the page's size and the zoom. Each holds its values as members, to be read once it has
// been accepted.
#pragma once

#include "dialogs/FormDialog.h"

class CViewSizeDlg : public FormDialog
{
public:
    CViewSizeDlg(int width, int height, QWidget* parent);

    int m_nWidth;
    int m_nHeight;
};

class CViewZoomDlg : public FormDialog
{
public:
    CViewZoomDlg(int zoom, QWidget* parent);

    int m_nZoom;
};
