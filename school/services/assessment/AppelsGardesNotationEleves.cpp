#include "school/services/assessment/AppelsGardesNotationEleves.h"

#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"

namespace qv {

namespace {

// The number of the current bonus of the current base's table; 0 without one.
Cardinal RelationEleveServiceCourante() {
  TBaseXiDor* B = BaseXiDorAppelsGardes();
  const TGestionCourant_* Courant = B ? B->Table<TXiRelationEleveService>()->GetGestionCourant() : nullptr;
  return Courant ? Courant->NumeroArticleCourant() : 0;
}

}  // namespace

bool CreerRelationEleveService(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService, Word ABonus) {
  return AppelGardeCreation<TXiRelationEleveService>(&GetServiceRelationEleveService,
                                                     [&](IServiceRelationEleveService& S, Cardinal& N) {
                                                       S.Creer(ANumeroEleve, ANumeroRelationPeriodeNotationService, ABonus, N);
                                                     });
}

bool ModifierRelationEleveServiceBonus(Cardinal ANumeroRelationEleveService, Word ABonus) {
  return AppelGarde(&GetServiceRelationEleveService,
                    [&](IServiceRelationEleveService& S) { S.ModifierBonus(ANumeroRelationEleveService, ABonus); });
}

bool ModifierRelationEleveServiceCouranteBonus(Word ABonus) {
  return ModifierRelationEleveServiceBonus(RelationEleveServiceCourante(), ABonus);
}

bool SupprimerRelationEleveService(Cardinal ANumeroRelationEleveService) {
  return AppelGarde(&GetServiceRelationEleveService,
                    [&](IServiceRelationEleveService& S) { S.Supprimer(ANumeroRelationEleveService); });
}

bool SupprimerRelationEleveServiceCourante() { return SupprimerRelationEleveService(RelationEleveServiceCourante()); }

bool SupprimerRelationEleveServiceTableau(const TCardinalDynArray& ATableauRelationsEleveService) {
  return AppelGardeTableau(&GetServiceRelationEleveService, ATableauRelationsEleveService,
                           [](IServiceRelationEleveService& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}

bool CreerRelationPeriodeNotationEleve(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation, Cardinal ANumeroMention) {
  return AppelGardeCreation<TXiRelationPeriodeNotationEleve>(&GetServiceRelationPeriodeNotationEleve,
                                                             [&](IServiceRelationPeriodeNotationEleve& S, Cardinal& N) {
                                                               S.Creer(ANumeroEleve, ANumeroPeriodeNotation, ANumeroMention, N);
                                                             });
}

bool SupprimerRelationPeriodeNotationEleve(Cardinal ANumeroRelationPeriodeNotationEleve) {
  return AppelGarde(&GetServiceRelationPeriodeNotationEleve, [&](IServiceRelationPeriodeNotationEleve& S) {
    S.Supprimer(ANumeroRelationPeriodeNotationEleve);
  });
}

}  // namespace qv
