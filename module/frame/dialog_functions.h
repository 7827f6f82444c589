#pragma once
// Functions that the dialogs of every subsystem share: icon and picture buttons,
// enabling a control by id, closing a tab page's owner, and small conversions. They
// hold no state.
#include "core/button_st.h"
#include "core/qnd_string_array.h"
#include "win/afxwin.h"

#include <vector>

// Makes the parent's control with this id a raised icon button (flat focus off) with
// this module's icon resource as its only icon and, when the tooltip is not empty,
// that tooltip. False when the parent or the button is null or the control cannot be
// subclassed (no such control, or one already served).
bool setupFlatIconButton(CWnd* parent, CButtonST* button, int controlId, int iconId,
                         const CString& tooltip);
// Makes the control a picture: the bitmap file (under the installation folder's
// "icons\" with underIcons) drawn in colour, white or light grey as its transparent
// colour, no border, and the button disabled so that it takes no clicks. Subclasses
// the control first when asked to. Nothing when the parent or the button is null.
void setupBitmapButton(CWnd* parent, CButtonST* button, int controlId, const Qnd_String& fileName,
                       bool underIcons, bool whiteTransparent, bool subclass);
// The size of the bitmap in the file; both 0 when it does not load as a bitmap.
void getBitmapFileSize(const CString& path, int& width, int& height);
// False when the dialog is null or has no such control.
bool enableCtrl(CWnd* dialog, const int& controlId, const int& enable);
// The text of the dialog's control with this id; empty when there is no such control.
Qnd_String ctrlText(CWnd* dialog, UINT controlId);
// The OnOK of the page's owner dialog, when it has one (Escape on a page).
void closeDlgOwner(CWnd* page);
// Replaces the vector's strings with the array's, in order.
void stringArrayToVector(const Qnd_StringArray& strings, std::vector<CString>& out);
// The value at the combo's selected index; false when nothing is selected or there is
// no value for it.
bool getComboValue(CComboBox* combo, const Qnd_StringArray& values, Qnd_String& value);
