#pragma once
// A sparse line of items by index (the cells of one column, the widths of columns, the
// heights of rows): a vector sorted by index. Reading is a binary search, filling in
// order appends, and shifting a band of indexes for an inserted or deleted row or
// column touches only the numbers, never the items. A line filled without gaps from
// its first index (a column of a table, of a chain of formulas) is read without a
// search: the index says where the item stands.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace spread {

template <class T> class SparseLine {
public:
    struct Entry {
        int32_t index;
        T item;
    };

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>& entries() { return entries_; }

    [[gnu::always_inline]] const T* find(int index) const {
        size_t at = position(index);
        return at == kMissing ? nullptr : &entries_[at].item;
    }
    T* find(int index) { return const_cast<T*>(std::as_const(*this).find(index)); }

    // The item at the index, created by default construction when missing. `most` is
    // the most items the line can ever hold (the indexes it may use): growing, it
    // takes no room beyond that, so a full column of a sheet holds no spare slots.
    T& at(int index, size_t most = SIZE_MAX) {
        bool append = entries_.empty() || entries_.back().index < index; // filling in order
        if (T* found = append ? nullptr : find(index))
            return *found;
        auto it = append ? entries_.end() : lower(index);
        if (it == entries_.end() || it->index != index) {
            if (entries_.size() == entries_.capacity() && entries_.size() < most) {
                size_t at = size_t(it - entries_.begin());
                entries_.reserve(std::min(std::max<size_t>(2 * entries_.size(), 1), most));
                it = entries_.begin() + std::ptrdiff_t(at);
            }
            it = entries_.insert(it, Entry{index, T()});
        }
        return it->item;
    }

    // Calls f(k, item) for the items at first + k, k from 0 up to count - 1, while each
    // is present and f returns true: how many items f took. A fill walks the items in
    // place after one search for the first.
    template <class F> int forRun(int first, int count, F&& f) {
        const size_t at = position(first);
        if (at == kMissing)
            return 0;
        int k = 0;
        for (; k < count && at + size_t(k) < entries_.size(); ++k) {
            Entry& e = entries_[at + size_t(k)];
            prefetchAhead(&e);
            if (e.index != first + k || !f(k, e.item))
                break;
        }
        return k;
    }

    void erase(int index) {
        auto it = lower(index);
        if (it != entries_.end() && it->index == index)
            entries_.erase(it);
    }

    // Calls f(index, item) for every index from first to last, an item made by default
    // construction standing in for a missing one; the item is kept when f returns true,
    // removed when it returns false. A long range is merged with the line in one pass,
    // so setting a whole column costs the column's length, not its square.
    template <class F> void update(int first, int last, F&& f) {
        if (first > last)
            return;
        if (last - first < kShortRange) {
            for (int i = first; i <= last; ++i)
                if (!f(i, at(i)))
                    erase(i);
            return;
        }
        std::vector<Entry> out;
        out.reserve(entries_.size() + size_t(last - first + 1));
        auto it = entries_.begin();
        for (; it != entries_.end() && it->index < first; ++it)
            out.push_back(std::move(*it));
        for (int i = first; i <= last; ++i) {
            Entry e{i, T()};
            if (it != entries_.end() && it->index == i)
                e.item = std::move((it++)->item);
            if (f(i, e.item))
                out.push_back(std::move(e));
        }
        for (; it != entries_.end(); ++it)
            out.push_back(std::move(*it));
        entries_ = std::move(out);
    }

    // Removes every index from first to last inclusive.
    void eraseRange(int first, int last) {
        if (first > last)
            return;
        entries_.erase(lower(first), lower(last + 1));
    }

    // Indexes from `at` on move up by count; those past `limit` fall off.
    void insertGap(int at, int count, int limit) {
        for (auto it = lower(at); it != entries_.end(); ++it)
            it->index += count;
        truncate(limit);
    }

    // Removes the band [at, at + count) and closes the gap.
    void removeBand(int at, int count) {
        auto first = lower(at);
        auto last = lower(at + count);
        for (auto it = last; it != entries_.end(); ++it)
            it->index -= count;
        entries_.erase(first, last);
    }

    void truncate(int limit) { entries_.erase(lower(limit + 1), entries_.end()); }

    template <class F> void forRange(int first, int last, F&& f) const {
        for (auto it = lower(first); it != entries_.end() && it->index <= last; ++it) {
            prefetchAhead(&*it);
            f(it->index, it->item);
        }
    }

private:
    static constexpr int kShortRange = 32;

    // A walk over the items in order: items are large and each is touched briefly, so
    // asking for the one a few thousand bytes ahead keeps the walk from waiting on
    // memory. (An address past the end is never read; a prefetch of it is harmless.)
    static void prefetchAhead(const Entry* e) {
        constexpr size_t kAhead = 40;
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(e) +
                                                         kAhead * sizeof(Entry)));
    }

    static constexpr size_t kMissing = SIZE_MAX;

    // Where the item at the index stands in a line filled without gaps from its first
    // index, or kMissing when that is not where it stands.
    [[gnu::always_inline]] size_t guess(int index) const {
        if (entries_.empty())
            return kMissing;
        size_t at = size_t(int64_t(index) - entries_.front().index);
        return at < entries_.size() && entries_[at].index == index ? at : kMissing;
    }
    // Where the item at the index stands, found by search; kMissing when it is missing.
    [[gnu::noinline]] size_t search(int index) const {
        auto it = lower(index);
        return it != entries_.end() && it->index == index ? size_t(it - entries_.begin())
                                                          : kMissing;
    }
    [[gnu::always_inline]] size_t position(int index) const {
        size_t at = guess(index);
        return at == kMissing ? search(index) : at;
    }

    auto lower(int index) const {
        return std::lower_bound(entries_.begin(), entries_.end(), index,
                                [](const Entry& e, int i) { return e.index < i; });
    }
    auto lower(int index) {
        return std::lower_bound(entries_.begin(), entries_.end(), index,
                                [](const Entry& e, int i) { return e.index < i; });
    }

    std::vector<Entry> entries_;
};

} // namespace spread
