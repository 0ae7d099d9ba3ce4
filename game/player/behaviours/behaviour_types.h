#pragma once

/// Makes the runner behaviours nameable by content.
void RegisterBehaviourTypes();
