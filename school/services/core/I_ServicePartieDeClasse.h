// The remote service of the class parts: IServicePartieDeClasse, its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article
// (ServicesPartiesDeClasse.h implements it). A class's and a subject's changes reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_PartieDeClasse.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServicePartieDeClasse(M)                                                                    \
  M(void, CreerSurModele, (Const, TypePartieDeClasse, APartieDeClasse), (Out, Cardinal, ANumeroCree))            \
  M(void, Creer, (Const, String, ANom), (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroPartition), \
    (Valeur, Boolean, AOptionsCreerRelations), (Out, Cardinal, ANumeroCree))                                      \
  M(void, CreerParGenerationAuto, (Const, String, ANom), (Valeur, Cardinal, ANumeroClasse),                      \
    (Valeur, Cardinal, ANumeroPartition), (Valeur, TypeGenreGenerationAutomatiquePartie, AGenreGenerationAutomatique), \
    (Valeur, Cardinal, AValeurGeneration), (Out, Cardinal, ANumeroCree))                                          \
  M(void, TransformerEnClasse, (Valeur, Cardinal, ANumeroPartie), (Out, Cardinal, ANumeroCree))                  \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroPartieDeClasse), (Const, String, ANom))                         \
  M(void, ModifierEffectif, (Valeur, Cardinal, ANumeroPartieDeClasse), (Valeur, Cardinal, AEffectif))            \
  M(TRef<IResultat>, ModifierEffectifTableau, (Const, TCardinalDynArray, ATableauPartiesDeClasse),                \
    (Valeur, Cardinal, AEffectif), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierHorsEnseignement, (Valeur, Cardinal, ANumeroPartieDeClasse), (Valeur, Boolean, AHorsEnseignement)) \
  M(void, ModifierGenerationAutomatique, (Valeur, Cardinal, ANumeroPartieDeClasse),                               \
    (Valeur, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique), (Valeur, Cardinal, AValeurGeneration)) \
  M(void, ModifierGenerationAutomatiqueMatiere, (Valeur, Cardinal, ANumeroPartieDeClasse),                        \
    (Valeur, Cardinal, ANumeroMatiere))                                                                           \
  M(void, ModifierDivisionGEP, (Valeur, Cardinal, ANumeroPartieDeClasse), (Valeur, Cardinal, ANumeroDivisionGEP)) \
  M(void, ModifierNomDivisionGEP, (Valeur, Cardinal, ANumeroPartieDeClasse), (Const, String, ANomDivisionGEP))    \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPartieDeClasse), (Valeur, Boolean, AGestionParEleve))             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauPartiesDeClasse),                      \
    (Valeur, Boolean, AGestionParEleve), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePartieDeClasse, "{D76966B2-6BD9-492E-AA88-237EAA35719E}")

// ANumeroCree names a part, but the class that TransformerEnClasse makes: the service declares
// that one on its proxy after these.
#define QV_CONVERSIONS_IServicePartieDeClasse(D)                     \
  D(Enregistrement, APartieDeClasse, TXiPartieDeClasse)              \
  D(Numero, ANumeroCree, TXiPartieDeClasse)                          \
  D(Numero, ANumeroPartie, TXiPartieDeClasse)                        \
  D(Numero, ANumeroPartieDeClasse, TXiPartieDeClasse)                \
  D(Numero, ATableauPartiesDeClasse.Elements, TXiPartieDeClasse)     \
  D(Numero, ANumeroClasse, TXiClasse)                                \
  D(Numero, ANumeroPartition, TXiPartition)                          \
  D(Numero, ANumeroMatiere, TXiMatiere)                              \
  D(Numero, ANumeroDivisionGEP, TXiDivisionGEP)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePartieDeClasse> GetServicePartieDeClasse(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
