#pragma once

/// Makes the stock catalogue and the investment segment nameable by content.
void RegisterStockTypes();
