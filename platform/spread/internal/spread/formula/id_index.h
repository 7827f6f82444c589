#pragma once
// A hash index of small ids whose keys live elsewhere (in the records the ids
// name): open addressing over a power-of-two table of 4-byte slots, so that an
// entry costs a few bytes and no heap node. The caller gives the hash of a key
// and says whether an id's record has that key; growing asks for the hash of
// each id again.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace spread::formula {

class IdIndex {
public:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    // The id whose record matches, or kNone.
    template <class Match> std::uint32_t find(std::uint64_t hash, Match&& match) const {
        if (slots_.empty())
            return kNone;
        const size_t mask = slots_.size() - 1;
        for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
            std::uint32_t id = slots_[i];
            if (id == kEmpty)
                return kNone;
            if (id != kGone && match(id))
                return id;
        }
    }

    // Adds an id that is not in the index yet.
    template <class HashOf> void insert(std::uint32_t id, std::uint64_t hash, HashOf&& hashOf) {
        bool added;
        findOrInsert(
            hash, [](std::uint32_t) { return false; }, [id] { return id; }, hashOf, added);
    }

    // One probe for both: the id whose record matches, or else the id that make()
    // returns, added where the probe ended (make() sets up its record, so that the
    // table may ask for its hash when it grows). `added` says which.
    template <class Match, class Make, class HashOf>
    std::uint32_t findOrInsert(std::uint64_t hash, Match&& match, Make&& make, HashOf&& hashOf,
                               bool& added) {
        if ((used_ + 1) * 2 > slots_.size())
            grow(hashOf);
        const size_t mask = slots_.size() - 1;
        size_t reuse = SIZE_MAX; // the first removed mark on the way, where a new id goes
        size_t i = size_t(hash) & mask;
        for (;; i = (i + 1) & mask) {
            std::uint32_t id = slots_[i];
            if (id == kEmpty)
                break;
            if (id == kGone) {
                if (reuse == SIZE_MAX)
                    reuse = i;
            } else if (match(id)) {
                added = false;
                return id;
            }
        }
        if (reuse != SIZE_MAX)
            i = reuse;
        else
            ++used_;
        std::uint32_t id = make();
        slots_[i] = id;
        ++live_;
        added = true;
        return id;
    }

    // Removes the id; its record must still hash as it did when it was added.
    void erase(std::uint32_t id, std::uint64_t hash) {
        if (slots_.empty())
            return;
        const size_t mask = slots_.size() - 1;
        for (size_t i = size_t(hash) & mask; slots_[i] != kEmpty; i = (i + 1) & mask)
            if (slots_[i] == id) {
                slots_[i] = kGone;
                --live_;
                return;
            }
    }

    void clear() {
        slots_.clear();
        slots_.shrink_to_fit();
        used_ = live_ = 0;
    }
    size_t size() const { return live_; }

    // A well-mixed hash of a 64-bit key.
    static std::uint64_t mix(std::uint64_t x) {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ull;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    }

private:
    static constexpr std::uint32_t kEmpty = 0xffffffffu;
    static constexpr std::uint32_t kGone = 0xfffffffeu;

    // Doubles the table when live ids fill it, else only sweeps out removed ones.
    template <class HashOf> void grow(HashOf& hashOf) {
        size_t size = slots_.empty() ? 16 : slots_.size();
        while ((live_ + 1) * 2 > size)
            size *= 2;
        if ((live_ + 1) * 5 > size * 2)
            size *= 2; // room to fill before the next rebuild
        std::vector<std::uint32_t> old;
        old.swap(slots_);
        slots_.assign(size, kEmpty);
        used_ = 0;
        const size_t mask = size - 1;
        for (std::uint32_t id : old) {
            if (id == kEmpty || id == kGone)
                continue;
            size_t i = size_t(hashOf(id)) & mask;
            while (slots_[i] != kEmpty)
                i = (i + 1) & mask;
            slots_[i] = id;
            ++used_;
        }
    }

    std::vector<std::uint32_t> slots_;
    size_t used_ = 0; // slots not empty: live ids and removed marks
    size_t live_ = 0;
};

} // namespace spread::formula
