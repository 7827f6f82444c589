#pragma once
// A three-state check box that the user may only check or clear (core/check_controls.h).
#include "core/check_controls.h"
