#pragma once
// The core library's owning array: an ordered list of heap elements held through a
// block of element pointers. The array creates every element with T's default
// constructor (then assigns the value) and deletes it through T's virtual destructor;
// an element is never shared, so copying an array copies every element. A bad index to
// insertAt or removeAt prints a message on the command line and changes nothing:
// callers rely on that instead of checking indexes themselves.
#include "acad/command_line.h"

#include <new>

template <typename T> class Qnd_Array {
public:
    Qnd_Array() = default;
    Qnd_Array(const Qnd_Array& other) { *this = other; }
    virtual ~Qnd_Array() { setPhysicalLength(0); }

    int length() const { return mLogicalLength; }
    int logicalLength() const { return mLogicalLength; }
    int physicalLength() const { return mPhysicalLength; }
    int growLength() const { return mGrowLength; }
    // Takes n only when it is above 0; the field is 16 bits wide, so a larger n is held
    // as the largest step it can keep rather than wrapping to a negative one.
    void setGrowLength(int n) {
        if (n > 0)
            mGrowLength = static_cast<short>(n > 32767 ? 32767 : n);
    }

    // index must lie in 0 .. length() - 1 (the caller's duty).
    T& operator[](int index) { return *mBlock[index]; }
    const T& operator[](int index) const { return *mBlock[index]; }

    void insertAt(int index, const T& value) {
        if (index < 0 || index > mLogicalLength) {
            acutPrintf("*Error* Invalid index passed to insert.\n");
            return;
        }
        if (mPhysicalLength == mLogicalLength)
            setPhysicalLength(mPhysicalLength + mGrowLength);
        T* element = new T();
        *element = value;
        for (int i = mLogicalLength; i > index; --i)
            mBlock[i] = mBlock[i - 1];
        mBlock[index] = element;
        ++mLogicalLength;
    }
    void append(const T& value) { insertAt(mLogicalLength, value); }

    void removeAt(int index) {
        if (index < 0 || index >= mLogicalLength) {
            acutPrintf("*Error* Invalid index passed to remove.\n");
            return;
        }
        delete mBlock[index];
        for (int i = index; i + 1 < mLogicalLength; ++i)
            mBlock[i] = mBlock[i + 1];
        mBlock[mLogicalLength - 1] = nullptr;
        --mLogicalLength;
    }

    // A negative length is refused with a message: taking it as 0 would throw away
    // every element on a caller's miscount.
    void setLogicalLength(int n) {
        if (n < 0) {
            acutPrintf("*Error* Invalid length passed to setLogicalLength.\n");
            return;
        }
        if (n == mLogicalLength)
            return;
        if (n > mPhysicalLength)
            setPhysicalLength(n);
        for (int i = n; i < mLogicalLength; ++i) {
            delete mBlock[i];
            mBlock[i] = nullptr;
        }
        for (int i = mLogicalLength; i < n; ++i)
            mBlock[i] = new (std::nothrow) T();
        mLogicalLength = n;
    }

    void setPhysicalLength(int n) {
        if (n < 0) {
            acutPrintf("*Error* Invalid length passed to setPhysicalLength.\n");
            return;
        }
        if (n == mPhysicalLength)
            return;
        if (n < mLogicalLength)
            setLogicalLength(n);
        if (n == 0) {
            delete[] mBlock;
            mBlock = nullptr;
            mPhysicalLength = 0;
            return;
        }
        T** block = new T*[n];
        for (int i = 0; i < n; ++i)
            block[i] = i < mLogicalLength ? mBlock[i] : nullptr;
        delete[] mBlock;
        mBlock = block;
        mPhysicalLength = n;
    }

    Qnd_Array& operator=(const Qnd_Array& other) {
        if (&other == this)
            return *this;
        setGrowLength(other.mGrowLength);
        setLogicalLength(other.mLogicalLength);
        // A slot left null by a failed allocation has nothing to copy or to copy into.
        for (int i = 0; i < mLogicalLength; ++i)
            if (mBlock[i] && other.mBlock[i])
                *mBlock[i] = *other.mBlock[i];
        return *this;
    }

private:
    int mPhysicalLength = 0;
    int mLogicalLength = 0;
    short mGrowLength = 8;
    T** mBlock = nullptr;
};
