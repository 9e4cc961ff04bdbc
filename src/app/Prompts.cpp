#include "app/Prompts.h"

#include "platform/Strings.h"

#include <QApplication>
#include <QMessageBox>

namespace {

int Ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText); // the text may hold a file's name
    return box.exec();
}

void ShowNotice(QWidget* parent, const QString& caption, const QString& html)
{
    constexpr int kIconSize = 48;
    QMessageBox box(QMessageBox::NoIcon, caption, html, QMessageBox::Ok, parent);
    box.setIconPixmap(QApplication::windowIcon().pixmap(kIconSize));
    box.exec();
}

} // namespace

void ShowError(QWidget* parent, const QString& message)
{
    Ask(parent, message, QMessageBox::Ok);
}

QString FailureText(const QString& what, const QString& subject, const QString& reason)
{
    return u"%1\n\n%2\n%3"_s.arg(what, subject, reason);
}

SaveAnswer AskToSave(QWidget* parent, const QString& documentTitle)
{
    const QString question = u"是否将更改保存到 %1？"_s.arg(documentTitle);
    switch (Ask(parent, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return SaveAnswer::Save;
    case QMessageBox::No:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

void OnAppAbout(QWidget* parent)
{
    ShowNotice(parent, u"关于 Stelvarion"_s,
               u"<p><b>Stelvarion %1</b></p>"
               "<p>本软件专为化学教师和学生绘制教学插图而作。<br>欢迎您指出错误，提出建议。</p>"_s.arg(
                   QApplication::applicationVersion()));
}

void OnContactAuthor(QWidget* parent)
{
    ShowNotice(parent, u"联系作者"_s,
               u"<p>如果您发现了错误，或有改进的建议，请通过获得本软件的途径告诉我们。</p>"
               "<p>请写明软件的版本和操作的步骤，并尽可能附上有关的 .lbd 文件。谢谢！</p>"_s);
}
