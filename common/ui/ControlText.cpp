/*
 * Reads and writes the text of a window's controls according to their Qt type, and copies record
 * fields into controls found by objectName. WriteFieldsToControls and MissingControls walk the
 * same list, so the names one skips are exactly the names the other reports.
 */
#include "common/ui/ControlText.h"

#include "common/Text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString NamedControlText(const QWidget *window, const QString &name)
{
    // A null window or an unknown name both give an empty string rather than a failure.
    const QWidget *control = window ? window->findChild<QWidget *>(name) : nullptr;
    return control ? TrimText(ControlText(control)) : QString();
}

QString ControlText(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    // A check box is a QAbstractButton, so it gives its caption here, not its check state.
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    return QString();
}

// Widgets of any other type, buttons included, are left unchanged.
void SetControlText(QWidget *w, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // An editable combo takes any text; a non-editable one only selects an item with that text
        // and otherwise stays as it was.
        c->setCurrentText(text);
        if (c->lineEdit())
            c->lineEdit()->setCursorPosition(0);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setPlainText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->setPlainText(text);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
}

void WriteFieldsToControls(QWidget *window, const Record &record, const QList<ControlField> &controls)
{
    for (const auto &[control, field] : controls)
        if (auto *w = window->findChild<QWidget *>(control))
            SetControlText(w, record.text(field));
}

QStringList MissingControls(const QWidget *window, const QList<ControlField> &controls)
{
    QStringList missing;
    // Each entry is checked on its own, so a name listed twice is reported twice.
    for (const auto &[control, field] : controls)
        if (!window->findChild<QWidget *>(control))
            missing.append(control);
    return missing;
}
