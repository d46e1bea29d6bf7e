#pragma once
// Who lends a value list other values for a while (an animation's steps) and keeps each point's
// own value aside: the list tells it of every change made meanwhile other than a lent value,
// whatever the owner's update state, so that the values kept aside follow the points deleted,
// inserted or moved and take the values typed. The calls come after the change; a watcher
// changes no list.
class TValueListWatcher {
public:
    // The value at index is new; those from index on moved up one.
    virtual void ValueInserted(int index) = 0;
    // quantity values from index on went; those after them moved down.
    virtual void ValuesDeleted(int index, int quantity) = 0;
    // The value at index is its point's own from now on.
    virtual void ValueSet(int index) = 0;
    virtual void ValuesExchanged(int indexA, int indexB) = 0;
    // The first value went to the end.
    virtual void ValuesRotated() = 0;
    // Every value written anew (emptied, numbered): each is its point's own.
    virtual void ValuesRewritten() = 0;

protected:
    ~TValueListWatcher() = default;

private:
    friend class TChartValueList;
    // The next watcher of the same list.
    TValueListWatcher* FNextWatcher = nullptr;
};
