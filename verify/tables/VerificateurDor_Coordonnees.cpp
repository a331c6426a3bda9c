/*
 * Repairs the contact records' place references by emptying them, and checks that each record has
 * exactly one referencing article. The count made by Tester is kept for Corriger, which must
 * therefore follow it on the same record and deletes only when that count is 0.
 */
#include "verify/tables/VerificateurDor_Coordonnees.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceCoordonnees.interface.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurCoordonnees_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroVille"),
      Efface(u"NumeroDepartement"),
      Efface(u"NumeroPays"),
  };
  return cCorrecteurs;
}

void TVerificateurCoordonnees::AjouterVerificateurs() {
  TVerificateurCoordonnees_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurUnSeulReferencementDeCoordonnees>());
}

void TVerificateurUnSeulReferencementDeCoordonnees::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  FNbreReferencants = XiObj()->NombreReferencements(ANumero);
  // A count of 1 leaves AErreur null; 0 and 2 or more get different messages.
  if (FNbreReferencants > 1)
    GenerationErreurStandard(u"Article est trop référencé !!! Il faut penser à mettre dans le ModifierCoordonnees des "
                             u"tables référencantes pour empêcher le multiréférencement",
                             ANumero, AErreur);
  else if (FNbreReferencants == 0)
    GenerationErreurStandard(u"Article n'est pas référencé !!!", ANumero, AErreur);
}

void TVerificateurUnSeulReferencementDeCoordonnees::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                             TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FNbreReferencants == 0) {
    // Deletion goes through the contact service instead of the table's own Supprimer, and AErreur
    // stays null, so the correction itself yields no report.
    AppelGarde(&GetServiceCoordonnees, [&](IServiceCoordonnees& S) { S.Supprimer(ANumero); });
    AOptions.SetArret(true);
  } else {
    // Left as it is, not tested again.
    AOptions.Retester = false;
  }
}

QV_VERIFICATEUR_TABLE(TVerificateurCoordonnees, TXiCoordonnees)

}  // namespace qv
