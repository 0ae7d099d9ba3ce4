/*
 * Starts the publisher SDK through the runtime's service when the component awakes.
 */
#include "game/app/loading/ad_boot.h"

#include "engine/sdk/publisher_sdk.h"

void AdBoot::Awake() { engine::PublisherSdk::Of(GetRuntime()).Initialize(); }
