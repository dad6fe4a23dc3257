// The sound bank: WAV files we write load back; a file that is no WAV is refused with its reason.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/fichiers.h"
#include "platform/horloge.h"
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

// A damaged header that claims 3 GB of samples in a 20 KB file (found by the sound fuzz target):
// refused before the audio libraries allocate what it claims, and the sample keeps its sound.
TEST(PlateformeSons, UnMorceauPlusLongQueLeFichierEstRefuse) {
    plateforme::InitialiseSon();  // with or without a device the file is checked on loading
    const std::string dossier = test::DossierTemporaire();
    ASSERT_TRUE(plateforme::EcritWav(dossier + "bon.wav", std::vector<std::int16_t>(10000, 100), 22050));
    std::string erreur;
    ASSERT_TRUE(plateforme::ChargeSon(2, dossier + "bon.wav", erreur)) << erreur;
    auto octets = *plateforme::LitOctets(dossier + "bon.wav");
    // Bytes 40..43: the length of the data chunk.
    octets[40] = 0x3E;
    octets[41] = 0x4F;
    octets[42] = 0x93;
    octets[43] = 0xB3;
    ASSERT_TRUE(plateforme::EcritOctets(dossier + "long.wav", octets));
    EXPECT_FALSE(plateforme::ChargeSon(2, dossier + "long.wav", erreur));
    EXPECT_NE(erreur.find("plus long que le fichier"), std::string::npos) << erreur;
    plateforme::JoueEchantillon(2);
    plateforme::TermineSon();
}

// Headers the audio libraries would take at their word: each is refused with its reason before
// any library reads it, so that no file makes the game allocate more than some twenty times its
// own size. The first case was found by the sound fuzz target: without its RIFF header, the audio
// library took it and allocated 1.4 GB.
TEST(PlateformeSons, UnEnTeteQueLeJeuNePeutJouerEstRefuse) {
    const std::string dossier = test::DossierTemporaire();
    ASSERT_TRUE(plateforme::EcritWav(dossier + "bon.wav", std::vector<std::int16_t>(1000, 100), 22050));
    const std::vector<std::uint8_t> bon = *plateforme::LitOctets(dossier + "bon.wav");
    const auto change = [&](std::size_t i, std::vector<std::uint8_t> nouveaux) {
        auto o = bon;
        std::copy(nouveaux.begin(), nouveaux.end(), o.begin() + static_cast<std::ptrdiff_t>(i));
        return o;
    };
    struct Cas {
        const char* nom;
        std::vector<std::uint8_t> octets;
        const char* raison;
    };
    const Cas cas[] = {
        {"trouvé par le fuzz", *plateforme::LitOctets(test::DossierSources() + "fuzz/corpus/wav/wave-sans-riff.wav"),
         "RIFF WAVE manque"},
        {"WAVE sans RIFF", std::vector<std::uint8_t>(bon.begin() + 8, bon.end()), "RIFF WAVE manque"},
        {"une fréquence de 1 Hz", change(24, {1, 0, 0, 0}), "fréquence"},
        {"200 voies", change(22, {200, 0}), "voies"},
        {"ADPCM", change(20, {2, 0}), "PCM ou flottants"},
        {"12 bits", change(34, {12, 0}), "PCM ou flottants"},
        {"un bloc faux", change(32, {64, 0}), "bloc"},
        {"sans morceau de données", change(36, {'x', 'x', 'x', 'x'}), "« data » manque"},
        {"sans morceau de format", change(12, {'x', 'x', 'x', 'x'}), "« fmt » manque"},
        {"un morceau trop long", change(40, {0x3E, 0x4F, 0x93, 0xB3}), "plus long que le fichier"},
    };
    plateforme::InitialiseSon();
    std::string erreur;
    ASSERT_TRUE(plateforme::ChargeSon(3, dossier + "bon.wav", erreur)) << erreur;
    for (const Cas& c : cas) {
        ASSERT_TRUE(plateforme::EcritOctets(dossier + "cas.wav", c.octets));
        erreur.clear();
        EXPECT_FALSE(plateforme::ChargeSon(3, dossier + "cas.wav", erreur)) << c.nom;
        EXPECT_NE(erreur.find(c.raison), std::string::npos) << c.nom << " : " << erreur;
    }
    plateforme::JoueEchantillon(3);
    plateforme::TermineSon();
}

// The device is open only around the sounds: nothing of the audio system runs while the game is
// silent, so the program can sleep until its next event.
TEST(PlateformeSons, LePeripheriqueSOuvreAuSonEtSeFermeApresLeSilence) {
    if (!plateforme::InitialiseSon()) GTEST_SKIP() << "aucune sortie son";
    plateforme::HorlogeManuelle(1000);
    std::vector<std::int16_t> pcm(441, 1000);  // 20 ms
    plateforme::DefinirSonInterne(2, pcm, 22050);
    EXPECT_FALSE(plateforme::SonOuvert());
    EXPECT_FALSE(plateforme::FermeSonInactif());

    plateforme::JoueEchantillon(2);
    ASSERT_TRUE(plateforme::SonOuvert());
    // Asked again before the device closes, and it stays open through the silence until then.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto attente = plateforme::FermeSonInactif();
    ASSERT_TRUE(attente);
    EXPECT_LE(*attente, 3000u);
    plateforme::AvanceHorloge(*attente - 1);
    EXPECT_TRUE(plateforme::FermeSonInactif());
    EXPECT_TRUE(plateforme::SonOuvert());
    plateforme::AvanceHorloge(1);
    EXPECT_FALSE(plateforme::FermeSonInactif());
    EXPECT_FALSE(plateforme::SonOuvert());

    // The next sound opens it again with the samples already given.
    plateforme::JoueEchantillon(2);
    EXPECT_TRUE(plateforme::SonOuvert());
    plateforme::TermineSon();
    EXPECT_FALSE(plateforme::SonOuvert());
    plateforme::HorlogeReelle();
}

}  // namespace
