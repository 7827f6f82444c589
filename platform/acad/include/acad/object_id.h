#pragma once
// The id of an object in a drawing database: a plain value. The null id names no
// object; every id handed out by a database is not null.
#include <cstddef>
#include <cstdint>
#include <functional>

class AcDbObjectId {
public:
    static const AcDbObjectId kNull;

    AcDbObjectId() = default;

    bool isNull() const { return mId == 0; }
    void setNull() { mId = 0; }
    // The id as a number, for keys and files; 0 for the null id.
    std::int64_t asOldId() const { return mId; }
    AcDbObjectId& setFromOldId(std::int64_t id) {
        mId = id;
        return *this;
    }

    friend bool operator==(AcDbObjectId a, AcDbObjectId b) { return a.mId == b.mId; }
    friend bool operator!=(AcDbObjectId a, AcDbObjectId b) { return a.mId != b.mId; }
    friend bool operator<(AcDbObjectId a, AcDbObjectId b) { return a.mId < b.mId; }
    friend bool operator>(AcDbObjectId a, AcDbObjectId b) { return a.mId > b.mId; }
    friend bool operator<=(AcDbObjectId a, AcDbObjectId b) { return a.mId <= b.mId; }
    friend bool operator>=(AcDbObjectId a, AcDbObjectId b) { return a.mId >= b.mId; }

private:
    std::int64_t mId = 0;
};

template <> struct std::hash<AcDbObjectId> {
    std::size_t operator()(AcDbObjectId id) const noexcept {
        return std::hash<std::int64_t>()(id.asOldId());
    }
};
