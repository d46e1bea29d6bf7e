#pragma once
#include <utility>

// Sets a variable for a scope and gives it back its former value on every path out of it, an
// exception included (busy flags, re-entry guards).
template <class T>
class TValueGuard {
public:
    TValueGuard(T& variable, T value) : FVariable(variable), FFormer(variable) { variable = value; }
    ~TValueGuard() { FVariable = FFormer; }
    TValueGuard(const TValueGuard&) = delete;
    TValueGuard& operator=(const TValueGuard&) = delete;

private:
    T& FVariable;
    T FFormer;
};

// Runs a restoring step on every path out of the scope, an exception included.
template <class F>
class TOnScopeExit {
public:
    explicit TOnScopeExit(F f) : FRestore(std::move(f)) {}
    ~TOnScopeExit() { FRestore(); }
    TOnScopeExit(const TOnScopeExit&) = delete;
    TOnScopeExit& operator=(const TOnScopeExit&) = delete;

private:
    F FRestore;
};
