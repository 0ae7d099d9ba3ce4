/*
 * Describes blend rules to reflection and looks up the blend for a camera switch by scanning them
 * in list order.
 */
#include "engine/cameras/camera_blend_table.h"

namespace engine {

void CameraBlendRule::Describe(TypeBuilder<CameraBlendRule>& t) {
  t.Field<&CameraBlendRule::from>("from");
  t.Field<&CameraBlendRule::to>("to");
  t.Field<&CameraBlendRule::blend>("blend");
}

void CameraBlendTable::Describe(TypeBuilder<CameraBlendTable>& t) { t.Field<&CameraBlendTable::rules>("rules"); }

const CameraBlend* CameraBlendTable::Find(std::string_view from, std::string_view to) const {
  const std::pair<std::string_view, std::string_view> passes[] = {{from, to}, {kAnyCamera, to}, {from, kAnyCamera}};
  // Each pass scans the whole list, so a rule ("*", "B") beats ("A", "*") for A to B even when
  // listed later.
  for (const auto& [wantFrom, wantTo] : passes) {
    for (const CameraBlendRule& rule : rules) {
      if (rule.from == wantFrom && rule.to == wantTo) return &rule.blend;
    }
  }
  return nullptr;
}

}  // namespace engine
