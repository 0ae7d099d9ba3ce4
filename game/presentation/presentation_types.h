#pragma once

/// Makes the music and render-quality types nameable by content.
void RegisterPresentationTypes();
