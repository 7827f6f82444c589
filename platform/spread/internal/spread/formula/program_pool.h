#pragma once
// The parsed programs of one sheet's formulas, each distinct program kept once.
// A program stores its references relative to the cell that holds it, so a
// formula filled down a column (B2 = A2*2, B3 = A3*2, ...) is one program held by
// every cell of the fill: the sheet keeps one copy instead of thousands, and a
// recalculation runs the same few bytes again and again from the cache.
//
// Programs are never changed in place: a formula that must change (its
// references follow an inserted row) is added again as a new program and lets
// go of the old one, which is freed once nothing holds it.
#include <cstdint>
#include <vector>

#include "spread/formula/formula.h"
#include "spread/formula/id_index.h"

namespace spread::formula {

class ProgramPool {
public:
    using Id = std::uint32_t;

    // The program's id, shared with any formula that holds the same program; the
    // caller holds it once more.
    Id add(Formula&& program);
    // One holder fewer; the program is freed with its last holder.
    void release(Id id);
    const Formula& program(Id id) const { return slots_[id].program; }
    void clear();

    // Distinct programs held.
    size_t size() const { return index_.size(); }

private:
    struct Slot {
        Formula program;
        std::uint64_t hash = 0;
        std::uint32_t holders = 0;
    };
    static std::uint64_t hashOf(const Formula& f);
    static bool same(const Formula& a, const Formula& b);

    static constexpr Id kNoProgram = IdIndex::kNone;

    std::vector<Slot> slots_;
    std::vector<Id> free_;
    IdIndex index_;        // programs by content
    Id last_ = kNoProgram; // the program added or found last, while it is held
};

} // namespace spread::formula
