// Picture files decoded ahead on worker threads, handed over once to whoever loads them.
#include "platform/prechargement.h"

#include <SDL.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "platform/interne.h"

namespace plateforme {
namespace {

// Two workers: the first picture's large background decodes beside the cards and buttons
// instead of after them, while the main thread starts the video and reads the settings.
constexpr int NbOuvriers = 2;

class Prechargeur {
public:
    ~Prechargeur() { Oublie(); }

    void Ajoute(const std::vector<std::string>& chemins) {
        std::lock_guard verrou(mutex);
        for (const std::string& c : chemins)
            if (!faites.count(c)) attente.push_back(c);
        bool unActif = false;
        for (Ouvrier& o : ouvriers) {
            if (!o.actif && !attente.empty()) {
                Rejoint(o);
                o.maitre = this;
                // An SDL thread: the decoders set SDL's per-thread error text, which only SDL's own
                // threads free when they end.
                o.fil = SDL_CreateThread(Lance, "prechargement", &o);
                o.actif = o.fil != nullptr;
            }
            unActif = unActif || o.actif;
        }
        // Without a worker, whoever loads a file reads it.
        if (!unActif) attente.clear();
    }

    // The decoded file, once: waits while it is queued or being decoded.
    std::optional<interne::FichierDecode> Prend(const std::string& chemin) {
        std::unique_lock verrou(mutex);
        fin.wait(verrou, [&] { return !EnAttente(chemin); });
        const auto it = faites.find(chemin);
        if (it == faites.end()) return std::nullopt;
        interne::FichierDecode d = std::move(it->second);
        faites.erase(it);
        return d;
    }

    bool Finis(const std::vector<std::string>& chemins) {
        std::lock_guard verrou(mutex);
        for (const std::string& c : chemins)
            if (EnAttente(c)) return false;
        return true;
    }

    void Oublie() {
        {
            std::lock_guard verrou(mutex);
            attente.clear();
        }
        {
            std::unique_lock verrou(mutex);
            fin.wait(verrou, [this] {
                for (const Ouvrier& o : ouvriers)
                    if (o.actif) return false;
                return true;
            });
            for (Ouvrier& o : ouvriers) Rejoint(o);
        }
        std::lock_guard verrou(mutex);
        for (auto& [chemin, d] : faites)
            if (d.surface) SDL_FreeSurface(d.surface);
        faites.clear();
    }

private:
    struct Ouvrier {
        Prechargeur* maitre = nullptr;
        SDL_Thread* fil = nullptr;
        bool actif = false;
        std::string enCours;
    };

    bool EnAttente(const std::string& chemin) const {
        for (const Ouvrier& o : ouvriers)
            if (o.enCours == chemin) return true;
        for (const std::string& c : attente)
            if (c == chemin) return true;
        return false;
    }

    static int Lance(void* ouvrier) {
        auto* o = static_cast<Ouvrier*>(ouvrier);
        o->maitre->Travaille(*o);
        return 0;
    }

    // A worker that has left its loop is waited for, so that its end is not left pending.
    static void Rejoint(Ouvrier& o) {
        if (o.fil) SDL_WaitThread(o.fil, nullptr);
        o.fil = nullptr;
    }

    void Travaille(Ouvrier& o) {
        std::unique_lock verrou(mutex);
        while (!attente.empty()) {
            o.enCours = attente.front();
            attente.pop_front();
            const std::string chemin = o.enCours;
            verrou.unlock();
            interne::FichierDecode d = interne::DecodeFichier(chemin);
            verrou.lock();
            if (const auto it = faites.find(chemin); it != faites.end() && it->second.surface) SDL_FreeSurface(it->second.surface);
            faites[chemin] = std::move(d);
            o.enCours.clear();
            fin.notify_all();
        }
        o.actif = false;
        fin.notify_all();
    }

    std::mutex mutex;
    std::condition_variable fin;
    std::deque<std::string> attente;
    std::map<std::string, interne::FichierDecode> faites;
    std::array<Ouvrier, NbOuvriers> ouvriers;
};

Prechargeur prechargeur;

}  // namespace

void PrechargeImages(const std::vector<std::string>& cheminsJeu) { prechargeur.Ajoute(cheminsJeu); }

bool PrechargementsFinis(const std::vector<std::string>& cheminsJeu) { return prechargeur.Finis(cheminsJeu); }

void OublieImagesPrechargees() { prechargeur.Oublie(); }

namespace interne {

std::optional<FichierDecode> PrendFichierPrecharge(const std::string& cheminJeu) { return prechargeur.Prend(cheminJeu); }

}  // namespace interne

}  // namespace plateforme
