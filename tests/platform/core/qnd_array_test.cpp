/*
 * Exercises a growable array through an element type that counts its living instances. The checks
 * separate the logical length, which is the number of live elements, from the physical length,
 * which is the room allocated. Bad indexes and lengths print a message to the command line and
 * change nothing. Because both the instance count and the command line text are shared, tests
 * compare against a count taken first and clear the text before they check it.
 */
#include "core/qnd_array.h"

#include "acad/command_line.h"

#include <gtest/gtest.h>

namespace {

// An element that counts the living instances, so that leaks and double deletes show.
struct Counted {
    static int alive;
    Counted() { ++alive; }
    // With copy construction deleted, the array code used here compiles only if it
    // default-constructs its elements and then assigns to them.
    Counted(const Counted& other) = delete;
    Counted& operator=(const Counted& other) = default;
    virtual ~Counted() { --alive; }
    int value = 0;
};
int Counted::alive = 0;

Qnd_Array<Counted> valuesOf(std::initializer_list<int> values) {
    Qnd_Array<Counted> a;
    // One element is reused for all values, so append has to store a copy of it.
    Counted c;
    for (int v : values) {
        c.value = v;
        a.append(c);
    }
    return a;
}

std::vector<int> valuesIn(const Qnd_Array<Counted>& a) {
    std::vector<int> result;
    for (int i = 0; i < a.length(); ++i)
        result.push_back(a[i].value);
    return result;
}

TEST(QndArray, BadIndexesPrintAndChangeNothing) {
    Qnd_Array<Counted> a = valuesOf({1, 2, 3});
    // With three elements, 3 is a valid place to insert but not to remove, and 4 is the first bad
    // insert index.
    const struct {
        bool insert;
        int index;
    } cases[] = {{true, -1}, {true, 4}, {false, -1}, {false, 3}};
    for (const auto& c : cases) {
        acad::clearCommandLine();
        if (c.insert)
            a.insertAt(c.index, Counted());
        else
            a.removeAt(c.index);
        EXPECT_EQ(acad::commandLine(), c.insert ? "*Error* Invalid index passed to insert.\n"
                                                : "*Error* Invalid index passed to remove.\n")
            << c.index;
        EXPECT_EQ(valuesIn(a), (std::vector<int>{1, 2, 3})) << c.index;
    }
    acad::clearCommandLine();
    Qnd_Array<Counted> empty;
    empty.removeAt(0);
    EXPECT_EQ(acad::commandLine(), "*Error* Invalid index passed to remove.\n");
    acad::clearCommandLine();
}

TEST(QndArray, InsertRemoveAndGrowth) {
    Qnd_Array<Counted> a = valuesOf({1, 3});
    Counted c;
    c.value = 2;
    a.insertAt(1, c);
    c.value = 4;
    a.insertAt(3, c); // at the length: appends
    EXPECT_EQ(valuesIn(a), (std::vector<int>{1, 2, 3, 4}));
    a.removeAt(0);
    EXPECT_EQ(valuesIn(a), (std::vector<int>{2, 3, 4}));
    // Four elements sit in one growth step of 8, and removing one gives no room back.
    EXPECT_EQ(a.physicalLength(), 8);

    Qnd_Array<Counted> nine;
    for (int i = 0; i < 9; ++i)
        nine.append(c);
    // The ninth element no longer fits into 8, so a second step makes 8 + 8 = 16.
    EXPECT_EQ(nine.physicalLength(), 16);
    // Neither zero nor a negative step may take effect, since the array could then not grow; the
    // step stays 8.
    for (int n : {0, -3}) {
        nine.setGrowLength(n);
        EXPECT_EQ(nine.growLength(), 8);
    }
}

TEST(QndArray, NegativeLengthsAndHugeGrowLengthsCorruptNothing) {
    Qnd_Array<Counted> a = valuesOf({1, 2, 3});
    // Counted after the array is filled, so a refused call that still created or destroyed
    // elements would show.
    const int alive = Counted::alive;
    acad::clearCommandLine();
    a.setLogicalLength(-1);
    a.setPhysicalLength(-5);
    EXPECT_EQ(acad::commandLine(), "*Error* Invalid length passed to setLogicalLength.\n"
                                   "*Error* Invalid length passed to setPhysicalLength.\n");
    EXPECT_EQ(valuesIn(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a.physicalLength(), 8);
    EXPECT_EQ(Counted::alive, alive);
    acad::clearCommandLine();

    // The grow length is 16 bits wide: a step beyond it must not wrap to a negative one
    // that would shrink the block under the next insertion.
    Qnd_Array<Counted> big;
    big.setGrowLength(40000);
    // The step is capped at the largest 16-bit value. Wrapped, 40000 would have become 40000 -
    // 65536 = -25536.
    EXPECT_EQ(big.growLength(), 32767);
    big.setLogicalLength(2);
    big.append(Counted());
    // setLogicalLength(2) allocated just two places, so the append finds the block full and adds
    // one whole step.
    EXPECT_EQ(big.physicalLength(), 2 + 32767);
    EXPECT_EQ(big.length(), 3);
}

TEST(QndArray, LogicalAndPhysicalLength) {
    const int before = Counted::alive;
    {
        Qnd_Array<Counted> a;
        a.setLogicalLength(20);
        // Setting a length allocates exactly that much and is not rounded up to a multiple of the
        // growth step, which would give 24.
        EXPECT_EQ(a.physicalLength(), 20);
        EXPECT_EQ(a.length(), 20);
        EXPECT_EQ(Counted::alive, before + 20);
        a.setLogicalLength(0);
        // The elements are destroyed although the block of 20 stays, so unused room holds no live
        // elements.
        EXPECT_EQ(Counted::alive, before);
        EXPECT_EQ(a.physicalLength(), 20);
        a.setLogicalLength(5);
        a.setPhysicalLength(2);
        // A block smaller than the content cuts the content: of five elements, two survive and
        // three are destroyed.
        EXPECT_EQ(a.length(), 2);
        EXPECT_EQ(Counted::alive, before + 2);
        a.setPhysicalLength(0);
        EXPECT_EQ(a.length(), 0);
        EXPECT_EQ(a.physicalLength(), 0);
        // Three elements are left alive on purpose, for the destructor at the end of the block to
        // release.
        a.setLogicalLength(3);
    }
    EXPECT_EQ(Counted::alive, before);
}

TEST(QndArray, CopiesOwnTheirElements) {
    Qnd_Array<Counted> source = valuesOf({7, 8, 9});
    source.setGrowLength(3);
    Qnd_Array<Counted> target = valuesOf({1, 2, 3, 4, 5});
    target = source;
    // The target was longer than the source, so its two surplus elements must go.
    EXPECT_EQ(valuesIn(target), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(target.growLength(), 3);
    EXPECT_NE(&target[0], &source[0]);
    target[0].value = 70;
    EXPECT_EQ(source[0].value, 7);

    Qnd_Array<Counted> copied(source);
    copied.removeAt(2);
    EXPECT_EQ(valuesIn(source), (std::vector<int>{7, 8, 9}));
    const Qnd_Array<Counted>& alias = source;
    // Assigning an array to itself must not release the elements before they are copied.
    source = alias;
    EXPECT_EQ(valuesIn(source), (std::vector<int>{7, 8, 9}));
}

} // namespace
