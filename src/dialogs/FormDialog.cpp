#include "dialogs/FormDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

FormDialog::FormDialog(QStringView title, QWidget* parent)
    : QDialog(parent), m_pLayout(new QGridLayout(this)), m_pButtons(new QDialogButtonBox)
{
    setWindowTitle(title.toString());
    m_pButtons->addButton(u"确定"_s, QDialogButtonBox::AcceptRole)->setDefault(true);
    m_pButtons->addButton(u"取消"_s, QDialogButtonBox::RejectRole);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLayout->addWidget(m_pButtons, 1, 0);
}

Form& FormDialog::AddForm()
{
    auto* form = new Form;
    m_pLayout->addWidget(form, 0, 0);
    return *form;
}

void FormDialog::AddPage(QStringView title, Form* page)
{
    if (!m_pTabs) {
        m_pTabs = new QTabWidget;
        m_pTabs->setUsesScrollButtons(false);
        m_pLayout->addWidget(m_pTabs, 0, 0);
    }
    m_pTabs->addTab(page, title.toString());
}

void FormDialog::PutAside(QWidget* widget)
{
    m_pLayout->removeWidget(m_pButtons);
    m_pButtons->setOrientation(Qt::Vertical);
    auto* column = new QVBoxLayout;
    column->addWidget(m_pButtons, 1);
    column->addWidget(widget);
    m_pLayout->addLayout(column, 0, 1);
}

void FormDialog::showEvent(QShowEvent* event)
{
    // The buttons were made first, and would otherwise keep the focus from the first control.
    if (!event->spontaneous()) {
        m_pButtons->buttons().back()->setFocus();
        focusNextChild();
    }
    QDialog::showEvent(event);
}
