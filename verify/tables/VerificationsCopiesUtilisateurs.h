// The checks the copies of the users base's groups and users share, over the copy table T and
// the original table O of the users base: the original a copy names must exist there, and the
// copy bears its name. Without a users base (none published) they find nothing and change
// nothing: a copy's original is never cleared for want of the users base.
#pragma once

#include "core/base/Chaines.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

// The users base's table of the originals of a copy table, and an original's name.
template <class T>
struct TOriginauxCopie;
template <>
struct TOriginauxCopie<TypeCopieGroupeUtilisateur> {
  static TXiGroupeUtilisateurs* Table() { return GetTableGroupesUtilisateurs(); }
  static String Nom(Cardinal ANumero) { return Table()->Lire(ANumero).Nom; }
  static constexpr const char16_t* cOuverture = u"La copie groupe utilisateur n°";
};
template <>
struct TOriginauxCopie<TypeCopieUtilisateur> {
  static TXiUtilisateur* Table() { return GetTableUtilisateurs(); }
  static String Nom(Cardinal ANumero) { return Table()->Lire(ANumero).NomUtilisateur; }
  static constexpr const char16_t* cOuverture = u"La copie utilisateur n°";
};

// A non-zero original that the users base does not hold: cleared.
template <class T>
class TVerificateurCopieNumeroOriginal : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    const auto* Originaux = TOriginauxCopie<T>::Table();
    T C{};
    if (!Originaux || !XiObj()->LireArticle(ANumero, &C) || C.NumeroOriginal == 0) return;
    if (!Originaux->ArticleExiste(C.NumeroOriginal)) GenerationErreurStandard(u"NumeroOriginal incorrect", ANumero, AErreur);
  }
  void CorrigerArticle(void* AArticle) override { static_cast<T*>(AArticle)->NumeroOriginal = 0; }
};

// An empty name, or a name that is no longer the original's: the copy takes the original's name
// through its table; an empty copy without original is deleted through its table. The check
// stops on the article after its correction, without report line.
template <class T>
class TVerificateurCopieNom : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    T C{};
    if (!XiObj()->LireArticle(ANumero, &C)) return;
    const String Ouverture = TOriginauxCopie<T>::cOuverture + IntToStr(ANumero);
    String Original;
    if (NomOriginal(C, Original) && Original != C.Nom)
      AErreur = NouvelleErreur(Ouverture + u" a un champ nom pas à jour.");
    else if (C.Nom.empty())
      AErreur = NouvelleErreur(Ouverture + u" a un champ nom non renseigné.");
  }
  void Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    AOptions.SetArret(true);
    T C{};
    if (!XiObj()->LireArticle(ANumero, &C)) return;
    String Original;
    if (C.NumeroOriginal != 0) {
      if (NomOriginal(C, Original) && Original != C.Nom) {
        C.Nom = Original;
        ModificationArticle(ANumero, &C);
      }
    } else if (C.Nom.empty()) {
      SuppressionArticle(ANumero);
    }
  }

 private:
  // The name of the copy's original; false without users base or original.
  static bool NomOriginal(const T& ACopie, String& ANom) {
    const auto* Originaux = TOriginauxCopie<T>::Table();
    if (!Originaux || ACopie.NumeroOriginal == 0 || !Originaux->ArticleExiste(ACopie.NumeroOriginal)) return false;
    ANom = TOriginauxCopie<T>::Nom(ACopie.NumeroOriginal);
    return true;
  }
};

}  // namespace qv
