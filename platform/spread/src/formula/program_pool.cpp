#include "spread/formula/program_pool.h"

#include <bit>
#include <cstring>

namespace spread::formula {

// Operations are compared byte for byte: every byte of one is set (the operation's
// constructor clears its union), and two programs with the same bytes behave the
// same wherever they are held. Programs that mean the same but differ in a byte
// (a stale coordinate behind a #REF!) are merely kept twice.
std::uint64_t ProgramPool::hashOf(const Formula& f) {
    // One multiplication an operation: its three words folded first, turned apart so
    // that equal words in different places do not cancel.
    std::uint64_t h = f.code.size() * 31 + std::uint64_t(f.maxStack);
    for (const Op& op : f.code) {
        std::uint64_t words[3];
        std::memcpy(words, &op, sizeof words);
        h = (h ^ words[0] ^ std::rotl(words[1], 21) ^ std::rotl(words[2], 42)) *
            0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    }
    for (const std::string& s : f.strings)
        for (unsigned char c : s)
            h = h * 131 + c;
    return IdIndex::mix(h);
}

bool ProgramPool::same(const Formula& a, const Formula& b) {
    return a.maxStack == b.maxStack && a.code.size() == b.code.size() && a.strings == b.strings &&
           std::memcmp(a.code.data(), b.code.data(), a.code.size() * sizeof(Op)) == 0;
}

ProgramPool::Id ProgramPool::add(Formula&& program) {
    // A fill adds one program again and again: the one added last is asked first, which
    // costs a comparison where hashing costs a pass of its own over the program.
    if (last_ != kNoProgram && same(slots_[last_].program, program)) {
        ++slots_[last_].holders;
        return last_;
    }
    const std::uint64_t h = hashOf(program);
    Id found = index_.find(
        h, [&](Id id) { return slots_[id].hash == h && same(slots_[id].program, program); });
    if (found != IdIndex::kNone) {
        ++slots_[found].holders;
        last_ = found;
        return found;
    }
    Id id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = Id(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[id];
    s.program = std::move(program);
    // Exactly its size: a program stays as long as its formulas, and a sheet holds many.
    s.program.code.shrink_to_fit();
    s.program.strings.shrink_to_fit();
    markPlain(s.program);
    s.hash = h;
    s.holders = 1;
    index_.insert(id, h, [&](Id other) { return slots_[other].hash; });
    last_ = id;
    return id;
}

void ProgramPool::release(Id id) {
    Slot& s = slots_[id];
    if (--s.holders > 0)
        return;
    index_.erase(id, s.hash);
    s = Slot();
    free_.push_back(id);
    if (last_ == id)
        last_ = kNoProgram;
}

void ProgramPool::clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
    last_ = kNoProgram;
}

} // namespace spread::formula
