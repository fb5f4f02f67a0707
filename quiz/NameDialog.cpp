// The name step: two fields and "Начать", which waits until both hold more
// than blanks.
#include "quiz/NameDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quiz {

// The dialog collects two texts and closes as accepted only once both are non-empty after
// whitespace cleanup. Each edit runs updateStart, which tests the values through name() and
// group(), the same getters the caller reads, so an accepted dialog never yields an empty value.
NameDialog::NameDialog(const QString &quizTitle, QWidget *parent)
    : QDialog(parent), m_name(new QLineEdit(this)), m_group(new QLineEdit(this)),
      m_start(new QPushButton(QStringLiteral("Начать"), this))
{
    setWindowTitle(quizTitle);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_group->setObjectName(QStringLiteral("ClassEdit"));
    m_start->setObjectName(QStringLiteral("StartButton"));
    // The limit counts raw characters, including blanks that name() later drops.
    m_name->setMaxLength(100);
    m_group->setMaxLength(20);
    m_start->setDefault(true);

    auto *form = new QFormLayout(this);
    auto *nameLabel = new QLabel(QStringLiteral("Фамилия, имя"), this);
    auto *groupLabel = new QLabel(QStringLiteral("Класс"), this);
    // A screen reader names each field by its label.
    nameLabel->setBuddy(m_name);
    groupLabel->setBuddy(m_group);
    m_name->setAccessibleName(nameLabel->text());
    m_group->setAccessibleName(groupLabel->text());
    form->addRow(nameLabel, m_name);
    form->addRow(groupLabel, m_group);
    auto *buttons = new QDialogButtonBox(this);
    // The accept role makes a click emit the box's accepted signal, connected below to accept().
    buttons->addButton(m_start, QDialogButtonBox::AcceptRole);
    form->addRow(buttons);

    connect(m_name, &QLineEdit::textChanged, this, &NameDialog::updateStart);
    connect(m_group, &QLineEdit::textChanged, this, &NameDialog::updateStart);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // No textChanged has fired for the empty fields yet, so this call disables the button
    // initially.
    updateStart();
    resize(360, sizeHint().height());
}

NameDialog::~NameDialog() = default;

QString NameDialog::name() const
{
    // Inner whitespace runs also shrink to one space: "  a   b " gives "a b".
    return m_name->text().simplified();
}

QString NameDialog::group() const
{
    return m_group->text().simplified();
}

void NameDialog::updateStart()
{
    m_start->setEnabled(!name().isEmpty() && !group().isEmpty());
}

} // namespace quiz
