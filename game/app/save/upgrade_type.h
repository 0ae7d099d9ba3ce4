#pragma once
// UpgradeType: the upgrades bought on the home screen with cash or a rewarded video.

enum class UpgradeType { IDLE_EARNINGS = 0, START_MONEY = 1 };
