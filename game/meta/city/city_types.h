#pragma once
// Registers the city builder's component and asset types for content.

void RegisterCityTypes();
