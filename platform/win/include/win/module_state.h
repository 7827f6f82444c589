#pragma once
// Owned by the resources and GDI slice of the window layer.
#include "win/types.h"
