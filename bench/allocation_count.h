#pragma once
// Counts the program's heap allocations, for budgets of "no allocation per
// frame / per play". A benchmark that wants the count compiles
// bench/allocation_count.cpp into its program (it replaces operator new) and
// reads AllocationCount() before and after the work it measures.

/// Allocations made through operator new since the program started.
long long AllocationCount();
