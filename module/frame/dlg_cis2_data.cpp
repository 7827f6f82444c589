/*
 * Copies the five options by assignment, which the copy constructor also uses.
 */
#include "frame/dlg_cis2_data.h"

TsDlgCis2Data::TsDlgCis2Data() = default;

TsDlgCis2Data::TsDlgCis2Data(const TsDlgCis2Data& other) {
    *this = other;
}

// A new option must be added here, or both ways of copying miss it.
TsDlgCis2Data& TsDlgCis2Data::operator=(const TsDlgCis2Data& other) {
    option1 = other.option1;
    option2 = other.option2;
    option3 = other.option3;
    option4 = other.option4;
    option5 = other.option5;
    return *this;
}

TsDlgCis2Data::~TsDlgCis2Data() = default;
