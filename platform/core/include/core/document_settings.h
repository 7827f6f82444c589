#pragma once
// The settings of the current drawing document that the module reads. Only one
// document is open at a time here, so there is one current set; the host, a dialog or a
// test switches its values.
class Qnd_DocSettings {
public:
    static Qnd_DocSettings& current();

    // Whether failures of a standards evaluation are put to the user in message boxes.
    // Off by default, so that evaluations run by a batch never stop at a box.
    bool standardsMessages() const { return mStandardsMessages; }
    void setStandardsMessages(bool on) { mStandardsMessages = on; }

private:
    bool mStandardsMessages = false;
};
