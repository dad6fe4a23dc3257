// Picture files decoded ahead on one worker thread, handed over once to whoever loads them.
#include "platform/prechargement.h"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "platform/interne.h"

namespace plateforme {
namespace {

class Prechargeur {
public:
    ~Prechargeur() { Oublie(); }

    void Ajoute(const std::vector<std::string>& chemins) {
        std::lock_guard verrou(mutex);
        for (const std::string& c : chemins)
            if (!faites.count(c)) attente.push_back(c);
        if (!actif && !attente.empty()) {
            Rejoint();
            // An SDL thread: the decoders set SDL's per-thread error text, which only SDL's own
            // threads free when they end.
            fil = SDL_CreateThread(Lance, "prechargement", this);
            // Without a worker, whoever loads a file reads it.
            if (fil)
                actif = true;
            else
                attente.clear();
        }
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

    void Oublie() {
        {
            std::lock_guard verrou(mutex);
            attente.clear();
        }
        {
            std::unique_lock verrou(mutex);
            fin.wait(verrou, [this] { return !actif; });
            Rejoint();
        }
        std::lock_guard verrou(mutex);
        for (auto& [chemin, d] : faites)
            if (d.surface) SDL_FreeSurface(d.surface);
        faites.clear();
    }

private:
    bool EnAttente(const std::string& chemin) const {
        if (chemin == enCours) return true;
        for (const std::string& c : attente)
            if (c == chemin) return true;
        return false;
    }

    static int Lance(void* prechargeur) {
        static_cast<Prechargeur*>(prechargeur)->Travaille();
        return 0;
    }

    // The last worker has left its loop; it is waited for so that its end is not left pending.
    void Rejoint() {
        if (fil) SDL_WaitThread(fil, nullptr);
        fil = nullptr;
    }

    void Travaille() {
        std::unique_lock verrou(mutex);
        while (!attente.empty()) {
            enCours = attente.front();
            attente.pop_front();
            const std::string chemin = enCours;
            verrou.unlock();
            interne::FichierDecode d = interne::DecodeFichier(chemin);
            verrou.lock();
            if (const auto it = faites.find(chemin); it != faites.end() && it->second.surface) SDL_FreeSurface(it->second.surface);
            faites[chemin] = std::move(d);
            enCours.clear();
            fin.notify_all();
        }
        actif = false;
        fin.notify_all();
    }

    std::mutex mutex;
    std::condition_variable fin;
    std::deque<std::string> attente;
    std::string enCours;
    std::map<std::string, interne::FichierDecode> faites;
    SDL_Thread* fil = nullptr;
    bool actif = false;
};

Prechargeur prechargeur;

}  // namespace

void PrechargeImages(const std::vector<std::string>& cheminsJeu) { prechargeur.Ajoute(cheminsJeu); }

void OublieImagesPrechargees() { prechargeur.Oublie(); }

namespace interne {

std::optional<FichierDecode> PrendFichierPrecharge(const std::string& cheminJeu) { return prechargeur.Prend(cheminJeu); }

}  // namespace interne

}  // namespace plateforme
