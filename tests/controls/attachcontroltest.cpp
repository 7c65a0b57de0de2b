/*
 * Tests the attachment and photo controls through real clicks on their Add, Delete and Open
 * buttons. The scripted dialog provider answers file dialogs and records message boxes.
 * OpenedFiles catches desktop open requests, so no program starts. The cases cover size limits,
 * the dialog's filter and start folder, when Modified gets set, where copies land in the work
 * folder, bytes carried unchanged through streams and files, and the layout and painting of
 * buttons, picture and name.
 */
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "base/filemanager.h"
#include "base/vxerror.h"
#include "controls/attachcontrol.h"
#include "controls/controlfiles.h"
#include "controls/photo.h"
#include "controls/smallbutton.h"
#include "support/testsupport.h"

namespace {

QByteArray JpegBytes(int width, int height, QColor color = Qt::red)
{
    return FilledImageBytes({ width, height }, color, "JPEG", 95);
}

// A JPEG picture padded to exactly Size bytes; readers stop at the picture's
// end marker, so the padding is carried but not shown.
QByteArray JpegOfSize(qint64 size)
{
    // Size must be at least this picture's own length, since the padding count is Size minus it.
    QByteArray bytes = JpegBytes(8, 8);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

QByteArray PhotoBytes(const TPhoto &photo)
{
    // The photo writes its stored bytes into a memory buffer; the delete test expects an empty
    // array once the picture is gone.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    photo.SaveToStream(buffer);
    return buffer.data();
}

// Records what the controls hand to the desktop to open, instead of starting
// a program.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    // For as long as this object lives, file URLs go to Open instead of the desktop; the
    // destructor removes the handler, so a later test cannot reach a destroyed object.
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    QStringList paths;
public Q_SLOTS:
    // Records the local path, which the tests compare with the work-folder path they expect.
    void Open(const QUrl &url) { paths << url.toLocalFile(); }
};

void ClickAdd(const TAttachButtons &buttons, const std::optional<QString> &answer)
{
    // Clearing the history first means each test sees only the dialogs of this click; the queued
    // answer is the path the next file dialog returns, and nullopt acts as a cancelled dialog.
    TestDialogs().ClearHistory();
    TestDialogs().QueueFileAnswer(answer);
    QTest::mouseClick(buttons.AddButton(), Qt::LeftButton);
}

QStringList ErrorBoxes()
{
    // Only error message boxes are kept; file dialogs and other message types are dropped, so the
    // list can be compared exactly.
    QStringList texts;
    for (const auto &shown : TestDialogs().History())
        if (shown.kind == ScriptedDialogProvider::Shown::Message && shown.type == TMsgDlgType::Error)
            texts << shown.text;
    return texts;
}

// ---------------------------------------------------------------- limits

struct LimitCase
{
    // "attach" builds a TAttachControl; any other text builds a TPhoto.
    const char *control;
    // Exact size in bytes of the file handed to the Add button.
    qint64 size;
    // Whether the control is expected to take the file.
    bool accepted;
};

class SizeLimitTest : public testing::TestWithParam<LimitCase>
{
};

// A refused file leaves what was there before: content, name and changed flag.
TEST_P(SizeLimitTest, FileOfTheLimitIsTakenOneByteMoreIsRefused)
{
    const LimitCase c = GetParam();
    QTemporaryDir dir;
    const QString chosen = dir.filePath("chosen.jpg");
    const QByteArray bytes = JpegOfSize(c.size);
    WriteFileBytes(chosen, bytes);
    const QByteArray before = JpegBytes(4, 4, Qt::blue);

    // Results are copied out of either control into these locals, so one set of checks serves
    // both.
    QByteArray content;
    QString name;
    bool modified = false;
    if (QByteArray(c.control) == "attach") {
        TAttachControl attach;
        // Content and name are set directly, and the refused case expects Modified still false
        // afterwards, so these setters must not count as a change.
        attach.SetFileContent(before);
        attach.SetFileName("before.jpg");
        ClickAdd(attach.Buttons(), chosen);
        content = attach.FileContent();
        name = attach.FileName();
        modified = attach.Modified();
    } else {
        TPhoto photo;
        WriteFileBytes(dir.filePath("before.jpg"), before);
        // LoadFromFile gives the photo its earlier picture and the name before.jpg, both of which
        // a refused file must leave in place.
        photo.LoadFromFile(dir.filePath("before.jpg"));
        ClickAdd(photo.Buttons(), chosen);
        content = PhotoBytes(photo);
        name = photo.FileName();
        modified = photo.Modified();
    }
    if (c.accepted) {
        EXPECT_TRUE(ErrorBoxes().isEmpty()) << ErrorBoxes().join(", ").toStdString();
        EXPECT_EQ(content, bytes);
        EXPECT_EQ(name, "chosen.jpg");
        EXPECT_TRUE(modified);
    } else {
        EXPECT_EQ(ErrorBoxes(), QStringList{ "The file is too big" });
        EXPECT_EQ(content, before);
        EXPECT_EQ(name, "before.jpg");
        EXPECT_FALSE(modified);
    }
}

// Each limit is tried at exactly its size and one byte over: 100000 bytes for the attachment,
// 1000000 for the photo.
INSTANTIATE_TEST_SUITE_P(AttachAndPhoto, SizeLimitTest,
                         testing::Values(LimitCase{ "attach", 100000, true }, LimitCase{ "attach", 100001, false },
                                         LimitCase{ "photo", 1000000, true }, LimitCase{ "photo", 1000001, false }));

// ---------------------------------------------------------------- dialog

TEST(AttachControlTest, DialogOffersTheExtensionOnlyFromTheDocumentsFolder)
{
    struct Case
    {
        QString extension;
        QString filter;
    };
    // An empty extension offers all files; otherwise the extension is used both as the label and
    // as the pattern, so pdf gives pdf files (*.pdf).
    const Case cases[] = { { "", "All files (*)" }, { "pdf", "pdf files (*.pdf)" } };
    for (const Case &c : cases) {
        TAttachControl attach;
        attach.SetExtension(c.extension);
        ClickAdd(attach.Buttons(), std::nullopt);
        ASSERT_EQ(TestDialogs().History().size(), 1);
        const TFileDialogRequest &request = TestDialogs().History()[0].file;
        EXPECT_EQ(request.kind, TFileDialogRequest::Open);
        EXPECT_EQ(request.filter, c.filter);
        // For every extension, the dialog opens in the virtual documents folder.
        EXPECT_EQ(request.initialDir, TFileManager::VirtualDirPath(vdMyDocs));
        EXPECT_FALSE(attach.Modified()) << "a cancelled dialog changes nothing";
    }
    TPhoto photo;
    ClickAdd(photo.Buttons(), std::nullopt);
    ASSERT_EQ(TestDialogs().History().size(), 1);
    // The photo offers only JPEG files, whatever was set on it.
    EXPECT_EQ(TestDialogs().History()[0].file.filter, "All Photos (*.jpg)");
    EXPECT_FALSE(photo.Modified());
}

TEST(PhotoTest, AFileThatIsNoJpegPictureChangesNothing)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.jpg");
    // The file has a .jpg name but text content, so the name alone must not let it through; the
    // refusal shows exactly one error box.
    WriteFileBytes(text, "not a picture");
    TPhoto photo;
    ClickAdd(photo.Buttons(), text);
    EXPECT_EQ(ErrorBoxes().size(), 1);
    EXPECT_FALSE(photo.HasPicture());
    EXPECT_EQ(photo.FileName(), "");
    EXPECT_FALSE(photo.Modified());
    // Loading directly from a missing file throws instead of showing a box.
    EXPECT_THROW(photo.LoadFromFile(dir.filePath("missing.jpg")), EVxError);
}

