// The remote service of the partitions of the classes: IServicePartition, its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article
// (ServicesPartiesDeClasse.h implements it). A class's deletion reaches it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Partition.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServicePartition(M)                                                                         \
  M(void, CreerSurModele, (Const, TypePartition, APartition), (Out, Cardinal, ANumeroCree))                      \
  M(void, Creer, (Const, String, ANom), (Valeur, Cardinal, ANumeroClasse),                                       \
    (Valeur, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique), (Valeur, Boolean, AGAEV),             \
    (Out, Cardinal, ANumeroCree))                                                                                 \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroPartition), (Const, String, ANom))                              \
  M(void, ModifierCouleurParties, (Valeur, Cardinal, ANumeroPartition), (Valeur, Integer, ACouleurParties))      \
  M(void, ModifierGenerationAutomatique, (Valeur, Cardinal, ANumeroPartition),                                    \
    (Valeur, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique))                                       \
  M(void, MettreAJourCouleurDeClasse, (Valeur, Cardinal, ANumeroClasse))                                         \
  M(void, AffecterGAEVTableau, (Const, TCardinalDynArray, ATableauPartitions), (Valeur, Boolean, AForcerPropagation)) \
  M(void, EnleverGAEVTableau, (Const, TCardinalDynArray, ATableauPartitions), (Valeur, Boolean, AForcerPropagation)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPartition), (Valeur, Boolean, AGestionParEleve))                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauPartitions),                           \
    (Valeur, Boolean, AGestionParEleve), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePartition, "{42B571D1-7D39-4F87-A516-84BB0797D0BF}")

#define QV_CONVERSIONS_IServicePartition(D)                  \
  D(Enregistrement, APartition, TXiPartition)                \
  D(Numero, ANumeroCree, TXiPartition)                       \
  D(Numero, ANumeroPartition, TXiPartition)                  \
  D(Numero, ATableauPartitions.Elements, TXiPartition)       \
  D(Numero, ANumeroClasse, TXiClasse)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePartition> GetServicePartition(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
