#pragma once
// DlgCSP2Data: the cutting-stock dialog's record. Named sets, each with its rows in
// three tables of text rows; the middle table is exchanged with the cutting-stock
// optimiser as "*.shp" files and the right table as "*.buy" files, in a folder of each
// set. Plain value: copied into the dialog and back.
//
// setIds and setNames run parallel; in each table ownerSetIds and rows run parallel and
// the rows of one set lie in one block (the dialog keeps it so: storing a set's rows
// moves them to the end of the table).
#include "acad/ac_array.h"
#include "core/qnd_array.h"
#include "core/qnd_string_array.h"

class DlgCSP2Table {
public:
    DlgCSP2Table() = default;
    DlgCSP2Table(const DlgCSP2Table& other) = default;
    DlgCSP2Table& operator=(const DlgCSP2Table& other) = default;
    virtual ~DlgCSP2Table() = default;

    // The column headers of the table's grid (three columns; more are ignored).
    Qnd_StringArray headers;
    // For every row the id of the set that owns it.
    AcArray<int> ownerSetIds;
    // For every row its cell texts in column order.
    Qnd_Array<Qnd_StringArray> rows;
};

class DlgCSP2Data {
public:
    DlgCSP2Data() = default;
    DlgCSP2Data(const DlgCSP2Data& other) = default;
    DlgCSP2Data& operator=(const DlgCSP2Data& other) = default;
    virtual ~DlgCSP2Data() = default;

    // True: the run writes the middle table of every set for the optimiser; false: it
    // reads the optimiser's newest files of every set and shows a report.
    bool exportMode = true;
    // Unique ids; a new set gets the highest plus 1.
    AcArray<int> setIds;
    // The set names, also the names of their folders.
    Qnd_StringArray setNames;
    DlgCSP2Table left;   // only edited, never written to a file
    DlgCSP2Table middle; // "*.shp"
    DlgCSP2Table right;  // "*.buy"
};
