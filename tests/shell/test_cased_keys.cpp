// Every edit of the suite that upper-cases what is typed (tax codes, IBANs, postcodes, provinces,
// the sex and the certificates' codes), in one table: a letter typed, pasted or committed by an input
// method over a selection replaces it and is kept, whichever way the selection was made, also where
// the letter cases to the very text selected, and the next key goes after it.
#include "ShellFixture.h"

#include "common/ui/EditRules.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

using CasedKeys = ShellWindows;

// Whether the edit upper-cases its text and takes letter keys.
bool upperCasesLetters(const QLineEdit *edit)
{
    const EditRules *rules = EditRulesOf(edit);
    if (!rules || edit->isReadOnly())
        return false;
    const bool upper = rules->casing.what == EditRules::Case::Upper || rules->casing.what == EditRules::Case::UpperTrim;
    using K = EditRules::Kind;
    return upper && rules->kind != K::Digits && rules->kind != K::Amount && rules->kind != K::DigitCode;
}

// The two ways a keyboard selects the last character of the text: from its left end to its right
// (the caret after it) and from its right end to its left (the caret before it).
struct Selecting {
    const char *name;
    void (*select)(QLineEdit *edit);
};

void leftToRight(QLineEdit *edit)
{
    edit->setCursorPosition(int(edit->text().size()) - 1);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
}

void rightToLeft(QLineEdit *edit)
{
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
}

// The three ways a letter comes into the edit: typed, pasted and committed by an input method.
struct Entering {
    const char *name;
    void (*enter)(QLineEdit *edit, const QString &letter);
};

void typed(QLineEdit *edit, const QString &letter) { QTest::keyClicks(edit, letter); }

void pasted(QLineEdit *edit, const QString &letter)
{
    QGuiApplication::clipboard()->setText(letter);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void committed(QLineEdit *edit, const QString &letter)
{
    QInputMethodEvent commit;
    commit.setCommitString(letter);
    QApplication::sendEvent(edit, &commit);
}

// The edit's name, or its combo box's.
std::string nameOf(const QLineEdit *edit)
{
    const QString own = edit->objectName().isEmpty() ? edit->parentWidget()->objectName() : edit->objectName();
    return (edit->window()->objectName() + u'.' + own).toStdString();
}

} // namespace

TEST_F(CasedKeys, AKeyTypedOverASelectionIsKeptInEveryUpperCasingEdit)
{
    std::vector<QLineEdit *> edits;
    for (QWidget *window : StartupWindowsOf<QWidget>())
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            if (edit->window() == window && upperCasesLetters(edit))
                edits.push_back(edit);
    ASSERT_FALSE(edits.empty());

    const Selecting ways[] = {{"selected left to right", leftToRight}, {"selected right to left", rightToLeft}};
    const Entering entries[] = {{"typed", typed}, {"pasted", pasted}, {"committed", committed}};
    // The first letter cases to the letter selected ("a" over "A") or to another one ("x" over "A");
    // the key typed next goes after it.
    struct Keys {
        const char *first;
        const char *typedAs;
    } keys[] = {{"a", "A"}, {"x", "X"}};
    for (QLineEdit *edit : edits) {
        const EditRules rules = *EditRulesOf(edit);
        const int room = rules.maxLength >= 0 ? rules.maxLength : edit->maxLength();
        // A text that leaves room for one more key where the edit takes two or more.
        const QString text = QStringLiteral("RSSMRA").left(qBound(1, room - 1, 6));
        const bool roomLeft = text.size() < room;
        for (const Selecting &way : ways) {
            for (const Entering &entry : entries) {
                for (const Keys &k : keys) {
                    SCOPED_TRACE(nameOf(edit) + ": \"" + text.toStdString() + "\", its last letter " + way.name +
                                 ", \"" + k.first + "\" " + entry.name + " over it, then \"b\" typed");
                    edit->setText(text.left(text.size() - 1) + u'A');
                    way.select(edit);
                    ASSERT_EQ(edit->selectedText(), "A");
                    entry.enter(edit, QString::fromLatin1(k.first));
                    QTest::keyClicks(edit, "b");
                    const QString expected = text.left(text.size() - 1) + k.typedAs + (roomLeft ? "B" : "");
                    EXPECT_EQ(edit->text(), expected);
                }
            }
        }
    }
}
