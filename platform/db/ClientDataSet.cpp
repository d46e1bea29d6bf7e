/*
 * Implements the in-memory client dataset under TDataSet's cursor: the Internal* overrides answer
 * the cursor by delegating to a record store, which is either the dataset's own table or, for a
 * detail, the child table held in the master's current record. BuildLayout turns the fields and
 * index definitions into a shared layout, and CreateDataSet hands that layout to a new store
 * before opening. SetDataSetField adds a detail to its master's FDetails list. When the master's
 * current record changes, FollowMaster reopens, refreshes or resets each detail. Before a detail
 * changes, CheckParentState puts the master into edit and snapshots the child table once per edit,
 * so that InternalCancel can restore it. Changes are always counted on the topmost master.
 */
#include "platform/db/ClientDataSet.h"

#include <algorithm>

#include "platform/db/DateTimeField.h"
#include "platform/db/NumericField.h"
#include "platform/db/StringField.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/StrUtils.h"

TClientDataSet::TClientDataSet(TComponent* owner) : TDataSet(owner) {}

// The details are walked over a copy of FDetails, because each SetDataSetField(nullptr) erases
// that detail from the list during the loop.
TClientDataSet::~TClientDataSet() {
    // Details first, while this dataset is whole; then close without the record keeper's help
    // being needed by the base destructor.
    for (TDataSet* detail : std::vector<TDataSet*>(FDetails))
        static_cast<TClientDataSet*>(detail)->SetDataSetField(nullptr);
    // Detaches this dataset from its own master, closing it if it is active, removing it from the
    // master's FDetails and clearing the field's back pointer.
    SetDataSetField(nullptr);
    BeforeClose = AfterClose = nullptr;
    if (Active()) Close();
}

// Registers three published properties with their defaults; a property left at its default is not
// stored by the writer.
void TClientDataSet::Publish(TPublisher<TClientDataSet>& p) {
    p.String("FileName", &TClientDataSet::FileName, &TClientDataSet::SetFileName).Default("");
    p.String("IndexName", &TClientDataSet::IndexName, &TClientDataSet::SetIndexName).Default("");
    p.Boolean("LogChanges", &TClientDataSet::LogChanges, &TClientDataSet::SetLogChanges)
        .Default(true);
}

// --- Structure ---

void TClientDataSet::CreateFieldsFromDefs() {
    // With no definitions there is nothing to build a table from.
    if (FieldDefs().Count() == 0) throw EDatabaseError(SNoFieldDefs);
    // Fields are added in definition order, and only a string field takes its size from the
    // definition.
    for (int i = 0; i < FieldDefs().Count(); ++i) {
        const TFieldDef& def = FieldDefs().Items(i);
        TField* field = nullptr;
        switch (def.DataType()) {
            case ftString:
                field = AddField<TStringField>(def.Name(), def.Size());
                break;
            case ftSmallint:
                field = AddField<TSmallintField>(def.Name());
                break;
            case ftInteger:
                field = AddField<TIntegerField>(def.Name());
                break;
            case ftFloat:
                field = AddField<TFloatField>(def.Name());
                break;
            case ftDateTime:
                field = AddField<TDateTimeField>(def.Name());
                break;
            case ftMemo:
                field = AddField<TMemoField>(def.Name());
                break;
            case ftDataSet:
                field = AddField<TDataSetField>(def.Name());
                break;
            default:
                // Fields already added for earlier definitions stay when this throws.
                throw EDatabaseError("Field '" + def.Name() + "' is of an unknown type");
        }
        field->SetRequired(def.Required());
    }
}

