#pragma once
// Enabling a dialog's control by id (core/check_controls.h).
#include "core/check_controls.h"
