// Deals only deals the solver has won: the installed list first, else a bounded search in a child run of the program.
#include "library/donne_gagnable.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "library/donnes_gagnables.h"
#include "model/donne.h"
#include "model/message.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/chemins.h"
#include "platform/horloge.h"
#include "platform/processus.h"

namespace {

constexpr int TexteRechercheDonneGagnable = 262;
constexpr int TexteDonneOrdinaire = 263;

// The child searches this long, and is killed if it has not answered a little later: a deal
// appears within a second of the press either way. A listed level searches briefly for a fresh
// deal, so that easy games never repeat, and falls back on its list.
constexpr std::uint32_t DureeRechercheMs = 850;
constexpr std::uint32_t DureeRechercheListeeMs = 150;
constexpr std::uint32_t MargeEnfantMs = 100;

// The search runs the program itself: the solver plays on the one game state, which the frame
// loop keeps drawing meanwhile.
class RechercheEnfant {
public:
    ~RechercheEnfant() { Arrete(); }

    void Lance(std::vector<std::string> arguments, std::uint32_t delaiMs) {
        Arrete();
        fil_ = std::thread([this, arguments = std::move(arguments), delaiMs] {
            const auto sortie = plateforme::ExecuteSoiMeme(arguments, delaiMs, arret_);
            std::uint32_t numero = 0;
            trouvee_ = sortie && std::sscanf(sortie->c_str(), "%u", &numero) == 1;
            numero_ = numero;
            finie_.store(true, std::memory_order_release);
        });
    }

    // Stops the child if it still runs and forgets its answer.
    void Arrete() {
        arret_ = true;
        if (fil_.joinable()) fil_.join();
        arret_ = false;
        finie_ = false;
    }

    bool EnCours() const { return fil_.joinable() && !finie_.load(std::memory_order_acquire); }
    bool Finie() const { return fil_.joinable() && finie_.load(std::memory_order_acquire); }
    std::optional<std::uint32_t> Resultat() const { return trouvee_ ? std::optional<std::uint32_t>(numero_) : std::nullopt; }

private:
    std::thread fil_;
    std::atomic<bool> arret_{false};
    std::atomic<bool> finie_{false};
    bool trouvee_ = false;
    std::uint32_t numero_ = 0;
};

RechercheEnfant recherche;
std::vector<std::uint32_t> listeDuNiveau;  // the proven deals of the level whose deal waits

}  // namespace

void ChoisitDonneGagnable(const std::string& chemin) {
    recherche.Arrete();
    listeDuNiveau = DonnesGagnablesDe(chemin);
    const std::uint32_t duree = listeDuNiveau.empty() ? DureeRechercheMs : DureeRechercheListeeMs;
    Etat.Donne.Differee = true;
    AfficheMessageJeu(Tx(TexteRechercheDonneGagnable));
    Trace("Recherche d'une donne gagnable");
    recherche.Lance({"--cherche-donne", "--niveau", plateforme::CheminLinux(chemin), "--graine",
                     std::to_string(plateforme::GrainePlateforme()), "--duree-max", std::to_string(duree)},
                    duree + MargeEnfantMs);
}

void SuiteDonneGagnable() {
    if (!Etat.Donne.Differee || !recherche.Finie()) return;
    std::optional<std::uint32_t> numero = recherche.Resultat();
    recherche.Arrete();
    Etat.Donne.Differee = false;
    if (!numero && !listeDuNiveau.empty()) {
        std::size_t i = plateforme::GrainePlateforme() % listeDuNiveau.size();
        // Asking for a new deal gives another one, not the deal just played.
        if (Etat.Donne.Connu && listeDuNiveau[i] == Etat.Donne.Numero) i = (i + 1) % listeDuNiveau.size();
        numero = listeDuNiveau[i];
        Trace("Donne gagnable prise dans la liste : " + std::to_string(*numero));
    }
    if (numero) {
        Etat.Donne.Demande = true;
        Etat.Donne.NumeroDemande = *numero;
        Etat.Message.Actif = false;
    } else {
        AfficheMessageJeu(Tx(TexteDonneOrdinaire));
    }
    Creationdepartie();
}

bool RechercheDonneGagnableEnCours() { return recherche.EnCours(); }
