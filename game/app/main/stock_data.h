#pragma once
// StockData: one company of the stock catalogue, shared by reference (stock
// identity is asset identity).

#include <string>

#include "engine/core/log.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/framework/utils/min_max.h"

class StockData final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<StockData>& t) {
    t.Field<&StockData::company>("company");
    t.Field<&StockData::logo>("logo");
    t.Field<&StockData::percentChange>("percentChange");
  }

  /// A range reaching below -100 % would take more than all the money: it is
  /// reported and limited to -100. A ':' in the name would split the fields of
  /// the gate's report ("GatePicked:{company}:{level}"): it is reported and
  /// left out of the name.
  void OnLoaded() override {
    if (company.find(FIELD_SEPARATOR) != std::string::npos) {
      engine::Log::Error("{}: field \"company\" of StockData: \"{}\" holds '{}', which separates report fields",
                         ResourcePath(), company, FIELD_SEPARATOR);
      std::erase(company, FIELD_SEPARATOR);
    }
    for (float* bound : {&percentChange.min, &percentChange.max}) {
      if (*bound >= MIN_PERCENT) continue;
      engine::Log::Error("{}: field \"percentChange\" of StockData: {} is below {}", ResourcePath(), *bound,
                         MIN_PERCENT);
      *bound = MIN_PERCENT;
    }
  }

  static constexpr float MIN_PERCENT = -100.0f;
  static constexpr char FIELD_SEPARATOR = ':';

  std::string company;              // shown on the boards and sent in the gate's design event
  std::string logo;                 // texture path of the company logo
  PelkoBase::MinMax percentChange;  // percent the board may draw; 20 means +20 %
};
