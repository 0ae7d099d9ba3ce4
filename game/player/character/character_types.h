#pragma once

/// Makes the character types nameable by content.
void RegisterCharacterTypes();
