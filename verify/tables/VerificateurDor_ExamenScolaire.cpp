/*
 * Keeps a built-in origin from being shared by several exams. The test counts the exams of the
 * same origin through the table's index, and the correction hands the tested exam to the exams'
 * service, then asks for a new test. Each correction lowers the count that the next exam's test
 * sees.
 */
#include "verify/tables/VerificateurDor_ExamenScolaire.h"

#include "core/objets/InfoType.h"
#include "school/services/lists/ServiceExamenScolaire.interface.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "verify/tables/CorrecteursServices.h"

namespace qv {

void TVerificateurExamenScolaire::AjouterVerificateurs() {
  TVerificateurExamenScolaire_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurDesOriginesCreationsUniques>());
}

void TVerificateurExamenScolaire::TVerificateurDesOriginesCreationsUniques::Tester(Cardinal ANumero,
                                                                                   TOptionsVerificationArticle&,
                                                                                   TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  auto* Examens = static_cast<TXiExamenScolaire*>(XiObj());
  TypeExamenScolaire E{};
  // User-created exams may be as many as wanted, so a record that cannot be read or has no
  // built-in origin passes.
  if (!Examens->LireArticle(ANumero, E) || !TXiExamenScolaire::EstOriginePredefinie(E.OrigineCreation)) return;
  // Counted in the index on the origin, up to the second.
  if (Examens->ListeNumerosDeCle(Examens->FIndexOrigine, E, 1).size() < 2) return;
  // The null pointer only carries the enumeration's type; the origin's value then serves as index
  // into the names.
  const String Nom = InfoTypeDe(static_cast<TypeOrigineCreationExamenScolaire*>(nullptr))
                         ->FNomsValeurs->Valeurs[static_cast<size_t>(E.OrigineCreation)];
  GenerationErreurStandard(u"Trop d'articles préexistants de type " + Nom + u" !", ANumero, AErreur);
}

void TVerificateurExamenScolaire::TVerificateurDesOriginesCreationsUniques::Corriger(Cardinal ANumero,
                                                                                     TOptionsVerificationArticle& AOptions,
                                                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The change was refused: reported once, the exam left as it is.
  if (AOptions.NombreCorrections > 1) {
    AOptions.SetArret(true);
    return;
  }
  // With exams 3, 7 and 9 of one origin, 3 then 7 are changed; 9 is then alone and passes.
  const bool Fait = AppelGarde(&GetServiceExamenScolaire, [&](IServiceExamenScolaire& S) {
    S.ModifierOrigineCreation(ANumero, OCES_Utilisateur);
  });
  AErreur = RapportCorrecteurService(Fait, XiObj(), ANumero);
  AOptions.Retester = true;
}

QV_VERIFICATEUR_TABLE(TVerificateurExamenScolaire, TXiExamenScolaire)

}  // namespace qv
