/*
 * Keeps each built-in civility on a single record. Tester counts the records sharing an origin
 * through the table's index, and Corriger turns the tested one into a user-created civility, then
 * has it tested again.
 */
#include "verify/tables/VerificateurDor_Civilite.h"

#include "core/objets/InfoType.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/tables/lists/TableDor_Civilite.h"

namespace qv {

void TVerificateurCivilite::AjouterVerificateurs() {
  TVerificateurCivilite_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurDesOriginesCreationsUniques>());
}

void TVerificateurDesOriginesCreationsUniques::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  auto* Civilites = static_cast<TXiCivilite*>(XiObj());
  const TypeCivilite C = Civilites->Lire(ANumero);
  // Relies on the built-in origins being contiguous in the enumeration; civilities outside that
  // range, such as user-created ones, may be as many as they like.
  if (C.OrigineCreation < OCC_Pre_Monsieur || C.OrigineCreation > OCC_Pre_MonsieurMadame) return;
  // Counted in the index on the origin, up to the second.
  if (Civilites->ListeNumerosDeCle(Civilites->FIndexOrigine, C, 1).size() < 2) return;
  const String Nom = InfoTypeDe(static_cast<TypeOrigineCreationCivilite*>(nullptr))
                         ->FNomsValeurs->Valeurs[static_cast<size_t>(C.OrigineCreation)];
  GenerationErreurStandard(u"Trop d'articles preexistants de type " + Nom + u" !!!", ANumero, AErreur);
}

void TVerificateurDesOriginesCreationsUniques::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // A second correction means the change did not take, so the record is left as it is.
  if (AOptions.NombreCorrections > 1) {
    AOptions.SetArret(true);
    return;
  }
  // With records 4, 7 and 9 of one origin, 4 is changed, then 7, and 9 passes because it is then
  // alone.
  AppelGarde(&GetServiceCivilite, [&](IServiceCivilite& S) { S.ModifierOrigineCreation(ANumero, OCC_Utilisateur); });
  AOptions.Retester = true;
}

QV_VERIFICATEUR_TABLE(TVerificateurCivilite, TXiCivilite)

}  // namespace qv
