#pragma once

/// Makes the stock boards and the invest overlay nameable by content.
void RegisterBoardTypes();
