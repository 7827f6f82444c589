#pragma once
// Dialog resource 8069: the text input prompt. The texts are placeholders; the dialog
// sets the caller's texts at run time.
#include "win/types.h"

constexpr UINT IDD_DLG_TEXT_INPUT = 8069;
constexpr UINT IDC_TEXT_INPUT_PROMPT = 8600;
constexpr UINT IDC_TEXT_INPUT_VALUE = 8003;

// Registers the template under the module (null: the application). The module's
// resource registration calls this at attach, like every other template of the module.
void registerDlgTextInputResource(HINSTANCE module);
