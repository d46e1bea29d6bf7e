#pragma once
// The walk of hostile text over the numbers the workbench's windows let the user type. Each walked
// edit (an edit, a combo box, a spin edit, or one column of a grid's current row) is typed each
// text with the user's keys in its active window and left by Tab, by Enter and by a click on
// another control of its window; then a later command writes or reads what the window holds.
// A case fails when a message other than a named refusal comes (an escaped exception is reported
// as a message too), when a refusal is told more than once, when what is stored is not finite or
// lies out of range, or when the edit shows other than what is stored.
#include <gtest/gtest.h>

#include <QTableView>
#include <cctype>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/db/NumericField.h"
#include "platform/ui/DBGrid.h"
#include "tests/workbench/windows/WindowFixture.h"

struct TWalkedEdit {
    std::string Name{};
    TControl* Edit = nullptr;       // typed into; a grid: its cell in Column of the current row
    int Column = -1;                // the grid's visible column
    TControl* Elsewhere = nullptr;  // clicked to leave the edit
    // The texts past each end of the edit's range, and "1.5" where it takes whole numbers.
    std::vector<std::string> Extra{};
    // Brings the edit up before each case: its page, its window shown, the other inputs valid.
    std::function<void()> Reach{};
    // The field it edits (of the current record); none for an edit whose window keeps the value.
    std::function<TField*()> Field{};
    // Without a field: what the edit shows of the typed text once left (a spin edit its value);
    // none when the window reads the typed text itself at its command, as typed.
    std::function<std::string(const std::string& typed)> Stored{};
    // What is stored after the case: "" when every value is finite and in range, else why not.
    std::function<std::string()> Check{};
    // A later command that writes or reads what the window holds (a post, the form's command).
    std::function<void()> Later{};
    // Puts the data back after each case.
    std::function<void()> Reset{};
};

// The kinds of leaving an edit.
enum class TWalkLeave { Tab, Enter, Click };

class THostileTextWalk {
public:
    explicit THostileTextWalk(TMainWindowFixture& f, std::string share)
        : F(f), FShare(std::move(share)) {}
    ~THostileTextWalk() {
        std::cout << "[ walk     ] " << FShare << ": " << FWindows.size() << " windows, " << FEdits
                  << " edits, " << FCases << " cases\n";
    }

    // Parts of the window's messages that refuse a value by name, besides the fields'
    // conversion and range messages.
    std::vector<std::string> FormMessages;

    void Walk(const std::string& window, const TWalkedEdit& e) {
        FWindows[window] = true;
        ++FEdits;
        std::vector<std::string> texts = {
            "abc", "", "-", "1e400", "-1e400", "NaN", "INF", "1e-400", "99999999999999999999"};
        texts.insert(texts.end(), e.Extra.begin(), e.Extra.end());
        for (const std::string& text : texts)
            for (TWalkLeave leave : {TWalkLeave::Tab, TWalkLeave::Enter, TWalkLeave::Click})
                Case(window + ": " + e.Name, e, text, leave);
    }

    // Finite and within the field's own range (null is no value and passes).
    static std::string FieldCheck(TField* field) {
        if (!field || field->IsNull()) return "";
        const double v = field->AsFloat();
        if (!std::isfinite(v)) return field->FieldName() + " holds " + field->AsString();
        if (const auto* f = dynamic_cast<const TFloatField*>(field))
            if (f->MinValue() != 0 || f->MaxValue() != 0)
                if (v < f->MinValue() || v > f->MaxValue())
                    return field->FieldName() + " out of range: " + field->AsString();
        return "";
    }
    // Every row of the table checked, the cursor put back where it was.
    static std::string TableCheck(TDataSet& table, std::vector<std::string> names) {
        if (table.State() != dsBrowse) return "";
        std::string why;
        const int at = table.RecNo();
        for (table.First(); !table.Eof() && why.empty(); table.Next())
            for (const std::string& name : names)
                if (why.empty()) why = FieldCheck(table.FieldByName(name));
        if (at > 0) table.SetRecNo(at);
        return why;
    }

