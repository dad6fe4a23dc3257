// What every fuzz target shares: a folder of its own in memory and the input written there as a file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

// A folder per target and process, in memory when the machine has one: the readers take a path,
// and a disk write per input would cost more than the reading itself.
inline std::string Dossier(const std::string& cible) {
    const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/" : "/tmp/";
    const std::string dossier = base + "valmorette-fuzz-" + cible + "-" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dossier);
    return dossier;
}

// Plainly written, without the game's flush to disk, which the readers never see anyway.
inline void Ecrit(const std::string& chemin, const std::uint8_t* octets, std::size_t taille) {
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    if (std::FILE* f = std::fopen(chemin.c_str(), "wb")) {
        if (taille > 0) std::fwrite(octets, 1, taille, f);
        std::fclose(f);
    }
}

}  // namespace fuzz
