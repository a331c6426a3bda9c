/*
 * Corrects a room's lost references and adds a check on blanks around its name. Tester and Reparer
 * both read the name through NomDeSalle and search for the trimmed form with ChercherParNom.
 * Tester stops at an error, while Reparer settles on a name and hands it to the guarded service
 * call.
 */
#include "verify/tables/VerificateurDor_Salle.h"

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/timetable/ServiceSalle.interface.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

Cardinal SiteParDefaut(TBaseXiDor& ABase) {
  const TXiSite* T = ABase.Table<TXiSite>();
  return T ? T->NumeroSitePrincipal() : 0;
}

String NomDeSalle(TXiClientServeur_* AXi, Cardinal ANumero) {
  // The record starts value-initialised because the result of the read is not tested: if nothing
  // is filled in, the name is empty, and Tester accepts an empty name.
  TypeSalle S{};
  AXi->LireArticle(ANumero, &S);
  return S.Nom;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurSalle_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      ParDefaut(u"NumeroSite", &SiteParDefaut),
      Efface(u"NumeroSalleGEP"),
  };
  return cCorrecteurs;
}

void TVerificateurSalle::AjouterVerificateurs() {
  TVerificateurSalle_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurClesUniquesSansTrimDeSalle>());
}

void TVerificateurClesUniquesSansTrimDeSalle::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const String Nom = NomDeSalle(XiObj(), ANumero);
  const String Court(Trim(Nom));
  if (Court == Nom) return;
  const auto* Salles = static_cast<const TXiSalle*>(XiObj());
  // Both outcomes are errors; the search only tells a clash from mere blanks.
  AErreur = NouvelleErreur(Salles->ChercherParNom(Court) != 0
                               ? u"La salle numéro " + IntToStr(ANumero) + u" existe déjà sans espace"
                               : u"Le nom de la salle numéro " + IntToStr(ANumero) + u" contient des espaces");
}

String TVerificateurClesUniquesSansTrimDeSalle::Reparer(Cardinal ANumero) {
  const auto* Salles = static_cast<const TXiSalle*>(XiObj());
  const String Court(Trim(NomDeSalle(XiObj(), ANumero)));
  String Nom = Court;
  if (Salles->ChercherParNom(Nom) != 0) {
    for (Integer I = 1; I <= 98; ++I) {
      // Each trial restarts from the trimmed name, so suffixes do not pile up. With "B12" and
      // "B12_1" taken, I = 2 gives "B12_2" and the loop stops there if it is free.
      Nom = Court + u"_" + IntToStr(I);
      if (Salles->ChercherParNom(Nom) == 0) break;
    }
  }
  AppelGarde(&GetServiceSalle, [&](IServiceSalle& S) { S.ModifierNom(ANumero, Nom); });
  return u"Correction Nom pour la salle numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurSalle, TXiSalle)

}  // namespace qv
