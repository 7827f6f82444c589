#pragma once
// The insertion offset type of a profile placement. Its values (0 and up) are those of
// the section model's offset list; the macro records only carry them, so the type names
// no values of its own and any int converts to it with static_cast.
enum Qnd_ProfOffsetType : int {};
