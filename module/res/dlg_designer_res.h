#pragma once
// Dialog resource 227: the dialog designer. The picture surface is the client area
// above the property row (type, contents, extended strings) and the row of buttons.
#include "win/types.h"

constexpr UINT IDD_DLG_DESIGNER = 227;
constexpr UINT IDC_DESIGNER_TYPE_GROUP = 1015;
constexpr UINT IDC_DESIGNER_TYPE = 1005;
constexpr UINT IDC_DESIGNER_CONTENTS_GROUP = 1016;
constexpr UINT IDC_DESIGNER_CONTENTS = 1304;
constexpr UINT IDC_DESIGNER_EXTENDED_GROUP = 1017;
constexpr UINT IDC_DESIGNER_EXTENDED = 1305;
constexpr UINT IDC_DESIGNER_OPEN = 1299;
constexpr UINT IDC_DESIGNER_SAVE = 1302;
constexpr UINT IDC_DESIGNER_ADD = 1300;
constexpr UINT IDC_DESIGNER_REMOVE = 1301;
constexpr UINT IDC_DESIGNER_WIDTH = 1306;
constexpr UINT IDC_DESIGNER_HEIGHT = 1307;
constexpr UINT IDC_DESIGNER_ALIGN_BOTTOMS = 1200;
constexpr UINT IDC_DESIGNER_STICK_RIGHT = 1201;
constexpr UINT IDC_DESIGNER_COPY = 1199;
constexpr UINT IDC_DESIGNER_PICTURE = 1303;

// The icons of the window and of its buttons.
constexpr UINT IDI_DESIGNER = 148;
constexpr UINT IDI_DESIGNER_OPEN = 232;
constexpr UINT IDI_DESIGNER_SAVE = 233;
constexpr UINT IDI_DESIGNER_ADD = 212;
constexpr UINT IDI_DESIGNER_REMOVE = 206;
constexpr UINT IDI_DESIGNER_WIDTH = 235;
constexpr UINT IDI_DESIGNER_HEIGHT = 236;
constexpr UINT IDI_DESIGNER_COPY = 223;
constexpr UINT IDI_DESIGNER_PICTURE = 231;

void registerDlgDesignerResource(HINSTANCE module);