// The layout is built recursively: a dataset field's column takes the layout its nested dataset
// builds, or an empty layout when no nested dataset is attached.
std::shared_ptr<const TTableLayout> TClientDataSet::BuildLayout() {
    if (Active()) throw EDatabaseError(SDataSetOpen);
    if (FieldCount() == 0) CreateFieldsFromDefs();
    auto layout = std::make_shared<TTableLayout>();
    // The field definitions are cleared and refilled from the fields, so afterwards they describe
    // the same columns even when the fields came first.
    FieldDefs().Clear();
    for (int i = 0; i < FieldCount(); ++i) {
        TField* field = Fields(i);
        // A field's number is its position, which is the column index that the store and the index
        // layouts use.
        SetFieldNo(field, i);
        TColumnLayout column{field->FieldName(), field->DataType(), field->Size(),
                             field->Required(), nullptr};
        if (field->DataType() == ftDataSet) {
            TClientDataSet* nested = static_cast<TDataSetField*>(field)->NestedDataSet();
            column.Child = nested ? nested->BuildLayout() : std::make_shared<TTableLayout>();
        }
        FieldDefs().Add(column.Name, column.DataType, column.Size, column.Required);
        layout->Columns.push_back(std::move(column));
    }
    for (int i = 0; i < FIndexDefs.Count(); ++i) {
        const TIndexDef& def = FIndexDefs.Items(i);
        TIndexLayout index;
        index.Name = def.Name();
        for (const std::string& name : SplitFieldNames(def.Fields()))
            index.Columns.push_back(FieldByName(name)->FieldNo());
        // An index counts as unique when it is marked either unique or primary.
        index.Unique = (def.Options() & (ixUnique | ixPrimary)) != 0;
        index.CaseInsensitive = (def.Options() & ixCaseInsensitive) != 0;
        index.Descending = (def.Options() & ixDescending) != 0;
        layout->Indexes.push_back(std::move(index));
    }
    // Kept so that ResolveOrder and KeyOf can find the indexes and column types after opening.
    FLayout = layout;
    return layout;
}

// An empty name gives order 0 (insertion order); otherwise the order is 1 plus the position of the
// first layout index whose name matches case-insensitively. For example, with indexes ByName and
// ByDate, "bydate" gives 2. An unknown name, or any name before a layout exists, throws.
int TClientDataSet::ResolveOrder(const std::string& indexName) const {
    if (indexName.empty()) return 0;
    if (FLayout)
        for (size_t i = 0; i < FLayout->Indexes.size(); ++i)
            if (AnsiSameText(FLayout->Indexes[i].Name, indexName)) return static_cast<int>(i) + 1;
    throw EDatabaseError(IndexNotFoundMessage(indexName));
}

// While the dataset is inactive the name is only stored, and it is checked later by InternalOpen.
// While active, the name is resolved before anything is assigned, so an unknown name throws and
// leaves both FIndexName and FOrder unchanged.
void TClientDataSet::SetIndexName(const std::string& name) {
    if (!Active()) {
        FIndexName = name;
        return;
    }
    CheckBrowseMode();
    FOrder = ResolveOrder(name);
    FIndexName = name;
    // The same record stays current; only its position changes.
    DataEvent(deDataSetChange, 0);
}

void TClientDataSet::CreateDataSet() {
    // The fill adds nothing, so the table opens empty.
    CreateDataSet([](TRecordStore&) {});
}

void TClientDataSet::CreateDataSet(const std::function<void(TRecordStore&)>& fill) {
    if (Active()) throw EDatabaseError(SDataSetOpen);
    // A detail's table lives inside its master's records, so it cannot have a store of its own.
    if (FDataSetField) throw EDatabaseError("A nested table is created with its master");
    auto store = std::make_unique<TRecordStore>(BuildLayout());
    fill(*store);
    // The store is kept only after fill returns; if fill throws, the unique_ptr frees it and the
    // dataset stays closed.
    FOwnStore = std::move(store);
    Open();
}

void TClientDataSet::InternalOpen() {
    // A detail needs an open master to read from, and a top-level dataset needs a store that was
    // already created.
    if (FDataSetField) {
        TClientDataSet* master = Master();
        if (!master || !master->Active()) throw EDatabaseError(SDataSetClosed);
    } else if (!FOwnStore) {
        throw EDatabaseError(SNoFieldDefs);
    }
    // The index name is resolved here, so a name set while the dataset was closed fails at
    // opening.
    FOrder = ResolveOrder(FIndexName);
    FSnapshots.clear();
}

