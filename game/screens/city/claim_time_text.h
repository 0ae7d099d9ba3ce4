#pragma once
// ClaimTimeText: a time left as the claim gauge writes it: each of the hours,
// minutes and seconds that is not zero, as the number followed by its unit
// ("h", "min", "s"), joined by single spaces: "2h 5s". Whole days are counted
// into the hours ("26h"), never dropped. Nothing left gives "".

#include <chrono>
#include <string>

namespace PelkoBase::Meta {

std::string ClaimTimeText(std::chrono::seconds timeLeft);

}  // namespace PelkoBase::Meta
