/*
 * Tests the designer's about box: VersionLines, which turns compiled version data or, lacking it,
 * the program file into text lines; the dialog from CreateAboutDialog with its caption, list and
 * size; its keys; and the start-up splash that closes itself. Without version data, the first line
 * is the program's file name followed by BETA and the second is the file's modification time in
 * the locale's short format.
 */
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "designer/app/about.h"
#include "support/testsupport.h"

namespace {

TEST(AboutVersionLines, AreTheCompiledLinesOrTheProgramsNameWithBetaAndItsDate)
{
    const TVersionInfo info{ QStringLiteral("Vx Designer"), QStringLiteral("1.2.3"),
                             QStringLiteral("The form designer"), QStringLiteral("Copyright (C) us") };
    EXPECT_EQ(VersionLines(info, QStringLiteral("/opt/vx/bin/vxdesign")),
              (QStringList{ QStringLiteral("Vx Designer 1.2.3"), QStringLiteral("The form designer"),
                            QStringLiteral("Copyright (C) us") }));

    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("vxdesign"));
    WriteFileBytes(program, "#!");
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A fixed modification time, so the expected date line is known exactly.
    const QDateTime made(QDate(2021, 3, 4), QTime(5, 6));
    ASSERT_TRUE(file.setFileTime(made, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(VersionLines(std::nullopt, program),
              (QStringList{ QStringLiteral("vxdesign BETA"), QLocale().toString(made, QLocale::ShortFormat) }));
}

TEST(AboutVersionLines, OfThisProgramAreCompiledIn)
{
    // This test program has its version data compiled in, naming the designer.
    const std::optional<TVersionInfo> info = ProgramVersionInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->FileDescription, QStringLiteral("Vx Designer"));
    EXPECT_FALSE(info->FileVersion.isEmpty());
}

TEST(AboutBox, TakesTheMainWindowsCurrentCaptionAndShowsTheVersionLines)
{
    QWidget mainForm;
    mainForm.setObjectName(QStringLiteral("MainForm"));
    mainForm.setWindowTitle(QStringLiteral("Vx Designer - Order form : Page1"));
    TAbout about;
    about.UseDesignerLook();
    // Without version data, the list starts with this test executable's name and BETA.
    about.VersionInfo = std::nullopt;

    std::unique_ptr<TAboutDialog> dialog = about.CreateAboutDialog();
    // Before MainForm is set, the caption still matches the window whose object name is MainForm.
    EXPECT_EQ(dialog->windowTitle(), mainForm.windowTitle());
    EXPECT_EQ(dialog->List->toPlainText().split(u'\n').first(), QStringLiteral("tests_designer BETA"));
    EXPECT_EQ(dialog->size(), QSize(400, 210)) << "the picture's width, its height and the panel's";

    mainForm.setWindowTitle(QStringLiteral("Vx Designer - Order form : Page2"));
    // Each new dialog reads the caption again, so it follows the changed page.
    about.MainForm = &mainForm;
    EXPECT_EQ(about.CreateAboutDialog()->windowTitle(), QStringLiteral("Vx Designer - Order form : Page2"));
}

TEST(AboutBox, EnterInTheListClosesWithOkAndEscapeWithCancel)
{
    TAbout about;
    for (const auto &[key, result] :
         { std::pair{ Qt::Key_Return, int(QDialog::Accepted) }, std::pair{ Qt::Key_Escape, int(QDialog::Rejected) } }) {
        std::unique_ptr<TAboutDialog> dialog = about.CreateAboutDialog();
        // The result is set to -1 first, so a key that closed nothing would fail the check.
        dialog->setResult(-1);
        dialog->open();
        // The key goes to the list, not the dialog, so the list must pass Return and Escape on.
        QTest::keyClick(dialog->List, key);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), result);
    }
}

TEST(AboutSplash, IsAFramelessTopWindowAboveTheCentreThatGoesAfterTwoSeconds)
{
    TAbout about;
    about.UseDesignerLook();
    about.Start();
    QWidget *splash = about.Splash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash->size(), about.BitMap.size());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred across for a 400-pixel-wide picture and raised SplashOffset above the middle. On a
    // 1920 by 1080 screen that gives x 760 and y 540 minus SplashOffset.
    EXPECT_EQ(splash->pos(), QPoint(screen.width() / 2 - 200, screen.height() / 2 - TAbout::SplashOffset));

    FlushDeferredCalls();
    EXPECT_TRUE(about.Splash()) << "still there once the pending calls ran";
    // The splash goes by itself while the event loop turns, within the ten-second limit and with
    // no further call.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about.Splash(); }, 10000));
}

} // namespace
