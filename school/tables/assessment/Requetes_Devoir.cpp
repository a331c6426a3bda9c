/*
 * A recursive walk goes from a service to its homework links, and through them to the homework. A
 * service without a class is replaced by its child services, and a subject service can also lead
 * to its sub-services and attached services, depending on the options. The list queries gather
 * what the walk visits into a set, so homework reached through several services is listed once.
 */
#include "school/tables/assessment/Requetes_Devoir.h"

#include <algorithm>

#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

// FServiceNotation is not set here. The walk tests it first, and while it is null the
// SansPeriodesCloturees option filters nothing.
TRequetesDevoir::TRequetesDevoir(TXiDevoir* ADevoirs, TXiService* AServices, TXiRelationDevoirService* ARelations)
    : FDevoirs(ADevoirs), FServices(AServices), FRelations(ARelations) {}

// AVisite returns true to stop; that true then passes up through all the recursion levels, so the
// result tells whether the walk was cut short.
bool TRequetesDevoir::ParcourirRelationsDevoirsDeService(Cardinal AService, TypeOptionsDevoirsDeService AOptions,
                                                         const TCardinalDynArray& AProfesseurs,
                                                         const TVisiteRelationDevoir& AVisite) const {
  const TypeService S = FServices->Lire(AService);
  // Such a service's own links are not visited. Options and teachers pass unchanged to each child,
  // which applies them for itself.
  if (S.NumeroClasse == 0) {
    for (const Cardinal F : FServices->GetListeServicesFils(AService))
      if (ParcourirRelationsDevoirsDeService(F, AOptions, AProfesseurs, AVisite)) return true;
    return false;
  }
  // An empty teacher list means no filter. Otherwise one common teacher is enough: asking for {4,
  // 9} keeps a service taught by {9, 12}.
  bool LGarder = AProfesseurs.empty();
  if (!LGarder) {
    const TypeEnsembleCardinal LProfesseurs = FServices->GetEnsembleProfesseurs(AService);
    LGarder = std::any_of(AProfesseurs.begin(), AProfesseurs.end(),
                          [&](Cardinal P) { return LProfesseurs.Contient(P); });
  }
  // The teacher filter hides only this service's own links. The walk still goes down, since a
  // sub-service may have other teachers.
  if (LGarder) {
    for (const Cardinal N : FRelations->GetListeRelationsDeService(AService)) {
      if (AOptions.Contient(SansPeriodesCloturees) && FServiceNotation && FServiceNotation->EstRelationDevoirServiceCloturee(N))
        continue;
      if (AVisite(N, AService)) return true;
    }
  }
  if (S.GenreService != GS_Matiere) return false;
  if (AOptions.Contient(AvecSousServices)) {
    const TypeEnsembleCardinal LSousServices = FServices->GetEnsembleSousServices(AService);
    for (Integer I = 0; I < LSousServices.Count(); ++I)
      if (ParcourirRelationsDevoirsDeService(LSousServices.GetElement(I), AOptions, AProfesseurs, AVisite)) return true;
  }
  // Attached services receive the same options, so their own sub-services are visited too when
  // those are requested.
  if (AOptions.Contient(AvecServicesRattaches))
    for (const Cardinal R : FServices->GetListeServicesRattaches(AService))
      if (ParcourirRelationsDevoirsDeService(R, AOptions, AProfesseurs, AVisite)) return true;
  return false;
}

void TRequetesDevoir::Parcourir(Cardinal AService, TypeOptionsDevoirsDeService AOptions, bool ARelations,
                                const TCardinalDynArray& AProfesseurs, TypeEnsembleCardinal& AResultat) const {
  ParcourirRelationsDevoirsDeService(AService, AOptions, AProfesseurs, [&](Cardinal N, Cardinal) {
    // N is the link's number; the homework number has to be read from the link.
    AResultat.Ajouter(ARelations ? N : FRelations->Lire(N).NumeroDevoir);
    return false;
  });
}

TCardinalDynArray TRequetesDevoir::GetListeDevoirsDeService(Cardinal AService, TypeOptionsDevoirsDeService AOptions,
                                                            const TCardinalDynArray& AProfesseurs) const {
  TypeEnsembleCardinal R;
  Parcourir(AService, AOptions, false, AProfesseurs, R);
  return R.GetTableau();
}

TCardinalDynArray TRequetesDevoir::GetListeRelationsDevoirsDeService(Cardinal AService,
                                                                     TypeOptionsDevoirsDeService AOptions,
                                                                     const TCardinalDynArray& AProfesseurs) const {
  TypeEnsembleCardinal R;
  Parcourir(AService, AOptions, true, AProfesseurs, R);
  return R.GetTableau();
}

TCardinalDynArray TRequetesDevoir::GetListeDevoirsDeGroupe(Cardinal AGroupe) const {
  TypeEnsembleCardinal R;
  // No options and no teacher filter apply, and R is shared by the group's services, so homework
  // common to two of them appears once.
  for (const Cardinal S : FServices->GetListeServicesDeGroupe(AGroupe, true)) Parcourir(S, {}, false, {}, R);
  return R.GetTableau();
}

bool TRequetesDevoir::ServiceSansDevoir(Cardinal AService) const {
  // Sub-services and attached services are taken into account only when the service has at least
  // one sub-service. Homework of closed periods counts in both cases.
  const TypeOptionsDevoirsDeService LOptions = FServices->NombreSousServices(AService) > 0
                                                   ? TypeOptionsDevoirsDeService{AvecSousServices, AvecServicesRattaches}
                                                   : TypeOptionsDevoirsDeService{};
  return GetListeDevoirsDeService(AService, LOptions).empty();
}

template <>
TRequetesDevoir* TBaseXiDor::CreerRequetesReellesVlt<TRequetesDevoir>() {
  return EnregistrerRequetes(std::make_unique<TRequetesDevoir>(Table<TXiDevoir>(), Table<TXiService>(),
                                                               Table<TXiRelationDevoirService>()));
}

}  // namespace qv
