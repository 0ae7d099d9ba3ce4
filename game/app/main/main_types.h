#pragma once

/// Makes Main, the game value assets, StockData and its records nameable by content; a second call is harmless.
void RegisterMainTypes();
