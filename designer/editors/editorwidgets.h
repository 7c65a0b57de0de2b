#pragma once

class QDialogButtonBox;
class QHBoxLayout;
class QLineEdit;
class TUpDown;
class TVxPropEdit;

// Small pieces every editor window builds the same way.

// The OK (default) and Cancel buttons, wired to close Editor with Accepted
// and Rejected. A click on them leaves the focus where it is, so that the
// field being edited checks its value inside the close (and with Cancel may
// let it go); Tab still reaches them.
QDialogButtonBox *NewEditorButtons(TVxPropEdit *editor);

// Edit takes only the letters A to Z and a to z and the digits: names that
// the form uses as identifiers or method names.
void AcceptLettersAndDigitsOnly(QLineEdit *edit);

// Edit at a fixed width with UpDown beside it, tied to it, in a row of their
// own.
QHBoxLayout *UpDownRow(QLineEdit *edit, TUpDown *updown);
