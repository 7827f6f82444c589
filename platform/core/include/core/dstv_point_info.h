#pragma once
// Qnd_DstvPointInfo: one DSTV weld point definition, as a group file holds it: how its
// points are found (by the extent of the geometry between two sides, or by an
// intersection), on which plate they are shown and marked, and the hole drilled.
#include "core/qnd_string.h"

// The four sides of a profile, in the order the side lists show them.
enum TsDstvPointSideSelection : int { kDstvSide0 = 0, kDstvSide1, kDstvSide2, kDstvSide3 };

class Qnd_DstvPointInfo {
public:
    virtual ~Qnd_DstvPointInfo() = default;

    const Qnd_String& name() const { return mName; }
    void setName(const Qnd_String& name) { mName = name; }

    bool selectGeomExtent() const { return mSelectGeomExtent; }
    TsDstvPointSideSelection sideSelection1() const { return mSide1; }
    TsDstvPointSideSelection sideSelection2() const { return mSide2; }
    void setSelectGeomExtent(bool select, TsDstvPointSideSelection side1,
                             TsDstvPointSideSelection side2);

    bool selectIntersGeom() const { return mSelectInters; }
    bool selectIntersMid() const { return mIntersMid; }
    TsDstvPointSideSelection intersStartDir() const { return mIntersStartDir; }
    void setSelectIntersGeom(bool select, bool middle, TsDstvPointSideSelection startDir);

    short viewPlateSelection() const { return mViewPlate; }
    short markPlateSelection() const { return mMarkPlate; }
    double minPlateSideDist() const { return mMinPlateSideDist; }
    void setPlateSelection(short view, short mark, double distance);

    bool drillFullHole() const { return mDrillFullHole; }
    bool radiusThicknessBased() const { return mRadiusThicknessBased; }
    double drillRadius() const { return mDrillRadius; }
    void setDrillFullHole(bool full, bool thicknessBased, double size);

    friend bool operator==(const Qnd_DstvPointInfo& a, const Qnd_DstvPointInfo& b);

private:
    Qnd_String mName;
    bool mSelectGeomExtent = true;
    TsDstvPointSideSelection mSide1 = kDstvSide0;
    TsDstvPointSideSelection mSide2 = kDstvSide2;
    bool mSelectInters = false;
    bool mIntersMid = true;
    TsDstvPointSideSelection mIntersStartDir = kDstvSide0;
    short mViewPlate = 0;
    short mMarkPlate = 0;
    double mMinPlateSideDist = 50.0;
    bool mDrillFullHole = false;
    bool mRadiusThicknessBased = false;
    double mDrillRadius = 16.0;
};
