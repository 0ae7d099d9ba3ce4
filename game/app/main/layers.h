#pragma once
// Layers: the physics-layer numbers that contact handlers compare against.
// Each entry is the layer's index (0..31), not a bit mask: a query that needs a
// mask shifts 1 left by the entry. Scenes and templates are authored on these
// numbers.

struct Layers {
  static constexpr int Default = 0;
  static constexpr int TransparentFX = 1;
  static constexpr int Ignore_Raycast = 2;
  static constexpr int CityBuilderCam = 3;
  static constexpr int Water = 4;
  static constexpr int UI = 5;
  static constexpr int Player = 6;
  static constexpr int PlayerWin = 7;
  static constexpr int MainCamLayer = 8;
  static constexpr int DefaultNotPlayer = 9;
  static constexpr int JumpPadTrigger = 10;
  static constexpr int ObstacleTrigger = 11;
  static constexpr int BonusStartTrigger = 12;
  static constexpr int PickupRvTrigger = 13;
  static constexpr int WallTrigger = 14;
  static constexpr int PreStockTrigger = 15;
  static constexpr int EnemyTrigger = 16;
  static constexpr int MultiplierTrigger = 17;
  static constexpr int MoneyBagTrigger = 18;
  static constexpr int GoalFloorTrigger = 19;
  static constexpr int GoalTrigger = 20;
  static constexpr int MoneyTrigger = 21;
  static constexpr int GateTrigger = 22;
  static constexpr int TaxGateTrigger = 23;
  static constexpr int RedFloor = 24;
  static constexpr int NegativeTrigger = 25;
  static constexpr int CheckpointTrigger = 26;
  static constexpr int TaxTrigger = 27;
  static constexpr int CrashTrigger = 28;
  static constexpr int JumpIslandTrigger = 29;
  static constexpr int UiCoinCounter = 30;
  static constexpr int KeyTrigger = 31;
};
