#pragma once

#include "engine/core/random.h"

namespace PelkoBase {

/// The current runtime's global generator. Without a runtime (a programming
/// error) it logs an error and hands out a stand-in generator.
engine::Random& GlobalRandom();

}  // namespace PelkoBase
