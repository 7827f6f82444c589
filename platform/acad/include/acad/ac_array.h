#pragma once
// The CAD host's value array, indexed from 0. An index outside the array is refused:
// the call changes nothing (removeAt, insertAt, setAt) or reports false (find).
#include <algorithm>
#include <vector>

template <typename T> class AcArray {
public:
    AcArray() = default;
    explicit AcArray(int physicalLength) {
        mItems.reserve(physicalLength > 0 ? physicalLength : 0);
    }

    int length() const { return static_cast<int>(mItems.size()); }
    int logicalLength() const { return length(); }
    bool isEmpty() const { return mItems.empty(); }

    T& operator[](int index) { return mItems[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return mItems[static_cast<std::size_t>(index)]; }
    // A copy of the element: the way to read an AcArray<bool>, whose storage hands out
    // no references to its elements.
    T valueAt(int index) const { return mItems[static_cast<std::size_t>(index)]; }
    T& at(int index) { return (*this)[index]; }
    const T& at(int index) const { return (*this)[index]; }
    T& first() { return mItems.front(); }
    T& last() { return mItems.back(); }
    const T& first() const { return mItems.front(); }
    const T& last() const { return mItems.back(); }

    // Returns the index of the new element.
    int append(const T& value) {
        mItems.push_back(value);
        return length() - 1;
    }
    AcArray& append(const AcArray& other) {
        std::vector<T> copy = other.mItems; // other may be this array
        mItems.insert(mItems.end(), copy.begin(), copy.end());
        return *this;
    }
    AcArray& insertAt(int index, const T& value) {
        if (index >= 0 && index <= length())
            mItems.insert(mItems.begin() + index, value);
        return *this;
    }
    AcArray& removeAt(int index) {
        if (index >= 0 && index < length())
            mItems.erase(mItems.begin() + index);
        return *this;
    }
    AcArray& setAt(int index, const T& value) {
        if (index >= 0 && index < length())
            mItems[static_cast<std::size_t>(index)] = value;
        return *this;
    }
    // Removes the first element equal to value; false when there is none.
    bool remove(const T& value) {
        int index = 0;
        if (!find(value, index))
            return false;
        removeAt(index);
        return true;
    }
    AcArray& removeAll() {
        mItems.clear();
        return *this;
    }
    AcArray& removeLast() {
        if (!mItems.empty())
            mItems.pop_back();
        return *this;
    }
    // Shrinks, or grows with default values; 0 empties the array.
    AcArray& setLogicalLength(int n) {
        mItems.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return *this;
    }
    AcArray& reverse() {
        std::reverse(mItems.begin(), mItems.end());
        return *this;
    }

    // The first index at or after start whose element equals value.
    bool find(const T& value, int& index, int start = 0) const {
        for (int i = std::max(start, 0); i < length(); ++i) {
            if (mItems[static_cast<std::size_t>(i)] == value) {
                index = i;
                return true;
            }
        }
        return false;
    }
    bool contains(const T& value, int start = 0) const {
        int index = 0;
        return find(value, index, start);
    }

    T* asArrayPtr() { return mItems.data(); }
    const T* asArrayPtr() const { return mItems.data(); }

    friend bool operator==(const AcArray& a, const AcArray& b) { return a.mItems == b.mItems; }

    auto begin() { return mItems.begin(); }
    auto end() { return mItems.end(); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    std::vector<T> mItems;
};
