/*
 * Checks which choices the print dialog shown by QtDialogProvider offers for a
 * TPrintDialogRequest. A zero-delay timer fires inside the dialog's modal event loop, copies the
 * options from the active modal widget and cancels it, so no user is needed.
 */
#include <QPrintDialog>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/dialogs.h"
#include "support/testsupport.h"

namespace {

// What the real print dialog offers, read while it is open, then cancelled.
QAbstractPrintDialog::PrintDialogOptions OptionsOffered(const TPrintDialogRequest &request)
{
    QAbstractPrintDialog::PrintDialogOptions offered;
    bool seen = false;
    // The timer has to be queued before PrintDialog, which blocks until the dialog closes; if it
    // fires while no print dialog is active, seen stays false.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            offered = dialog->options();
            seen = true;
            dialog->reject();
        }
    });
    QtDialogProvider provider;
    EXPECT_FALSE(provider.PrintDialog(request).has_value()) << "a cancelled dialog prints nothing";
    EXPECT_TRUE(seen) << "no print dialog was shown";
    return offered;
}

TEST(PrintDialogTest, OffersTheWholeDocumentOrTheSelectionButNoRangeOfPages)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the print system's plug-in keeps thread-local state the leak checker cannot trace";
#endif
    for (const bool selection : { false, true }) {
        TPrintDialogRequest request;
        request.allowSelection = selection;
        const auto offered = OptionsOffered(request);
        // Page ranges and the current page stay off whether or not a selection is allowed.
        EXPECT_FALSE(offered.testFlag(QAbstractPrintDialog::PrintPageRange)) << "selection " << selection;
        EXPECT_FALSE(offered.testFlag(QAbstractPrintDialog::PrintCurrentPage)) << "selection " << selection;
        EXPECT_EQ(offered.testFlag(QAbstractPrintDialog::PrintSelection), selection);
    }
}

} // namespace
