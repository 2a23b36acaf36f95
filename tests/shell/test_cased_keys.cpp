// Every edit of the suite that upper-cases what is typed (tax codes, IBANs, postcodes, provinces,
// the sex and the certificates' codes), in one table: a key typed over a selection replaces it and
// is kept, whichever way the selection was made, also where the key cases to the very text selected.
#include "ShellFixture.h"

#include "common/ui/EditRules.h"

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
    // The first key cases to the letter selected ("a" over "A") or to another one ("x" over "A"); the
    // second one goes after it.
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
            for (const Keys &k : keys) {
                SCOPED_TRACE(nameOf(edit) + ": \"" + text.toStdString() + "\", its last letter " + way.name +
                             ", then \"" + k.first + "\" and \"b\"");
                edit->setText(text.left(text.size() - 1) + u'A');
                way.select(edit);
                ASSERT_EQ(edit->selectedText(), "A");
                QTest::keyClicks(edit, k.first);
                QTest::keyClicks(edit, "b");
                const QString expected = text.left(text.size() - 1) + k.typedAs + (roomLeft ? "B" : "");
                EXPECT_EQ(edit->text(), expected);
            }
        }
    }
}
