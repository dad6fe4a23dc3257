// One event at a time, on the single thread: input, the three timers, activation and closing.
#include "app/evenements.h"

#include "app/boucle.h"
#include "app/clavier.h"
#include "app/demarrage.h"
#include "app/jeu_clavier.h"
#include "app/pointeur.h"
#include "app/repos.h"
#include "model/score.h"
#include "model/table.h"
#include "platform/surface.h"
#include "screens/ecrans.h"

namespace {

// At rest the frame timer is off: a change brought by a timer is drawn in the same wake-up.
void ImageAuRepos() {
    if (!ImagesNecessaires().continu) DXTimer1Timer();
}

}  // namespace

bool TraiteEvenement(const plateforme::Evenement& e) {
    using Type = plateforme::Evenement::Type;
    switch (e.type) {
        case Type::Deplacement:
            DXMouseMove(e.x, e.y);
            NoteEntree();
            break;
        case Type::Appui:
            // A press carries its own position; a tap may come without any movement before it.
            DXMouseMove(e.x, e.y);
            if (e.clics < 2 || e.bouton != 0 || !DXDoubleClic(e.x, e.y)) DXMouseDown(e.bouton);
            NoteBoutonTenu(true);
            NoteEntree();
            break;
        case Type::Relache:
            DXMouseUp(e.bouton);
            NoteBoutonTenu(false);
            NoteEntree();
            break;
        case Type::Molette:
            DXMouseWheel(e.code);
            NoteEntree();
            break;
        case Type::Touche:
            FormKeyDown(e.code, e.modificateurs);
            NoteEntree();
            break;
        case Type::Image:
            DXTimer1Timer();
            ApresImageClavier();
            NoteImage(plateforme::DernierePresentationRasterisee());
            break;
        case Type::Seconde:
            if (Etat.HorlogeActive) TopHorloge();
            ImageAuRepos();
            break;
        case Type::Clignotement:
            Etat.PhaseClignotement = !Etat.PhaseClignotement;
            ImageAuRepos();
            break;
        case Type::Activation:
            FormActivate();
            NoteEntree();
            break;
        case Type::Fermeture: FormClose(); return false;
        case Type::BoutonFermeture:
            QuitteApresConfirmation();
            NoteEntree();
            break;
        case Type::Desactivation:
        case Type::Aucun: break;
    }
    // The model switches the clock on when a deal ends and off when a win is acknowledged.
    plateforme::ActiveMinuterieSeconde(Etat.HorlogeActive);
    const BesoinImages besoin = ImagesNecessaires();
    plateforme::PlanifieImages(besoin.continu, besoin.delaiMs);
    plateforme::ActiveClignotement(ClignotementVisible());
    return true;
}
