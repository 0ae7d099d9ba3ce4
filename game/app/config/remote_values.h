#pragma once
// RemoteValues: the checked remote value of every key of DVR::KEYS, in one flat
// table (RemoteValueTable) that reads by index, per runtime.
//
// The table is filled when the service is made and again each time the
// client takes new values (RemoteConfigClient::onValuesChanged); a read never
// asks the client. Filling checks each key once per set of values:
// - the client gives the key's default for a missing or mistyped value (and
//   warns of the mismatch);
// - a number outside the key's range reads as the default, with the warning
//   `Remote configuration: "KEY" holds V, outside MIN .. MAX; reading its default D`
//   (a clamped key reads the nearer end instead);
// - a key of the document that the game does not have is warned of once:
//   `Remote configuration: "KEY" is not a key of the game; ignored`.
//
// Made on first use; it makes the runtime's client when there is none yet, so
// it is destroyed before the client. The table outlives it (readers share it),
// holding the last values.

#include <memory>

#include "engine/core/event.h"
#include "engine/core/scoped_connection.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/dvr.h"

class RemoteValues final : public engine::RuntimeService {
 public:
  explicit RemoteValues(engine::Runtime& runtime);
  RemoteValues(const RemoteValues&) = delete;
  RemoteValues& operator=(const RemoteValues&) = delete;

  static RemoteValues& Of(engine::Runtime& runtime) { return runtime.Service<RemoteValues>(); }

  const RemoteValueTable& Table() const { return *table_; }
  /// The table for a reader that keeps it (the settings asset).
  std::shared_ptr<const RemoteValueTable> SharedTable() const { return table_; }

 private:
  void Refresh();

  engine::RemoteConfigClient& client_;
  engine::ScopedConnection refresh_;
  std::shared_ptr<RemoteValueTable> table_ = std::make_shared<RemoteValueTable>();
};
