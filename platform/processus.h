// Runs this same program as a child with other arguments, to do work the running game cannot do in its own state.
#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plateforme {

// Starts the running executable with `arguments` (no shell: each is passed as it stands), reads
// its standard output and waits for it. The child is killed once `delaiMs` have passed or as soon
// as `arret` turns true. nullopt when it could not start, was killed or did not exit with 0.
// Blocks: call it from a worker thread.
std::optional<std::string> ExecuteSoiMeme(const std::vector<std::string>& arguments, std::uint32_t delaiMs,
                                          const std::atomic<bool>& arret);
// The program ExecuteSoiMeme starts instead of the running one (the tests run the game's own
// executable from their test program); empty restores the running one.
void FixeProgrammeEnfant(const std::string& chemin);

}  // namespace plateforme
