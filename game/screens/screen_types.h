#pragma once

/// Makes the screens nameable by content.
void RegisterScreenTypes();
