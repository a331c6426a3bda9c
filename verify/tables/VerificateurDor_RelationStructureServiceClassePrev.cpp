/*
 * Verifies the links between class structures and forecast services. Lost references are handled
 * by the declared correctors, while the added article check looks at the state of a service that
 * still exists. Its error leads to the link's deletion, as the check derives from the deleting
 * correction.
 */
#include "verify/tables/VerificateurDor_RelationStructureServiceClassePrev.h"

#include "core/base/Chaines.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationStructureServiceClassePrev_Base::CorrecteursReferences()
    const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroStructure"),
      Supprime(u"NumeroService"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationStructureServiceClassePrev::AjouterVerificateurs() {
  TVerificateurRelationStructureServiceClassePrev_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurServicePrevDeRelationStructureServiceClassePrev>());
}

void TVerificateurServicePrevDeRelationStructureServiceClassePrev::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Services = Base ? Base->ChercherTable<TXiServicePrevisionnel>() : nullptr;
  TypeRelationStructureServiceClassePrev R{};
  // Without the services table or a readable link nothing can be judged, so no error is raised and
  // the link is kept.
  if (!Services || !XiObj()->LireArticle(ANumero, &R)) return;
  // A service that does not exist is skipped here, as Supprime(NumeroService) covers it; the error
  // is for an existing one that is not an active father.
  if (Services->ArticleExiste(R.NumeroService) && !Services->EstServicePereActif(R.NumeroService))
    AErreur = NouvelleErreur(u"NumeroService incorrect pour le RelationStructureServiceClassePrev numéro " + IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev)

}  // namespace qv
