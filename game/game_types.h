#pragma once

/// Makes every engine and game type nameable by content. Safe to call more than once.
void RegisterGameTypes();
