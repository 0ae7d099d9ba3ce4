#pragma once

/// Makes the stock catalogue, the investment segment and the gate doors nameable by content.
void RegisterStockTypes();
