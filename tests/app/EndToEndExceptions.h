#pragma once
// The classes that do not yet pass a step of the end-to-end check, each with the fault that keeps
// it out, so that the check is green while the faults are mended and each row can go as its
// fault goes. The check prints the list, and names the rows that no longer excuse anything.
#include <string>

enum class TCheckStep {
    PaintWrites,  // drawing changes what is saved
    Stream,       // a published value (or point) reads back otherwise
    Pixels,       // the chart read back draws otherwise
    NonFinite,    // a paint with NaN and infinite values raises
    Edit,         // no control of the editor changes the object through a key
    Lifetime,     // a reference to a freed component is not cleared
    Setting,      // a setting changed alone, or set back to its class's value, reads back otherwise
};
const char* CheckStepName(TCheckStep step);

struct TCheckException {
    const char* Class;
    TCheckStep Step;
    // A property name (its last dotted parts, "Hand.HorizSize"; for the setting step, the
    // setting changed), or several separated by blanks; empty: the whole step.
    const char* Property;
    const char* Why;
};

// The row excusing that difference of the class in that step; none when there is none. A row
// found is marked used.
const TCheckException* FindCheckException(const std::string& className, TCheckStep step,
                                          const std::string& property = {});
// Every row, as lines for the test's output.
std::string CheckExceptionsText();
// The rows that excused nothing in this run: those of the lifetime step, or of the others.
std::string UnusedCheckExceptionsText(bool lifetime);
