// A shared library opened at its first use, its functions looked up by name.
#include "platform/bibliotheque_differee.h"

#include <dlfcn.h>

namespace plateforme {

void* BibliothequeDifferee::Adresse(const char* symbole) {
    if (!essayee_) {
        essayee_ = true;
        poignee_ = ::dlopen(nom_, RTLD_NOW | RTLD_LOCAL);
        if (!poignee_) {
            const char* raison = ::dlerror();
            erreur_ = std::string(nom_) + " : " + (raison ? raison : "introuvable");
        }
    }
    if (!poignee_) return nullptr;
    void* adresse = ::dlsym(poignee_, symbole);
    if (!adresse) erreur_ = std::string(nom_) + " : " + symbole + " introuvable";
    return adresse;
}

}  // namespace plateforme
