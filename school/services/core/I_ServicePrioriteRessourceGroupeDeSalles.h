// The room groups' priorities' remote service, IServicePrioriteRessourceGroupeDeSalles: its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The deletions of teachers, classes and rooms take theirs and a room group's change
// rebuilds them through it, so it is declared here, below the timetable's folder whose service
// (school/services/timetable/ServicePrioriteRessourceGroupeDeSalles.service) implements it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServicePrioriteRessourceGroupeDeSalles(M)                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroGroupeDeSalles), (Valeur, Cardinal, ANumeroRessource),              \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, Cardinal, APrioriteRessource),                     \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, ModifierPrioriteRessource, (Valeur, Cardinal, ANumeroPrioriteRessourceGroupeDeSalles),               \
    (Valeur, Cardinal, APriorite))                                                                             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPrioriteRessourceGroupeDeSalles))                               \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauPrioriteRessourceGroupeDeSalles),    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  M(void, MiseAJourDeGroupeDeSalles, (Valeur, Cardinal, ANumeroGroupeDeSalles))
QV_INTERFACE_SERVICE(IServicePrioriteRessourceGroupeDeSalles, "{B2CA5433-A7B3-4D08-9009-871AB65DB810}")

// The declared conversions: D(Numero or Enregistrement, parameter, table). The resource, whose
// table its genre chooses, is declared by the service itself.
#define QV_CONVERSIONS_IServicePrioriteRessourceGroupeDeSalles(D)                                     \
  D(Numero, ANumeroGroupeDeSalles, TXiSalle)                                                          \
  D(Numero, ANumeroCree, TXiPrioriteRessourceGroupeDeSalles)                                          \
  D(Numero, ANumeroPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles)               \
  D(Numero, ATableauPrioriteRessourceGroupeDeSalles.Elements, TXiPrioriteRessourceGroupeDeSalles)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePrioriteRessourceGroupeDeSalles> GetServicePrioriteRessourceGroupeDeSalles(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
