// The remote service of the rooms' memberships of room groups: IServiceRelationSalles, its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article (ServicesSalles.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/timetable/TableDor_RelationSalles.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceRelationSalles(M)                                                            \
  M(void, CreerSurModele, (Const, TypeRelationSalles, ARelationSalles), (Out, Cardinal, ANumeroCree))    \
  M(void, Creer, (Valeur, Cardinal, ANumeroGroupe), (Valeur, Cardinal, ANumeroSalle),                    \
    (Valeur, Cardinal, APriorite), (Out, Cardinal, ANumeroCree))                                         \
  M(void, ModifierPrioriteSalle, (Valeur, Cardinal, ANumeroRelationSalles), (Valeur, Cardinal, APriorite)) \
  M(TRef<IResultat>, MiseAJourPrioriteTableau, (Const, TCardinalDynArray, ATableauRelationSalles),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                       \
  M(TRef<IResultat>, RaccrochementGroupeTableau, (Const, TCardinalDynArray, ATableauRelationSalles),     \
    (Valeur, Cardinal, ANumeroGroupe), (Valeur, Cardinal, APrioriteMax),                                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationSalles))                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsSalles),              \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationSalles, "{60117620-A6D4-4D8E-A37C-32E2F894FBD8}")

#define QV_CONVERSIONS_IServiceRelationSalles(D)                   \
  D(Enregistrement, ARelationSalles, TXiRelationSalles)            \
  D(Numero, ANumeroCree, TXiRelationSalles)                        \
  D(Numero, ANumeroRelationSalles, TXiRelationSalles)              \
  D(Numero, ATableauRelationSalles.Elements, TXiRelationSalles)    \
  D(Numero, ATableauRelationsSalles.Elements, TXiRelationSalles)   \
  D(Numero, ANumeroGroupe, TXiSalle)                               \
  D(Numero, ANumeroSalle, TXiSalle)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationSalles> GetServiceRelationSalles(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
