// The teacher-level links' remote service, IServiceRelationProfNiveau: its operations in wire order
// and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationProfNiveau.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes one service to the preprocessor: a list of operations that takes a macro M, the
// interface built under its GUID, and a list of conversions that takes a macro D. The first list
// gives an operation's result type, name and parameters; the last ties parameters to tables by
// their names, so a parameter renamed in one must be renamed in the other. A caller gets the
// interface from its proxy list, creates links, then edits or deletes them by number.
class TListeProxiesServicesInvocables;

// Order is part of the contract: an operation inserted before Supprimer would shift Supprimer and
// SupprimerTableau for a client built on the old list. The parentheses around a parameter keep its
// commas together, so that M receives it as one argument. Creer takes teacher then level, both
// Cardinal, so swapped numbers still compile.
#define QV_METHODES_IServiceRelationProfNiveau(M)                                                                 \
  M(void, CreerSurModele, (Const, TypeRelationProfNiveau, ARelationProfNiveau), (Out, Cardinal, ANumeroCree))     \
  M(void, Creer, (Valeur, Cardinal, ANumeroProf), (Valeur, Cardinal, ANumeroNiveau), (Valeur, Integer, AOrdre),  \
    (Valeur, Boolean, ACreationManuelle), (Out, Cardinal, ANumeroCree))                                          \
  M(void, ModifierNombreMaxClasses, (Valeur, Cardinal, ANumeroRelationProfNiveau),                               \
    (Valeur, Integer, ANombreMaxClasses))                                                                        \
  M(void, ModifierOrdre, (Valeur, Cardinal, ANumeroRelationProfNiveau), (Valeur, Integer, AOrdre))               \
  M(void, ModifierCreationManuelle, (Valeur, Cardinal, ANumeroRelationProfNiveau),                               \
    (Valeur, Boolean, ACreationManuelle))                                                                        \
  M(TRef<IResultat>, ModifierCreationManuelleTableau, (Const, TCardinalDynArray, ATableauRelations),             \
    (Valeur, Boolean, ACreationManuelle), (Valeur, TypeOptionOperationTableau, AOption))                         \
  M(void, CreerDefautDuProfesseur, (Valeur, Cardinal, ANumeroProfesseur))                                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationProfNiveau))                                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                            \
    (Valeur, TypeOptionOperationTableau, AOption))
// The array operations hand back an IResultat, while the single ones return nothing;
// CreerDefautDuProfesseur gives no created number either, so its caller must look the links up.
QV_INTERFACE_SERVICE(IServiceRelationProfNiveau, "{0E1CC309-EFE9-42ED-AAE5-E9ECABCDB237}")

#define QV_CONVERSIONS_IServiceRelationProfNiveau(D)                \
  D(Enregistrement, ARelationProfNiveau, TXiRelationProfNiveau)     \
  D(Numero, ANumeroCree, TXiRelationProfNiveau)                     \
  D(Numero, ANumeroRelationProfNiveau, TXiRelationProfNiveau)       \
  D(Numero, ATableauRelations.Elements, TXiRelationProfNiveau)      \
  D(Numero, ANumeroProf, TXiProfesseur)                             \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                       \
  D(Numero, ANumeroNiveau, TXiNiveau)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationProfNiveau> GetServiceRelationProfNiveau(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
