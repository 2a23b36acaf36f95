#pragma once
// Keys of the numeric keypad, as the keyboard brings them: each with the keypad modifier and the
// text the layout gives it.
#include <QTest>
#include <QWidget>

// Types `keys` on the keypad: digits, and the decimal key written as the layout brings it ("." as
// the Italian and US layouts do, "," as others do).
inline void KeypadClicks(QWidget *w, const char *keys)
{
    for (const char *k = keys; *k; ++k) {
        const Qt::Key key = *k == '.' ? Qt::Key_Period : *k == ',' ? Qt::Key_Comma : Qt::Key(Qt::Key_0 + (*k - '0'));
        QTest::keyClick(w, key, Qt::KeypadModifier);
    }
}
