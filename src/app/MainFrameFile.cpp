// The File menu: new, open, save and print.
#include "app/MainFrame.h"
#include "app/Printing.h"
#include "app/Prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// Empty when the user cancels.
QString AskForFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& suggestion)
{
    const bool saving = mode == QFileDialog::AcceptSave;
    QFileDialog dialog(parent, saving ? u"另存为"_s : u"打开"_s);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({u"Stelvarion Files (*.lbd)"_s, u"所有文件 (*)"_s});
    if (const QString recent = RecentFiles::Paths().value(0); !recent.isEmpty())
        dialog.setDirectory(QFileInfo(recent).path());
    if (saving) {
        dialog.setDefaultSuffix(u"lbd"_s);
        dialog.selectFile(suggestion);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

void CMainFrame::BindFileCommands()
{
    const auto onFileNew = [this] {
        if (SaveModified())
            m_document.OnNewDocument();
    };
    m_view.OnCommand(ID_FILE_NEW, {onFileNew});
    m_view.OnCommand(ID_FILE_OPEN, {[this] { OnFileOpen(); }});
    m_view.OnCommand(ID_FILE_SAVE, {[this] { OnFileSave(); }});
    m_view.OnCommand(ID_FILE_SAVE_AS, {[this] { OnFileSaveAs(); }});
    m_view.OnCommand(ID_FILE_PRINT, {[this] { OnFilePrint(); }});
    m_view.OnCommand(ID_FILE_PRINT_PREVIEW, {[this] { OnFilePrintPreview(); }});
    m_view.OnCommand(ID_FILE_PRINT_SETUP, {[this] { QPageSetupDialog(&Printer(), this).exec(); }});
    m_view.OnCommand(ID_APP_EXIT, {[this] { close(); }});
}

bool CMainFrame::SaveModified()
{
    // What a tool began and nothing shows goes first, so that only work is asked about, and none of it is saved.
    m_view.MoveOn();
    if (!m_document.IsModified())
        return true;
    const SaveAnswer answer = AskToSave(this, m_document.GetTitle());
    return answer == SaveAnswer::Save ? OnFileSave() : answer == SaveAnswer::Discard;
}

bool CMainFrame::OnFileSave()
{
    return m_document.GetPath().isEmpty() ? OnFileSaveAs() : SaveTo(m_document.GetPath());
}

bool CMainFrame::OnFileSaveAs()
{
    const QString& present = m_document.GetPath();
    const QString path =
        AskForFile(this, QFileDialog::AcceptSave, present.isEmpty() ? m_document.GetTitle() + u".lbd"_s : present);
    return !path.isEmpty() && SaveTo(path);
}

bool CMainFrame::SaveTo(const QString& path)
{
    try {
        m_document.Save(path);
    } catch (const DocumentError& error) {
        ShowError(this, error.message);
        return false;
    }
    RecentFiles::Add(m_document.GetPath());
    return true;
}

void CMainFrame::OnFileOpen()
{
    if (const QString path = AskForFile(this, QFileDialog::AcceptOpen, {}); !path.isEmpty())
        OpenDocument(path);
}

void CMainFrame::OpenDocument(const QString& path)
{
    if (!SaveModified())
        return;
    try {
        m_document.Open(path);
        RecentFiles::Add(m_document.GetPath());
    } catch (const DocumentError& error) {
        RecentFiles::Remove(path);
        ShowError(this, error.message);
    }
}

QPrinter& CMainFrame::Printer()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_pPrinter->setDocName(m_document.GetTitle());
    // A file is named after the page and lies beside it, or in the home folder while the page has none. A real
    // printer is left alone: naming a file would send the print to the file instead.
    if (m_pPrinter->outputFormat() == QPrinter::PdfFormat) {
        const QString& path = m_document.GetPath();
        const QDir folder = path.isEmpty() ? QDir::home() : QFileInfo(path).dir();
        m_pPrinter->setOutputFileName(folder.filePath(QFileInfo(m_document.GetTitle()).completeBaseName() + u".pdf"_s));
    }
    return *m_pPrinter;
}

void CMainFrame::Print(QPrinter* printer)
{
    if (!PrintPage(*printer, m_document.Objects()))
        ShowError(this, PrintFailedMessage(*printer));
}

void CMainFrame::OnFilePrint()
{
    QPrintDialog dialog(&Printer(), this);
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    if (dialog.exec() == QDialog::Accepted)
        Print(m_pPrinter.get());
}

void CMainFrame::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(&Printer(), this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &CMainFrame::Print);
    dialog.resize(size());
    dialog.exec();
}
