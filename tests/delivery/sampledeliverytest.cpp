/*
 * Loads the bundled sample form and saves it through its save button into a fresh temporary
 * folder, once for each result type. Each run checks that exactly one file was written, its name,
 * a filled-in value from the sample and the LastSaved stamp. The vxf and vxr results are
 * decompressed before these checks.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "base/componentquery.h"
#include "base/zipper.h"
#include "core/vxframe.h"
#include "elements/deliverybuttons.h"
#include "support/testsupport.h"

namespace {

// The bundled sample, filled in as shipped, delivered to a folder in every
// result type: each file carries the form's values and the "LastSaved" stamp.
TEST(SampleDeliveryTest, SaveButtonDeliversEveryResultType)
{
    TVxFrame frame;
    frame.LoadFromFile(SourceDir() + "/samples/sample.vxf");
    FlushDeferredCalls();
    auto *button = qobject_cast<TVxSaveFile *>(FindComponent(&frame, "VxSaveFile1"));
    ASSERT_NE(button, nullptr);
    frame.SetActivePageIndex(3);

    const struct
    {
        const char *type;
        bool compressed;
    } cases[] = { { "vxf", true }, { "vxr", true }, { "xml", false }, { "txt", false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        QTemporaryDir folder;
        button->SetResultType(c.type);
        button->SetResultPath(folder.path());
        // Without the dialog, the file goes straight into the folder that was set.
        button->SetUseDialog(false);
        TestDialogs().ClearHistory();
        QTest::mouseClick(button, Qt::LeftButton);
        FlushDeferredCalls();
        // The confirmation message shows that the button's path ran to its end.
        EXPECT_TRUE(TestDialogs().WasShown("Your copy was saved."));

        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1);
        // The file name is the one the frame gives replies of this type.
        EXPECT_EQ(files[0], frame.ReplyFileName(c.type));
        QByteArray bytes = ReadFileBytes(folder.filePath(files[0]));
        if (c.compressed) {
            // Decompression must succeed, so the compressed types are checked for their format as
            // well.
            ASSERT_TRUE(TZipper::Decompress(bytes));
        }
        EXPECT_CONTAINS(bytes, "Ada Lovelace");
        EXPECT_CONTAINS(bytes, "LastSaved") << "the stamp is in the delivered file";
        EXPECT_EQ(bytes.contains("VxPageList1"), QByteArray(c.type) == "vxf") << "only the full form has the layout";
    }
    // After the last save the frame itself still holds the stamp.
    EXPECT_FALSE(frame.Info.ValueOf("LastSaved").isEmpty());
}

} // namespace
