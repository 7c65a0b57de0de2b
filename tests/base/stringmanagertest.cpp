/*
 * Checks TStringManager's alphabet and RandomString, which draws each character from that
 * alphabet.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "base/stringmanager.h"
#include "support/testsupport.h"

namespace {

TEST(StringManager, AlphabetIsDigitsAndLettersWithoutU)
{
    const QString &alphabet = TStringManager::Alphabet();
    EXPECT_EQ(alphabet.size(), 35);
    EXPECT_NOT_CONTAINS(alphabet, 'U');
    // Each character sorts below the next, so the alphabet is ordered and has no repeats.
    for (qsizetype i = 1; i < alphabet.size(); ++i)
        EXPECT_LT(alphabet.at(i - 1), alphabet.at(i));
}

TEST(StringManager, RandomStringDrawsFromTheWholeAlphabet)
{
    const QString &alphabet = TStringManager::Alphabet();
    QSet<QChar> seen;
    for (int draw = 0; draw < 500; ++draw) {
        // 500 strings of 10 characters make up the 5000 draws counted below.
        const QString text = TStringManager::RandomString(10);
        ASSERT_EQ(text.size(), 10);
        for (const QChar c : text) {
            ASSERT_CONTAINS(alphabet, c);
            seen.insert(c);
        }
    }
    // 5000 draws: a character missing by chance has odds below 1e-60.
    EXPECT_EQ(seen.size(), 35);
    // Asking for zero characters gives an empty string.
    EXPECT_TRUE(TStringManager::RandomString(0).isEmpty());
}

} // namespace
