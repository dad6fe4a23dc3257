// The sound bank: WAV files we write load back; a file that is no WAV is refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "platform/fichiers.h"
#include "platform/sons.h"
#include "tests/outils_test.h"

namespace {

TEST(PlateformeSons, WavEcritPuisCharge) {
    const bool audio = plateforme::InitialiseSon();  // either way loading and playing must not fail
    const std::string dossier = test::DossierTemporaire();
    std::vector<std::int16_t> pcm(2205);
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>((i % 40) * 800 - 16000);
    ASSERT_TRUE(plateforme::EcritWav(dossier + "0.wav", pcm, 22050));
    const auto octets = plateforme::LitOctets(dossier + "0.wav");
    ASSERT_TRUE(octets);
    EXPECT_EQ(octets->size(), 44u + 2 * pcm.size());
    EXPECT_EQ(std::string(octets->begin() + 8, octets->begin() + 12), "WAVE");
    EXPECT_EQ((*octets)[22], 1);   // mono
    EXPECT_EQ((*octets)[34], 16);  // bits per sample

    std::string erreur;
    EXPECT_TRUE(plateforme::ChargeSon(0, dossier + "0.WAV", erreur)) << erreur << (audio ? "" : " (sans audio)");
    test::EcritFichier(dossier + "faux.wav", "RIFF pas du tout");
    EXPECT_FALSE(plateforme::ChargeSon(0, dossier + "faux.wav", erreur));
    EXPECT_FALSE(erreur.empty());
    EXPECT_FALSE(plateforme::ChargeSon(plateforme::NbEchantillons, dossier + "0.wav", erreur));
    plateforme::DefinirSonInterne(6, pcm, 22050);
    plateforme::JoueEchantillon(0);
    plateforme::JoueEchantillon(6);
    plateforme::TermineSon();
}

}  // namespace
