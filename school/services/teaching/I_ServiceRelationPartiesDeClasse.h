// The remote service of the links between class parts: IServiceRelationPartiesDeClasse, its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article (ServicesPartiesDeClasse.h implements it).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationPartiesDeClasse.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares the contract for creating, linking, modifying and deleting links between two class
// parts, as a list of operations and a list of number conversions keyed by parameter name. Single
// operations take one link number and return nothing, while those ending in Tableau take an array
// of link numbers plus an option and return an IResultat. The getter needs just a pointer to the
// proxy list, so this forward declaration is enough.
class TListeProxiesServicesInvocables;

// Inserting, removing or swapping an entry renumbers the operations after it, so a client built
// with the former order would call the wrong one. Creer hands back the new link's number but takes
// no ACreationManuelle; LierLesParties and LierLaPartieAuxParties take that flag and hand back
// neither a number nor an IResultat, so a caller that needs the link's number cannot get it from
// them.
#define QV_METHODES_IServiceRelationPartiesDeClasse(M)                                                           \
  M(void, CreerSurModele, (Const, TypeRelationPartiesDeClasse, ARelationPartiesDeClasse), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroPartie1), (Valeur, Cardinal, ANumeroPartie2),                         \
    (Valeur, Boolean, AObligatoire), (Out, Cardinal, ANumeroCree))                                                \
  M(void, ModifierObligatoire, (Valeur, Cardinal, ANumeroRelationPartiesDeClasse), (Valeur, Boolean, AObligatoire)) \
  M(TRef<IResultat>, ModifierObligatoireTableau, (Const, TCardinalDynArray, ATableauRelationsPartiesDeClasse),   \
    (Valeur, Boolean, AObligatoire), (Valeur, TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierCreationManuelle, (Valeur, Cardinal, ANumeroRelationPartiesDeClasse),                          \
    (Valeur, Boolean, ACreationManuelle))                                                                         \
  M(TRef<IResultat>, ModifierCreationManuelleTableau, (Const, TCardinalDynArray, ATableauRelationsPartiesDeClasse), \
    (Valeur, Boolean, ACreationManuelle), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(void, LierLesParties, (Valeur, Cardinal, ANumeroPartie1), (Valeur, Cardinal, ANumeroPartie2),                \
    (Valeur, Boolean, AObligatoire), (Valeur, Boolean, ACreationManuelle))                                        \
  M(void, LierLaPartieAuxParties, (Valeur, Cardinal, ANumeroPartie), (Const, TCardinalDynArray, ATableauPartiesDeClasse), \
    (Valeur, Boolean, AObligatoire), (Valeur, Boolean, ACreationManuelle))                                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationPartiesDeClasse))                                         \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsPartiesDeClasse),              \
    (Valeur, TypeOptionOperationTableau, AOption))
// Parameter names matter as much as types here, because conversions are found by name:
// ANumeroPartie, ANumeroPartie1 and ANumeroPartie2 each need their own row although all three
// designate a TXiPartieDeClasse. The two flags have no row, as they hold no article number.
QV_INTERFACE_SERVICE(IServiceRelationPartiesDeClasse, "{B6E25374-26CB-4CB5-A893-938F9D558D52}")

#define QV_CONVERSIONS_IServiceRelationPartiesDeClasse(D)                          \
  D(Enregistrement, ARelationPartiesDeClasse, TXiRelationPartiesDeClasse)          \
  D(Numero, ANumeroCree, TXiRelationPartiesDeClasse)                               \
  D(Numero, ANumeroRelationPartiesDeClasse, TXiRelationPartiesDeClasse)            \
  D(Numero, ATableauRelationsPartiesDeClasse.Elements, TXiRelationPartiesDeClasse) \
  D(Numero, ANumeroPartie1, TXiPartieDeClasse)                                     \
  D(Numero, ANumeroPartie2, TXiPartieDeClasse)                                     \
  D(Numero, ANumeroPartie, TXiPartieDeClasse)                                      \
  D(Numero, ATableauPartiesDeClasse.Elements, TXiPartieDeClasse)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationPartiesDeClasse> GetServiceRelationPartiesDeClasse(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
