// One event at a time, on the single thread: input, the three timers, activation and closing.
#include "app/evenements.h"

#include "app/boucle.h"
#include "app/clavier.h"
#include "app/demarrage.h"
#include "app/pointeur.h"
#include "model/score.h"
#include "model/table.h"

bool TraiteEvenement(const plateforme::Evenement& e) {
    using Type = plateforme::Evenement::Type;
    switch (e.type) {
        case Type::Deplacement: DXMouseMove(e.x, e.y); break;
        case Type::Appui:
            // A press carries its own position; a tap may come without any movement before it.
            DXMouseMove(e.x, e.y);
            DXMouseDown(e.bouton);
            break;
        case Type::Relache: DXMouseUp(e.bouton); break;
        case Type::Touche: FormKeyDown(e.code, e.modificateurs); break;
        case Type::Image: DXTimer1Timer(); break;
        case Type::Seconde:
            if (Etat.HorlogeActive) TopHorloge();
            break;
        case Type::Clignotement: Etat.PhaseClignotement = !Etat.PhaseClignotement; break;
        case Type::Activation: FormActivate(); break;
        case Type::Fermeture: FormClose(); return false;
        case Type::Desactivation:
        case Type::Aucun: break;
    }
    // The model switches the clock on when a deal ends and off when a win is acknowledged.
    plateforme::ActiveMinuterieSeconde(Etat.HorlogeActive);
    return true;
}
