#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

#include "base/dialogs.h"
#include "core/formfileflags.h"
#include "support/printers.h"

class TVxFrame;

// The dialog provider every test runs with; answers are queued per test.
ScriptedDialogProvider &TestDialogs();

// The texts of the messages the test dialogs showed so far, in order.
QStringList ShownTexts();

// Runs the event loop until no posted event or zero-time timer is left, so
// deferred calls have happened. Never sleeps.
void FlushDeferredCalls();

QByteArray ReadFileBytes(const QString &fileName);
void WriteFileBytes(const QString &fileName, const QByteArray &bytes);

// Folder of the repository and of the build, as CTest passes them.
QString SourceDir();
QString BinaryDir();

// The lines joined, each ended with CR LF as the form files write them.
QByteArray Lines(std::initializer_list<QByteArray> lines);

// A picture of Size in one Color, encoded in Format (Quality -1: the format's
// default).
QByteArray FilledImageBytes(const QSize &size, const QColor &color, const char *format, int quality = -1);

// Loads Bytes into Frame as a stream with the load flags of the container.
void LoadInto(TVxFrame &frame, const QByteArray &bytes, TFormFileFlags loadFlags = ffPlain);
// The bytes Frame writes with Flags, as written (compressed stays compressed).
QByteArray StreamedBytes(TVxFrame &frame, TFormFileFlags flags);

// EXPECT_CONTAINS(haystack, needle): haystack.contains(needle), and on failure
// both values are printed, not just "false". Works for texts, byte arrays and
// lists alike.
template<class Haystack, class Needle>
testing::AssertionResult ContainsFormat(const char *haystackExpr, const char *needleExpr, const Haystack &haystack,
                                        const Needle &needle)
{
    if (haystack.contains(needle))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << haystackExpr << " does not contain " << needleExpr
                                       << "\n  looked for: " << testing::PrintToString(needle)
                                       << "\n  searched:   " << testing::PrintToString(haystack);
}

template<class Haystack, class Needle>
testing::AssertionResult LacksFormat(const char *haystackExpr, const char *needleExpr, const Haystack &haystack,
                                     const Needle &needle)
{
    if (!haystack.contains(needle))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << haystackExpr << " contains " << needleExpr
                                       << "\n  found:    " << testing::PrintToString(needle)
                                       << "\n  searched: " << testing::PrintToString(haystack);
}

#define EXPECT_CONTAINS(haystack, needle) EXPECT_PRED_FORMAT2(ContainsFormat, haystack, needle)
#define ASSERT_CONTAINS(haystack, needle) ASSERT_PRED_FORMAT2(ContainsFormat, haystack, needle)
#define EXPECT_NOT_CONTAINS(haystack, needle) EXPECT_PRED_FORMAT2(LacksFormat, haystack, needle)
