#pragma once
// Registers the island's item components for content.

void RegisterIslandItemTypes();
