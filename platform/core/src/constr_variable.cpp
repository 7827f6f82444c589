/*
 * Defines the default construction, copying and destruction of the variable, all member by member.
 */
#include "core/constr_variable.h"

Qnd_ConstrVariable::Qnd_ConstrVariable() = default;
Qnd_ConstrVariable::Qnd_ConstrVariable(const Qnd_ConstrVariable& other) = default;
Qnd_ConstrVariable& Qnd_ConstrVariable::operator=(const Qnd_ConstrVariable& other) = default;
Qnd_ConstrVariable::~Qnd_ConstrVariable() = default;
