// Picture files decoded ahead on worker threads, so that start-up decodes the first picture's
// files while the window opens; loading a slot then takes the decoded picture instead of reading
// and decoding the file again.
#pragma once
#include <string>
#include <vector>

namespace plateforme {

// Queues these files (game paths) for decoding, in this order, behind any already queued.
void PrechargeImages(const std::vector<std::string>& cheminsJeu);
// True when none of these files is queued or being decoded: taking them then never waits.
bool PrechargementsFinis(const std::vector<std::string>& cheminsJeu);
// Waits for the worker and drops every decoded picture not taken yet.
void OublieImagesPrechargees();

}  // namespace plateforme
