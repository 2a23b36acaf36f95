#include "GeneralHelpWords.h"

#include "shell/HelpTexts.h"
#include "tests/support/DocumentLines.h"

#include <gtest/gtest.h>

TEST(GeneralHelp, TitleAndSeventyParagraphsWordForWord)
{
    EXPECT_EQ(GeneralHelpTitle(), QString::fromUtf8(GeneralHelpTitleWords));
    const QStringList expected = GeneralHelpExpected();
    ASSERT_EQ(expected.size(), 70);
    ExpectSameParagraphs(GeneralHelpParagraphs(), expected, "the general help");
    // The password paragraph names the first-access password; no other paragraph does.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(expected[i].contains(QStringLiteral("bromeliaspunto")), i == 67) << i + 1;
}

TEST(GeneralHelp, TextJoinsParagraphsWithOneEmptyLine)
{
    // CR LF CR LF between two paragraphs, no line break before the first or after the last: the text
    // cut there is the paragraphs.
    ExpectSameParagraphs(GeneralHelpText().split(QStringLiteral("\r\n\r\n")), GeneralHelpExpected(),
                         "the general help's text");
}