void TClientDataSet::InternalClose() {
    // A top-level dataset loses its records on close; a detail has no own store to drop.
    FOwnStore.reset();
    FSnapshots.clear();
    FOrder = 0;
}

// --- The cursor's questions ---

TRecordStore* TClientDataSet::Store() const {
    if (!Active()) return nullptr;
    if (!FDataSetField) return FOwnStore.get();
    const TClientDataSet* master = Master();
    // A master that is being inserted has no stored record yet, so its detail shows no table until
    // the master is posted.
    if (!master || master->State() == dsInsert || master->CurrentId() == NoRecord) return nullptr;
    // This is recursive, because the master's Store may itself be a child table, so nesting of any
    // depth resolves down from the top dataset.
    TRecordStore* table = master->Store();
    return table ? &table->Child(master->CurrentId(), FDataSetField->FieldNo()) : nullptr;
}

// Returns 0 when there is no store, for example for a detail whose master has no current record.
int TClientDataSet::InternalRecordCount() const {
    const TRecordStore* store = Store();
    return store ? store->RecordCount() : 0;
}

TRecordId TClientDataSet::InternalRecordAt(int position) const {
    const TRecordStore* store = Store();
    return store ? store->RecordAt(FOrder, position) : NoRecord;
}

// Requires a non-null Store(); unlike the count and position lookups above, these calls do not
// check for it.
int TClientDataSet::InternalPositionOf(TRecordId id) const {
    return Store()->PositionOf(FOrder, id);
}

bool TClientDataSet::InternalRecordExists(TRecordId id) const {
    const TRecordStore* store = Store();
    return store && store->IsLive(id);
}

TFieldValue TClientDataSet::InternalValue(TRecordId id, int column) const {
    return Store()->Value(id, column);
}

void TClientDataSet::InternalReadValues(TRecordId id, std::vector<TFieldValue>& values) const {
    Store()->ReadValues(id, values);
}

TRecordId TClientDataSet::InternalPost(const std::vector<TFieldValue>& buffer, TRecordId editing) {
    TRecordStore* store = Store();
    // A detail whose master has no stored current record cannot post.
    if (!store) throw EDatabaseError(SNoMasterRecord);
    // An editing id of NoRecord means an insert, and the store returns the new id; an update keeps
    // the same id.
    if (editing == NoRecord) return store->Add(buffer.data());
    store->Update(editing, buffer.data());
    FSnapshots.clear();  // the children are committed with the record
    return editing;
}

void TClientDataSet::InternalDelete(TRecordId id) {
    Store()->Remove(id);
    // Snapshots taken for the removed record's children no longer apply.
    FSnapshots.clear();
}

// --- Nested tables ---

TClientDataSet* TClientDataSet::Master() const {
    // Through dynamic_cast, a dataset field owned by another kind of dataset gives no master.
    return FDataSetField ? dynamic_cast<TClientDataSet*>(FDataSetField->DataSet()) : nullptr;
}

// Walks up through the masters to the top-level dataset, where the change count is kept.
TClientDataSet* TClientDataSet::Root() {
    TClientDataSet* root = this;
    while (TClientDataSet* master = root->Master()) root = master;
    return root;
}

