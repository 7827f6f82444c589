/*
 * Defines the record's copying, construction and destruction out of line, all with default
 * memberwise behaviour.
 */
#include "core/edit_constr_data.h"

EditConstrData::EditConstrData() = default;
EditConstrData::EditConstrData(const EditConstrData& other) = default;
EditConstrData& EditConstrData::operator=(const EditConstrData& other) = default;
EditConstrData::~EditConstrData() = default;
