#pragma once
// A profile of the drawing: its section name and material. Base profiles of a macro and
// the profiles that profile modules place are such objects.
#include "acad/db_object.h"
#include "acad/error_status.h"
#include "acad/transaction.h"
#include "core/macro_prof_data.h"
#include "core/qnd_string.h"

#include <vector>

// A cut made into a profile: its name and its kind.
struct Qnd_ProfCut {
    Qnd_String name;
    int type = 0;
};

class Qnd_DbProfile : public AcDbCopyable<Qnd_DbProfile> {
public:
    Qnd_String sectionName;
    Qnd_String material;
    // How the profile is placed (core/prof_placement_update.h): only its placement
    // fields are used.
    MacroProfData placement;
    std::vector<Qnd_ProfCut> cuts;
};

// The section name or material of a profile object, opened for read in the transaction;
// eInvalidInput for no transaction or an id that names no profile.
Acad::ErrorStatus getSectionName(AcDbObjectId id, Qnd_String& sectionName,
                                 AcTransaction* transaction);
Acad::ErrorStatus getMaterial(AcDbObjectId id, Qnd_String& material, AcTransaction* transaction);
