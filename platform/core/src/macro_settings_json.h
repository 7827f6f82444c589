#pragma once
// The settings of a macro in the drawing file: the optional "settings" object of a
// macro, which holds every field of MacroSettingsData under the field's own name (the
// mapping part as "mappingSheets" and "mappingTargets"), texts in UTF-8:
//
//   "settings": {"axisFiltersOn": true, "sizeFiltersOn": false,
//     "axisNames": ["A"], "axisActive": [true], "axisMode": [0], "axisValue1": [33.333],
//     "axisValue2": [0], "sectionAngleNames": ["S"], "sectionAngleActive": [true],
//     "sectionAnglePairs": [[10, 20, 30, 40]], "pathNames": [], "pathActive": [],
//     "pathValue1": [], "pathValue2": [], "sizeNames": [], "sizeActive": [],
//     "sizeValue1": [], "sizeValue2": [], "sizeValue3": [], "sizeValue4": [],
//     "firstChoice": 0, "secondChoice": 1, "numberChoice": 2, "settingNames": ["Gap"],
//     "settingValues": [5], "firstText": "", "secondText": "", "valueKeys": ["K"],
//     "valueEntries": ["E"], "valuePositions": [1], "mappingSheets": ["Plates\\End"],
//     "mappingTargets": [""], "imageEntries": ["Top"], "imageLists": [["a.bmp"]],
//     "imageTemplates": ["Plate"]}
//
// Every field is required. The record's check holds too: parallel arrays of equal
// length, modes 0 or 1, no negative position.
#include "core/macro_settings_data.h"

#include <nlohmann/json.hpp>

#include <string>

// Empty on success; else what is wrong, naming the field.
std::string readMacroSettingsJson(const nlohmann::ordered_json& json, MacroSettingsData& settings);
nlohmann::ordered_json writeMacroSettingsJson(const MacroSettingsData& settings);
