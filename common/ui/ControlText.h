#pragma once
#include "common/Record.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QWidget;

// Text of an edit, combo box, multi-line text or label; check state of a box as "Sì"/"No" aside.
QString ControlText(const QWidget *w);
// Sets a control's text as the program does: an edit shows it from its first character.
void SetControlText(QWidget *w, const QString &text);
// The trimmed text of the control of `window` named `name`; empty when the window has none.
QString NamedControlText(const QWidget *window, const QString &name);

// A control of a window, by name, and the record field it receives.
using ControlField = std::pair<QString, QString>;
// Writes each field of `record` (trimmed) into the control of `window` named beside it, in order;
// a control the window lacks is skipped (MissingControls names them).
void WriteFieldsToControls(QWidget *window, const Record &record, const QList<ControlField> &controls);
// The controls of `controls` that `window` lacks, in order.
QStringList MissingControls(const QWidget *window, const QList<ControlField> &controls);
