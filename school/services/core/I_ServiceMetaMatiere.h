// The remote service of the meta-subjects (subject families), declared with the teaching services'
// (school/services/teaching/I_ServicesFamillesMatieres.h, with its getter) but reached from below
// them: a competence pillar's deletion clears the meta-subjects' pillar through it. Its operations
// in wire order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_MetaMatiere.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceMetaMatiere(M)                                                                   \
  M(void, CreerSurModele, (Const, TypeMetaMatiere, AMetaMatiere), (Out, Cardinal, ANumeroCree))              \
  M(void, Creer, (Const, String, ALibelle), (Const, String, ALibelleLong),                                   \
    (Valeur, Cardinal, ANumeroPilierDeCompetence), (Out, Cardinal, ANumeroCree))                             \
  M(void, Modifier, (Valeur, Cardinal, ANumeroMetaMatiere), (Const, TypeMetaMatiere, AMetaMatiere),          \
    (Valeur, Boolean, AForcerModification))                                                                  \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroMetaMatiere), (Const, String, ALibelle))                \
  M(void, ModifierCouleur, (Valeur, Cardinal, ANumeroMetaMatiere), (Valeur, Integer, ACouleur))              \
  M(TRef<IResultat>, ModifierCouleurTableau, (Const, TCardinalDynArray, ATableauMetaMatieres),               \
    (Valeur, Integer, ACouleur), (Valeur, TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierPilierDeCompetence, (Valeur, Cardinal, ANumeroMetaMatiere),                                \
    (Valeur, Cardinal, ANumeroPilierDeCompetence))                                                           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMetaMatiere))                                                 \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauMetaMatieres),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                           \
  M(TRef<IResultat>, SupprimerInutilisees, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceMetaMatiere, "{690CA196-816F-42EB-B26A-23D8C6E0844B}")

#define QV_CONVERSIONS_IServiceMetaMatiere(D)                   \
  D(Enregistrement, AMetaMatiere, TXiMetaMatiere)               \
  D(Numero, ANumeroCree, TXiMetaMatiere)                        \
  D(Numero, ANumeroMetaMatiere, TXiMetaMatiere)                 \
  D(Numero, ATableauMetaMatieres.Elements, TXiMetaMatiere)      \
  D(Numero, ANumeroPilierDeCompetence, TXiPilierDeCompetence)

}  // namespace qv
