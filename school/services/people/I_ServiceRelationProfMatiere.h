// The teacher-subject links' remote service, IServiceRelationProfMatiere: its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationProfMatiere.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationProfMatiere(M)                                                               \
  M(void, CreerSurModele, (Const, TypeRelationProfMatiere, ARelationProfMatiere), (Out, Cardinal, ANumeroCree))   \
  M(void, Creer, (Valeur, Cardinal, ANumeroProf), (Valeur, Cardinal, ANumeroMatiere),                            \
    (Valeur, Boolean, ACreationManuelle), (Out, Cardinal, ANumeroCree))                                          \
  M(void, ModifierMatierePrincipale, (Valeur, Cardinal, ANumeroRelationProfMatiere),                             \
    (Valeur, Boolean, AMatierePrincipale))                                                                       \
  M(TRef<IResultat>, ModifierMatierePrincipaleTableau, (Const, TCardinalDynArray, ATableauRelations),            \
    (Valeur, Boolean, AMatierePrincipale), (Valeur, TypeOptionOperationTableau, AOption))                        \
  M(void, ModifierCreationManuelle, (Valeur, Cardinal, ANumeroRelationProfMatiere),                              \
    (Valeur, Boolean, ACreationManuelle))                                                                        \
  M(void, InitialiserMatierePrincipale)                                                                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationProfMatiere))                                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                            \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationProfMatiere, "{92E1911F-CCF4-43C1-8DF5-0EE8FA1383F4}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceRelationProfMatiere(D)                 \
  D(Enregistrement, ARelationProfMatiere, TXiRelationProfMatiere)     \
  D(Numero, ANumeroCree, TXiRelationProfMatiere)                      \
  D(Numero, ANumeroRelationProfMatiere, TXiRelationProfMatiere)       \
  D(Numero, ATableauRelations.Elements, TXiRelationProfMatiere)       \
  D(Numero, ANumeroProf, TXiProfesseur)                               \
  D(Numero, ANumeroMatiere, TXiMatiere)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationProfMatiere> GetServiceRelationProfMatiere(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
