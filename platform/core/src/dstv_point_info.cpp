/*
 * Stores the settings of one DSTV point in groups that belong together: geometry extent,
 * intersection, plate and drilling. Each setter replaces its whole group without checking ranges,
 * so callers such as a file reader must check values beforehand.
 */
#include "core/dstv_point_info.h"

void Qnd_DstvPointInfo::setSelectGeomExtent(bool select, TsDstvPointSideSelection side1,
                                            TsDstvPointSideSelection side2) {
    mSelectGeomExtent = select;
    mSide1 = side1;
    mSide2 = side2;
}

void Qnd_DstvPointInfo::setSelectIntersGeom(bool select, bool middle,
                                            TsDstvPointSideSelection startDir) {
    mSelectInters = select;
    mIntersMid = middle;
    mIntersStartDir = startDir;
}

void Qnd_DstvPointInfo::setPlateSelection(short view, short mark, double distance) {
    mViewPlate = view;
    mMarkPlate = mark;
    mMinPlateSideDist = distance;
}

void Qnd_DstvPointInfo::setDrillFullHole(bool full, bool thicknessBased, double size) {
    mDrillFullHole = full;
    mRadiusThicknessBased = thicknessBased;
    mDrillRadius = size;
}

// The name and every value stored by the setters above take part, so a new setting must be added
// here too. The distance and radius are compared exactly, without a tolerance.
bool operator==(const Qnd_DstvPointInfo& a, const Qnd_DstvPointInfo& b) {
    return a.mName == b.mName && a.mSelectGeomExtent == b.mSelectGeomExtent &&
           a.mSide1 == b.mSide1 && a.mSide2 == b.mSide2 && a.mSelectInters == b.mSelectInters &&
           a.mIntersMid == b.mIntersMid && a.mIntersStartDir == b.mIntersStartDir &&
           a.mViewPlate == b.mViewPlate && a.mMarkPlate == b.mMarkPlate &&
           a.mMinPlateSideDist == b.mMinPlateSideDist && a.mDrillFullHole == b.mDrillFullHole &&
           a.mRadiusThicknessBased == b.mRadiusThicknessBased && a.mDrillRadius == b.mDrillRadius;
}
