/*
 * Checks the national students' articles: reference correctors first, then a check for names with
 * outer blanks. Tester only detects and words the fault; Reparer reads the article again, trims
 * both names, looks for a suffix that makes them free for the birth date and has the service write
 * the record. Both halves rely on Trim for what a blank is, so a repaired name without a suffix is
 * one that Tester accepts.
 */
#include "verify/tables/VerificateurDor_EleveGEP.h"

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "services/ServiceDeListe.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

namespace {

Cardinal EtablissementPrincipalDeEleveGEP(TBaseXiDor& ABase) {
  return NumeroEtablissementPrincipal(ABase.ChercherTable<TXiEtablissementBase>());
}
// Gives 0 when the exit regime table is not found.
Cardinal RegimeSortieParDefautDeEleveGEP(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiRegimeSortie>();
  return T ? T->NumeroRegimeSortieParDefaut() : 0;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurEleveGEP_Base::CorrecteursReferences() const {
  // Only the exit regime and the establishment have a replacement value, computed from the base
  // when needed; the other references are emptied and none deletes the student.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"InfoNaissance.NumeroVilleNaissance"),
      Efface(u"InfoNaissance.NumeroPaysNat"),
      Efface(u"InfoNaissance.NumeroPaysNaissance"),
      Efface(u"InfoAnneeEnCours.NumeroMEFGEP"),
      Efface(u"InfoAnneeEnCours.NumeroRegimeEleve"),
      ParDefaut(u"InfoAnneeEnCours.NumeroRegimeSortie", &RegimeSortieParDefautDeEleveGEP),
      Efface(u"InfoAnneeEnCours.NumeroStatutEleve"),
      Efface(u"InfoAnneePrecedente.NumeroMEFGEP"),
      Efface(u"InfoAnneePrecedente.NumeroEtablissement"),
      Efface(u"NumeroDivision"),
      Efface(u"NumeroCoordonneesMemoire"),
      Efface(u"NumeroProvenance"),
      Efface(u"NumeroMotifDeSortie"),
      ParDefaut(u"NumeroEtablissementBase", &EtablissementPrincipalDeEleveGEP),
  };
  return cCorrecteurs;
}

void TVerificateurEleveGEP::AjouterVerificateurs() {
  // Must stay first: the inherited call brings the reference correctors, which come before the
  // name check.
  TVerificateurEleveGEP_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurNomPrenomEleveGEPSansTrim>());
}

void TVerificateurNomPrenomEleveGEPSansTrim::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Eleves = static_cast<const TXiEleveGEP*>(XiObj());
  TypeEleveGEP E{};
  // An article that cannot be read passes without error, as does one whose names Trim leaves
  // unchanged.
  if (!Eleves->LireArticle(ANumero, E) || (Trim(E.Nom) == E.Nom && Trim(E.Prenom) == E.Prenom)) return;
  const bool Homonyme =
      Eleves->ChercherParNomPrenomNaissance(String(Trim(E.Nom)), String(Trim(E.Prenom)), E.InfoNaissance.Date) != 0;
  // Either message is an error; the search for a namesake only changes its wording.
  AErreur = NouvelleErreur(Homonyme ? u"L'élève GEP numéro " + IntToStr(ANumero) + u" existe déjà sans espace"
                                    : u"Le nom ou prénom de l'élève GEP numéro " + IntToStr(ANumero) + u" contient des espaces");
}

String TVerificateurNomPrenomEleveGEPSansTrim::Reparer(Cardinal ANumero) {
  const auto* Eleves = static_cast<const TXiEleveGEP*>(XiObj());
  TypeEleveGEP E{};
  if (Eleves->LireArticle(ANumero, E)) {
    const String Nom(Trim(E.Nom)), Prenom(Trim(E.Prenom));
    // The first suffix, appended to both, for which the names and the birth date find nobody.
    const String Suffixe = NomLibreVerification(String(), 100, [&](const String& S) {
      // The base name given is empty, so what comes back is the suffix alone, and the test adds it
      // to both names at once. If "Durand", "Léa" is taken and "_1" is free, both names receive
      // "_1".
      return Eleves->ChercherParNomPrenomNaissance(Nom + S, Prenom + S, E.InfoNaissance.Date) != 0;
    });
    E.Nom = Nom + Suffixe;
    E.Prenom = Prenom + Suffixe;
    // E still holds the other fields as read, so the service receives a full record in which only
    // the names differ.
    AppelGarde(&ServiceRecense<IServiceEleveGEP>, [&](IServiceEleveGEP& S) { S.ModifierSurModele(ANumero, E); });
  }
  return u"Correction nom et prénom de l'élève GEP numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurEleveGEP, TXiEleveGEP)

}  // namespace qv
