#pragma once
// Registers the item catalogue's asset types for content.

void RegisterItemTypes();
