// A shared library opened at its first use: start-up does not pay for what the first picture does not need.
#pragma once
#include <string>

namespace plateforme {

class BibliothequeDifferee {
public:
    explicit BibliothequeDifferee(const char* nom) : nom_(nom) {}
    BibliothequeDifferee(const BibliothequeDifferee&) = delete;
    BibliothequeDifferee& operator=(const BibliothequeDifferee&) = delete;

    // Points `fonction` at the function `symbole`, the library being opened on the first call;
    // false, with `fonction` null and the reason in Erreur(), when the library or the function is missing.
    template <class F>
    bool Charge(F*& fonction, const char* symbole) {
        fonction = reinterpret_cast<F*>(Adresse(symbole));
        return fonction != nullptr;
    }
    const std::string& Erreur() const { return erreur_; }

private:
    void* Adresse(const char* symbole);

    const char* nom_;
    void* poignee_ = nullptr;
    bool essayee_ = false;
    std::string erreur_;
};

}  // namespace plateforme
