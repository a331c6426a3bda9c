#include "school/tables/teaching/Requetes_ServiceGEP.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"

namespace qv {

String TRequetesServiceGEP::NomGroupeGEPDeCours(Cardinal ANumeroCours) const {
  TypeServiceGEP LService;
  for (Cardinal LRelation : FRelationsCoursServices->NumerosDeCours(ANumeroCours)) {
    const Cardinal LNumeroService = FRelationsCoursServices->Lire(LRelation).NumeroServiceGEP;
    if (FServicesGEP->LireArticle(LNumeroService, LService) && TXiServiceGEP::EstGroupe(LService))
      return FGroupesGEP->Lire(LService.NumeroGroupe).Nom;
  }
  return String();
}

template <>
TRequetesServiceGEP* TBaseXiDor::CreerRequetesReellesVlt<TRequetesServiceGEP>() {
  return EnregistrerRequetes(std::make_unique<TRequetesServiceGEP>(
      Table<TXiRelationCoursServiceGEP>(), Table<TXiServiceGEP>(), Table<TXiGroupeGEP>()));
}

}  // namespace qv