// ---------------------------------------------------------------- delete

TEST(AttachControlTest, DeleteEmptiesAndAlwaysMarksTheAttachmentChanged)
{
    TAttachControl attach;
    // Deleting when nothing is attached still sets Modified.
    QTest::mouseClick(attach.Buttons().DeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(attach.Modified()) << "even with nothing attached";
    // The flag is reset by hand, so the second delete is seen to set it again.
    attach.SetModified(false);
    attach.SetFileContent("abc");
    attach.SetFileName("a.txt");
    QTest::mouseClick(attach.Buttons().DeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(attach.Modified());
    EXPECT_EQ(attach.FileContent(), "");
    EXPECT_EQ(attach.FileName(), "");
}

TEST(PhotoTest, DeleteMarksChangedOnlyWhenThereWasAPicture)
{
    TPhoto photo;
    // There is a name but no picture: Delete clears the name and, having removed nothing, leaves
    // Modified false.
    photo.SetFileName("stray.jpg");
    QTest::mouseClick(photo.Buttons().DeleteButton(), Qt::LeftButton);
    EXPECT_FALSE(photo.Modified());
    EXPECT_EQ(photo.FileName(), "");
    QByteArray jpeg = JpegBytes(10, 10);
    QBuffer stream(&jpeg);
    stream.open(QIODevice::ReadOnly);
    // Loading from a stream is how a form's picture comes in, so it must not set Modified.
    photo.LoadFromStream(stream);
    EXPECT_FALSE(photo.Modified()) << "a picture from the form is no change";
    QTest::mouseClick(photo.Buttons().DeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(photo.Modified());
    EXPECT_FALSE(photo.HasPicture());
    EXPECT_EQ(PhotoBytes(photo), "");
}

// ---------------------------------------------------------------- open

TEST(AttachControlTest, OpeningAnEmptyAttachmentWritesAndOpensNothing)
{
    OpenedFiles opened;
    // Comparing the folder listing before and after shows that no file was written for an empty
    // attachment or an empty photo.
    const QStringList before = QDir(WorkFolder()).entryList(QDir::Files);
    TAttachControl attach;
    // A name with no content counts as empty, just as a photo without a picture does.
    attach.SetFileName("empty.txt");
    QTest::mouseClick(attach.Buttons().OpenButton(), Qt::LeftButton);
    TPhoto photo;
    QTest::mouseClick(photo.Buttons().OpenButton(), Qt::LeftButton);
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_EQ(QDir(WorkFolder()).entryList(QDir::Files), before);
}

// Names come from forms, which may be hostile: whatever the name, the copy
// lands in the work folder itself.
TEST(AttachControlTest, OpenWritesTheCopyInsideTheWorkFolderWhateverTheName)
{
    struct Case
    {
        QString name;
        QString written;
    };
    // Only the last part of the name survives, whether it is split by forward or back slashes. A
    // name that is empty, ends in a slash, or resolves to . or .. falls back to attachment.
    const Case cases[] = {
        { "report.pdf", "report.pdf" },
        { "../../escaped.txt", "escaped.txt" },
        { "..\\..\\escaped.txt", "escaped.txt" },
        { "/tmp/absolute.txt", "absolute.txt" },
        { "C:\\Users\\someone\\drive.txt", "drive.txt" },
        { "sub/..", "attachment" },
        { ".", "attachment" },
        { "..", "attachment" },
        { "", "attachment" },
        { "dir/", "attachment" },
    };
    const QString work = WorkFolder();
    // Every case expects its copy directly under this folder; the checks after the loop look for
    // escaped copies in the app-data folder and its Vx subfolder.
    ASSERT_TRUE(work.endsWith("Vx/Form/")) << work.toStdString();
    for (const Case &c : cases) {
        OpenedFiles opened;
        // The content ends in a zero byte and 0xFF, so a write that treats the content as text
        // would show up as a difference.
        const QByteArray content = "content of " + c.name.toUtf8() + QByteArray("\0\xFF", 2);
        TAttachControl attach;
        attach.SetFileContent(content);
        attach.SetFileName(c.name);
        QTest::mouseClick(attach.Buttons().OpenButton(), Qt::LeftButton);
        const QString expected = work + c.written;
        EXPECT_EQ(ReadFileBytes(expected), content) << c.name.toStdString();
        EXPECT_EQ(opened.paths, QStringList{ expected }) << c.name.toStdString();
        // Each copy is removed after its case, so the next case cannot read a leftover file.
        QFile::remove(expected);
    }
    const QDir appData(TFileManager::VirtualDirPath(vdAppData));
    EXPECT_FALSE(appData.exists("escaped.txt"));
    EXPECT_FALSE(appData.exists("Vx/escaped.txt"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/absolute.txt"));
}

TEST(PhotoTest, OpenWritesThePictureInsideTheWorkFolder)
{
    // The photo's fallback name is photo.jpg, and path parts are stripped as for the attachment.
    const std::pair<QString, QString> cases[] = { { "me.jpg", "me.jpg" },
                                                  { "../me.jpg", "me.jpg" },
                                                  { "..", "photo.jpg" } };
    const QByteArray jpeg = JpegBytes(12, 6);
    for (const auto &[name, written] : cases) {
        OpenedFiles opened;
        TPhoto photo;
        QByteArray data = jpeg;
        QBuffer stream(&data);
        stream.open(QIODevice::ReadOnly);
        photo.LoadFromStream(stream);
        photo.SetFileName(name);
        QTest::mouseClick(photo.Buttons().OpenButton(), Qt::LeftButton);
        EXPECT_EQ(ReadFileBytes(WorkFolder() + written), jpeg) << name.toStdString();
        EXPECT_EQ(opened.paths, QStringList{ WorkFolder() + written }) << name.toStdString();
        QFile::remove(WorkFolder() + written);
    }
}

// The attachment still tries to open what may be an older copy; the photo
// reports the failure and opens nothing.
TEST(AttachControlTest, ACopyThatCannotBeWritten)
{
    const QString blocked = WorkFolder() + "blocked.jpg";
    // A folder is made at the copy's path, so writing a file there fails.
    ASSERT_TRUE(QDir().mkpath(blocked));
    TestDialogs().ClearHistory();
    {
        OpenedFiles opened;
        TAttachControl attach;
        attach.SetFileContent("x");
        attach.SetFileName("blocked.jpg");
        QTest::mouseClick(attach.Buttons().OpenButton(), Qt::LeftButton);
        // The attachment opens the path anyway and shows no error box.
        EXPECT_EQ(opened.paths, QStringList{ blocked });
        EXPECT_TRUE(ErrorBoxes().isEmpty());
    }
    {
        OpenedFiles opened;
        TPhoto photo;
        QByteArray jpeg = JpegBytes(4, 4);
        QBuffer stream(&jpeg);
        stream.open(QIODevice::ReadOnly);
        photo.LoadFromStream(stream);
        photo.SetFileName("blocked.jpg");
        QTest::mouseClick(photo.Buttons().OpenButton(), Qt::LeftButton);
        // The photo opens nothing and shows exactly one error box.
        EXPECT_TRUE(opened.paths.isEmpty());
        EXPECT_EQ(ErrorBoxes().size(), 1);
    }
    // The blocking folder is removed, so later tests can write blocked.jpg.
    QDir(blocked).removeRecursively();
}

// ---------------------------------------------------------------- streams

TEST(PhotoTest, StreamsAndFilesCarryThePictureBytesUnchanged)
{
    QTemporaryDir dir;
    // The trailing bytes after the JPEG must survive, so the photo has to keep the bytes it read
    // rather than a re-encoding of the decoded picture.
    QByteArray jpeg = JpegBytes(30, 20) + QByteArray("trailing", 8);
    QByteArray stored = "head" + jpeg;
    QBuffer in(&stored);
    in.open(QIODevice::ReadOnly);
    // Reading starts at the stream's current position, after the four head bytes, and takes
    // everything to the end.
    in.seek(4);
    TPhoto photo;
    photo.LoadFromStream(in);
    EXPECT_EQ(photo.Picture().size(), QSize(30, 20));
    EXPECT_EQ(PhotoBytes(photo), jpeg);
    photo.SaveToFile(dir.filePath("out.jpg"));
    EXPECT_EQ(ReadFileBytes(dir.filePath("out.jpg")), jpeg);

    TPhoto empty;
    // A photo with no picture writes no file at all.
    empty.SaveToFile(dir.filePath("none.jpg"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.jpg")));
    QByteArray garbage = "garbage";
    QBuffer bad(&garbage);
    bad.open(QIODevice::ReadOnly);
    // Bytes that are not a JPEG throw, and the photo's earlier bytes stay as they were.
    EXPECT_THROW(photo.LoadFromStream(bad), EVxError);
    EXPECT_EQ(PhotoBytes(photo), jpeg) << "a refused picture keeps the old one";
}

// ---------------------------------------------------------------- layout and paint

TEST(AttachControlTest, ButtonsSitAlongTheBottomOfTheClientArea)
{
    TAttachControl attach;
    attach.show();
    // With border b, the Add button's expected top is b + 41 - 2b - 22, that is 19 - b (17 for b =
    // 2). The buttons are 16 wide and 23 apart.
    const int border = attach.BorderWidth();
    EXPECT_EQ(attach.Buttons().AddButton()->geometry(), QRect(border, border + 41 - 2 * border - 22, 16, 16));
    EXPECT_EQ(attach.Buttons().DeleteButton()->x(), border + 23);
    EXPECT_EQ(attach.Buttons().OpenButton()->x(), border + 46);
    attach.SetBorderStyle(bsNone);
    // With no border and a height of 60, every button's expected top is 60 - 22 = 38, and Add
    // starts at column 0.
    attach.resize(250, 60);
    for (TSmallButton *button :
         { attach.Buttons().AddButton(), attach.Buttons().DeleteButton(), attach.Buttons().OpenButton() })
        EXPECT_EQ(button->y(), 38);
    EXPECT_EQ(attach.Buttons().AddButton()->x(), 0);
}

// Checks every pixel of area, edges included, and returns at the first colour that differs from
// background.
bool AnyInk(const QImage &image, const QRect &area, const QColor &background)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}

TEST(AttachControlTest, PaintsTheNameOnTopAndTheSizeFromColumn80)
{
    TAttachControl attach;
    attach.SetBorderStyle(bsNone);
    attach.SetColor(clWhite);
    attach.resize(201, 41);
    QImage image = attach.grab().toImage();
    const QColor white(Qt::white);
    // With no border, the name band is the top 16 rows, the size text starts at column 80, and
    // columns 62 to 79 lie between the Open button (46 + 16 ends at 61) and the size.
    EXPECT_FALSE(AnyInk(image, QRect(0, 0, 201, 16), white)) << "no name";
    EXPECT_TRUE(AnyInk(image, QRect(80, 19, 100, 12), white)) << "0 / 100 KB";
    EXPECT_FALSE(AnyInk(image, QRect(62, 19, 18, 14), white)) << "between the buttons and the size";

    // Eighty W characters are wider than 201 pixels; rows 16 to 18 must stay blank, so the name
    // must not spill below its band.
    attach.SetFileName(QString(80, QLatin1Char('W')) + ".txt");
    attach.SetFileContent(QByteArray(2500, 'x'));
    image = attach.grab().toImage();
    EXPECT_TRUE(AnyInk(image, QRect(0, 0, 40, 16), white));
    EXPECT_FALSE(AnyInk(image, QRect(0, 16, 201, 3), white)) << "the name keeps to its line";
}

TEST(PhotoTest, WidePictureIsFittedFromTheTopLeftWithItsNameBelow)
{
    TPhoto photo;
    photo.SetBorderStyle(bsNone);
    photo.SetColor(clWhite);
    photo.show();
    // With no picture, the picture area spans the 200-pixel width and 178 rows, and the buttons
    // sit on row 178, just below it.
    EXPECT_EQ(photo.PictureRect(), QRect(0, 0, 200, 178));
    QByteArray jpeg = JpegBytes(400, 200, Qt::red);
    QBuffer stream(&jpeg);
    stream.open(QIODevice::ReadOnly);
    photo.LoadFromStream(stream);
    photo.SetFileName("wide.jpg");
    // The 400 by 200 picture is scaled by 0.5 to fit the width, giving 200 by 100 placed at the
    // top-left.
    EXPECT_EQ(photo.PictureRect(), QRect(0, 0, 200, 100));
    EXPECT_EQ(photo.Buttons().AddButton()->pos(), QPoint(0, 178));
    EXPECT_EQ(photo.Buttons().OpenButton()->pos(), QPoint(46, 178));

    const QImage image = photo.grab().toImage();
    const auto reddish = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    EXPECT_TRUE(reddish(image.pixelColor(1, 1)));
    EXPECT_TRUE(reddish(image.pixelColor(198, 98)));
    EXPECT_EQ(image.pixelColor(100, 140), QColor(Qt::white)) << "below the picture";
    // The name line starts right under the scaled picture, at row 100, and from column 80; nothing
    // is drawn to the left of it.
    EXPECT_TRUE(AnyInk(image, QRect(80, 100, 100, 14), Qt::white)) << "the name at (80, 100)";
    EXPECT_FALSE(AnyInk(image, QRect(0, 101, 79, 14), Qt::white));

    // A tall picture keeps the full height and narrows instead.
    QByteArray tall = JpegBytes(100, 356);
    QBuffer tallStream(&tall);
    tallStream.open(QIODevice::ReadOnly);
    photo.LoadFromStream(tallStream);
    // 178 / 356 = 0.5 scales the 100 by 356 picture to 50 by 178, so the height is filled and the
    // width shrinks.
    EXPECT_EQ(photo.PictureRect(), QRect(0, 0, 50, 178));
}

// Where the name line has ink, as [first, last] columns; empty when none.
std::optional<std::pair<int, int>> InkColumns(const QImage &image, const QRect &area, const QColor &background)
{
    // Each column is tested as a one-pixel-wide strip; the first inked column sets both ends, and
    // later ones move only the last.
    std::optional<std::pair<int, int>> columns;
    for (int x = area.left(); x <= area.right(); ++x) {
        if (!AnyInk(image, QRect(x, area.top(), 1, area.height()), background))
            continue;
        if (!columns)
            columns = std::pair(x, x);
        columns->second = x;
    }
    return columns;
}

// The name starts at column 80 when there is room; a longer one moves left
// towards the buttons, and only one too long even then is shortened. It
// never runs past the client area.
TEST(PhotoTest, NameIsShownWholeWhereverItFits)
{
    const QFont font(QStringLiteral("MS Sans Serif"), 8); // what forms use
    const QFontMetrics metrics(font);
    // Too narrow for the name at column 80, wide enough from the buttons on.
    const int narrow = 80 + metrics.horizontalAdvance("photo.jpg");
    const struct
    {
        int width;
        QString name;
        bool whole;
    } cases[] = {
        { 200, "wide.jpg", true },
        { narrow, "photo.jpg", true },
        { 120, "photo.jpg", true }, // the photo of the sample form
        { narrow, "a rather long name for a photo.jpg", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        TPhoto photo;
        photo.SetColor(clWhite);
        photo.setFont(font);
        photo.resize(c.width, 150);
        photo.SetFileName(c.name);
        photo.show();
        const QImage image = photo.grab().toImage();
        const QRect client = photo.contentsRect();
        const int buttonsEnd = photo.Buttons().OpenButton()->geometry().right();
        const int lineTop = photo.PictureRect().bottom() + 1;
        // The border's inner line takes the client area's last column.
        const int lastColumn = client.right() - 1;
        const auto ink =
            InkColumns(image, QRect(buttonsEnd + 1, lineTop, lastColumn - buttonsEnd, metrics.height()), Qt::white);
        ASSERT_TRUE(ink.has_value());
        EXPECT_LT(ink->second, lastColumn) << "clear of the border";
        const int inkWidth = ink->second - ink->first + 1;
        if (c.whole) {
            // Painting and measuring may differ by a pixel or two; a lost
            // letter costs more.
            EXPECT_GE(inkWidth, metrics.tightBoundingRect(c.name).width() - 3);
            if (c.width == 200) {
                EXPECT_NEAR(ink->first, client.left() + 80, 1) << "at column 80 when it fits";
            }
        } else {
            // A shortened name must begin within 8 pixels of the buttons' end.
            EXPECT_LE(ink->first, buttonsEnd + 8) << "it takes the room from just past the buttons";
        }
    }
}

} // namespace

#include "attachcontroltest.moc"