// Keeps both links consistent: the field's FNestedDataSet and the master's FDetails. The old
// master is looked up through the old field before FDataSetField changes.
void TClientDataSet::SetDataSetField(TDataSetField* field) {
    if (field == FDataSetField) return;
    // A detail's store belongs to its master's record, so the detail cannot stay open across the
    // change.
    if (Active()) Close();
    if (TClientDataSet* master = Master()) {
        auto& list = master->FDetails;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    if (FDataSetField) FDataSetField->FNestedDataSet = nullptr;
    FDataSetField = field;
    if (field) {
        // Detaching the dataset already on the new field clears field->FNestedDataSet, so each
        // field keeps at most one nested dataset.
        if (field->FNestedDataSet) field->FNestedDataSet->SetDataSetField(nullptr);
        field->FNestedDataSet = this;
        if (TClientDataSet* master = Master()) master->FDetails.push_back(this);
    }
}

// A new edit starts with no snapshots, so each child table is captured again on its first change.
void TClientDataSet::InternalEdit() { FSnapshots.clear(); }

// Tables are restored only for an edit; during an insert, PrepareChildChange takes no snapshots.
void TClientDataSet::InternalCancel() {
    // Put back every child table a detail changed since the edit began.
    if (State() == dsEdit && CurrentId() != NoRecord)
        for (TChildSnapshot& snapshot : FSnapshots)
            Store()->ReplaceChild(CurrentId(), snapshot.Column, std::move(snapshot.Table));
    FSnapshots.clear();
}

void TClientDataSet::CheckParentState() {
    TClientDataSet* master = Master();
    if (!master) return;
    // The masters above are readied first, so a change three levels down puts every master on the
    // path into edit, starting from the top.
    master->CheckParentState();
    // Children of a record being inserted are added once it is stored.
    if (master->State() == dsInsert) master->Post();
    // After the post, the master must have a current record to hold the child table.
    if (master->CurrentId() == NoRecord || master->IsEmpty()) throw EDatabaseError(SNoMasterRecord);
    if (master->State() == dsBrowse) master->Edit();
    // Marks the master modified and snapshots the child table, so that the master's post commits
    // the change and its cancel restores the table.
    master->PrepareChildChange(FDataSetField->FieldNo());
}

void TClientDataSet::PrepareChildChange(int column) {
    MarkModified();
    if (State() != dsEdit) return;
    // Only the first change to a column in one edit is snapshotted, so the copy holds the table as
    // it was when the edit began.
    for (const TChildSnapshot& snapshot : FSnapshots)
        if (snapshot.Column == column) return;
    FSnapshots.push_back(
        {column, std::make_unique<TRecordStore>(Store()->Child(CurrentId(), column))});
}

void TClientDataSet::CurrentRecordChanged() {
    // Each detail is resynchronised with this dataset's new current record.
    for (TDataSet* detail : std::vector<TDataSet*>(FDetails))
        static_cast<TClientDataSet*>(detail)->FollowMaster();
}

void TClientDataSet::FollowMaster() {
    const TClientDataSet* master = Master();
    // A missing or closed master closes this detail.
    if (!master || !master->Active()) {
        if (Active()) Close();
        return;
    }
    const TRecordId masterRecord = master->CurrentId();
    if (!Active()) {
        // Recorded before Open so that a later call can tell a move of the master from a post or
        // cancel of the same record.
        FFollowedMaster = masterRecord;
        Open();
        return;
    }
    // The master posts or cancels its details before it moves; an edit still open here has
    // lost its record.
    if (State() == dsEdit || State() == dsInsert) Cancel();
    // The same master record, posted or cancelled where it is, keeps the row the user is on.
    if (masterRecord != NoRecord && masterRecord == FFollowedMaster && CurrentId() != NoRecord &&
        InternalRecordExists(CurrentId())) {
        Refresh();
        return;
    }
    FFollowedMaster = masterRecord;
    // A different master record means a different child table, so the cursor starts over.
    ResetCursor();
}

// --- Searching on the active index ---

std::vector<TFieldValue> TClientDataSet::KeyOf(const std::vector<TFieldValue>& keyValues) const {
    // The caller may give only leading key values, for example two values for an index of three
    // columns.
    if (FOrder == 0) throw EDatabaseError("No index currently active");
    // An FOrder of i + 1 selects layout index i.
    const TIndexLayout& index = FLayout->Indexes[FOrder - 1];
    if (keyValues.empty() || keyValues.size() > index.Columns.size())
        throw EDatabaseError("Wrong number of key values");
    // Each value in the kind of its column, so that the comparisons of the index apply.
    std::vector<TFieldValue> key;
    for (size_t k = 0; k < keyValues.size(); ++k) {
        const TFieldValue& v = keyValues[k];
        // A null value stays null whatever the column's kind.
        if (IsNullValue(v)) {
            key.emplace_back();
            continue;
        }
        const auto* i = std::get_if<int32_t>(&v);
        const auto* d = std::get_if<double>(&v);
        const auto* s = std::get_if<std::string>(&v);
        switch (FLayout->Columns[index.Columns[k]].DataType) {
            case ftString:
            case ftMemo:
                // For example, the integer 42 becomes the text "42" for a string column.
                key.emplace_back(s ? *s : i ? IntToStr(*i) : FloatToStr(*d));
                break;
            case ftSmallint:
            case ftInteger:
                // A double is rounded, so searching for 2.6 on an integer column looks for 3.
                key.emplace_back(i   ? *i
                                 : d ? static_cast<int32_t>(Round(*d))
                                     : static_cast<int32_t>(StrToInt(*s)));
                break;
            // Every other column kind, float and date-time included, compares as a double.
            default:
                key.emplace_back(d   ? *d
                                 : i ? static_cast<double>(*i)
                                     : static_cast<double>(StrToFloat(*s)));
                break;
        }
    }
    return key;
}

bool TClientDataSet::FindKey(const std::vector<TFieldValue>& keyValues) {
    CheckBrowseMode();
    const std::vector<TFieldValue> key = KeyOf(keyValues);
    const TRecordStore* store = Store();
    // A detail with no current master record has nothing to search.
    if (!store) return false;
    const int keyCount = static_cast<int>(key.size());
    // LowerBound gives the first position whose key is not below the search key; that record is
    // found only if its leading columns compare equal to the key.
    const TRecordId id = store->RecordAt(FOrder, store->LowerBound(FOrder, key.data(), keyCount));
    if (id == NoRecord || store->CompareKey(FOrder, key.data(), keyCount, id) != 0) return false;
    GotoRecord(id);
    return true;
}

void TClientDataSet::FindNearest(const std::vector<TFieldValue>& keyValues) {
    CheckBrowseMode();
    const std::vector<TFieldValue> key = KeyOf(keyValues);
    const TRecordStore* store = Store();
    if (!store || store->RecordCount() == 0) return;
    const int position = store->LowerBound(FOrder, key.data(), static_cast<int>(key.size()));
    // The position is clamped so that a key above every record lands on the last one: with 5
    // records and a bound of 5, the position is 4.
    GotoRecord(store->RecordAt(FOrder, std::min(position, store->RecordCount() - 1)));
}

// --- Emptying and the change log ---

void TClientDataSet::EmptyDataSet() {
    CheckActive();
    // A pending edit is dropped first; then the masters are readied, so the emptying becomes part
    // of their edit and is undone if they cancel.
    Cancel();
    CheckParentState();
    TRecordStore* store = Store();
    if (!store) return;
    const int removed = store->RecordCount();
    store->Clear();
    // One change is logged per removed record: emptying 3 records adds 3 to the root's count when
    // logging is on.
    for (int i = 0; i < removed; ++i) LogChange();
    ResetCursor();
}

// Counts against the top-level dataset and its LogChanges setting, not this detail's setting.
void TClientDataSet::LogChange() {
    TClientDataSet* root = Root();
    if (root->FLogChanges) root->FChangeCount++;
}

int TClientDataSet::ChangeCount() const {
    // The same walk as Root, written out here because Root is not const.
    const TClientDataSet* root = this;
    while (const TClientDataSet* master = root->Master()) root = master;
    return root->FChangeCount;
}

// Resets only the counter; the records stay as they are.
void TClientDataSet::MergeChangeLog() { Root()->FChangeCount = 0; }
