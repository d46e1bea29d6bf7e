#pragma once
// Whether two objects of one class would be written alike: an owner that makes a sub-object on
// first use (an editor page may make it merely by looking) stores it only when it holds
// something a new one does not.
class TPersistent;

// The published settings of both, as a writer with no owner of its own writes them, are the same
// bytes.
bool WrittenAlike(const TPersistent& a, const TPersistent& b);