    // Every editable column of the grid, in every row of its table.
    static std::string GridCheck(TDBGrid& grid) {
        std::vector<std::string> names;
        for (int c = 0; c < grid.VisibleColumnCount(); ++c)
            if (TField* field = grid.VisibleColumn(c)->Field()) names.push_back(field->FieldName());
        return TableCheck(*grid.DataSource()->DataSet(), names);
    }

private:
    static std::string Lower(std::string text) {
        for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    static const char* LeaveName(TWalkLeave l) {
        return l == TWalkLeave::Tab ? "Tab" : l == TWalkLeave::Enter ? "Enter" : "a click";
    }
    static bool FieldRefusal(const std::string& m) {
        return (m.rfind("'", 0) == 0 && m.find("' is not a valid ") != std::string::npos) ||
               (m.find(" is not a valid value for field '") != std::string::npos &&
                m.find("The allowed range is") != std::string::npos);
    }
    bool Named(const std::string& m) const {
        if (FieldRefusal(m)) return true;
        for (const std::string& part : FormMessages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }

    void TypeInto(const TWalkedEdit& e, const std::string& text) {
        auto* grid = dynamic_cast<TDBGrid*>(e.Edit);
        if (!grid) {
            TUserInput::Type(e.Edit, text);
            return;
        }
        TMainWindowFixture::ClickCell(grid, grid->CurrentRow(), e.Column);
        if (!text.empty()) {
            TMainWindowFixture::Type(grid, text);
            return;
        }
        // An empty cell: the editor opened on what the field holds, and every character taken.
        TUserInput::Key(grid, Qt::Key_F2);
        for (size_t i = grid->EditText().size(); i > 0; --i)
            TUserInput::Key(grid, Qt::Key_Backspace, "\b");
    }

    void Leave(const TWalkedEdit& e, TWalkLeave leave) {
        switch (leave) {
            case TWalkLeave::Tab:
                TUserInput::Tab(e.Edit);
                break;
            case TWalkLeave::Enter:
                // Where Enter neither leaves the edit nor runs the window's command, the user
                // goes on with Tab: what Enter wrote or refused is not written or told again.
                TUserInput::Enter(e.Edit);
                if (TUserInput::FocusIn(e.Edit)) TUserInput::Tab(e.Edit);
                break;
            case TWalkLeave::Click:
                TMainWindowFixture::Click(e.Elsewhere);
                break;
        }
    }

    // What the edit shows once left, against what is stored.
    void ExpectShown(const TWalkedEdit& e, const std::string& typed) {
        if (auto* grid = dynamic_cast<TDBGrid*>(e.Edit)) {
            auto* view = static_cast<QTableView*>(grid->Widget());
            const int row = grid->CurrentRow();
            if (row < 0) return;
            const std::string shown =
                view->model()->index(row, e.Column).data().toString().toStdString();
            TField* field = grid->VisibleColumn(e.Column)->Field();
            EXPECT_EQ(shown, field->DisplayText()) << "the cell shows other than its field";
            return;
        }
        const std::string shown = e.Edit->Text();
        if (e.Field) {
            // The field's text or its display text; a combo box may show the item that equals
            // the text but for the case of its letters ("1e-6" for "1E-6").
            TField* field = e.Field();
            if (Lower(shown) != Lower(field->Text())) {
                EXPECT_EQ(shown, field->DisplayText()) << "the edit shows other than its field";
            }
        } else if (e.Stored) {
            EXPECT_EQ(shown, e.Stored(typed)) << "the edit shows other than the value kept";
        } else {
            EXPECT_EQ(shown, typed) << "the edit lost the text its window reads";
        }
    }

    void Case(const std::string& name, const TWalkedEdit& e, const std::string& text,
              TWalkLeave leave) {
        SCOPED_TRACE(name + " <- \"" + text + "\", left by " + LeaveName(leave));
        ++FCases;
        if (e.Reach) e.Reach();
        if (!TUserInput::Activate(e.Edit)) return;
        F.dialogs.Messages.clear();
        TypeInto(e, text);
        Leave(e, leave);
        std::vector<std::string> told = F.Messages();
        ExpectShown(e, text);
        if (e.Field) {
            EXPECT_EQ(FieldCheck(e.Field()), "");
        }
        if (e.Check) {
            EXPECT_EQ(e.Check(), "");
        }
        F.dialogs.Messages.clear();
        if (e.Later) e.Later();
        std::vector<std::string> later = F.Messages();
        if (e.Check) {
            EXPECT_EQ(e.Check(), "") << "after the later command";
        }
        // A form's own message comes at most once a command; a field's refusal once in all.
        int fieldRefusals = 0;
        for (std::vector<std::string>* messages : {&told, &later}) {
            std::map<std::string, int> times;
            for (const std::string& m : *messages) {
                EXPECT_TRUE(Named(m)) << "a message that refuses nothing by name: " << m;
                EXPECT_EQ(++times[m], 1) << "told again: " << m;
                fieldRefusals += FieldRefusal(m);
            }
        }
        EXPECT_LE(fieldRefusals, 1) << "told at leaving " << ::testing::PrintToString(told)
                                    << ", later " << ::testing::PrintToString(later);
        if (e.Reset) e.Reset();
    }

    TMainWindowFixture& F;
    std::string FShare;
    std::map<std::string, bool> FWindows;
    int FEdits = 0;
    int FCases = 0;
};
