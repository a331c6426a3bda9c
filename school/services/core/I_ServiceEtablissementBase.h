// The remote service of the establishments the base holds, IServiceEtablissementBase (people
// services): its operations in wire order. Declared here, below the communication's folder whose
// headers' deletion moves the establishments to the default header through it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_EtablissementBase.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceEtablissementBase(M)                                                                 \
  M(void, Creer, (Valeur, TypeRangEtablissement, ARang), (Const, String, ANom), (Const, String, ANumeroRNE),      \
    (Out, Cardinal, ANumeroCree))                                                                                 \
  M(void, ModifierRang, (Valeur, Cardinal, ANumeroEtablissementBase), (Valeur, TypeRangEtablissement, ARang))      \
  M(void, ModifierSensible, (Valeur, Cardinal, ANumeroEtablissementBase), (Valeur, Boolean, ASensible))            \
  M(void, ModifierNumeroRNESconet, (Valeur, Cardinal, ANumeroEtablissementBase), (Const, String, ANumeroRNESconet)) \
  M(void, ModifierDateFichiersSconet, (Valeur, Cardinal, ANumeroEtablissementBase),                                \
    (Valeur, TDateTime, ADateFichiersSconet))                                                                      \
  M(void, ModifierAnneeScolaireSconet, (Valeur, Cardinal, ANumeroEtablissementBase),                               \
    (Valeur, Integer, AAnneeScolaireSconet))                                                                       \
  M(void, ModifierOrigineConstruction, (Valeur, Cardinal, ANumeroEtablissementBase),                               \
    (Valeur, TypeOrigineConstruction, AOrigineConstruction))                                                       \
  M(TRef<IResultat>, ModifierOrigineConstructionTableau, (Const, TCardinalDynArray, ATableauEtablissements),       \
    (Valeur, TypeOrigineConstruction, AOrigineConstruction), (Valeur, TypeOptionOperationTableau, AOption))        \
  M(void, ModifierCheminExportVelTrac, (Valeur, Cardinal, ANumeroEtablissementBase),                               \
    (Const, String, ACheminExportVelTrac))                                                                         \
  M(void, ModifierNumeroHebergement, (Valeur, Cardinal, ANumeroEtablissementBase), (Const, String, ANumeroHebergement)) \
  M(void, ModifierCheminExportSocleEnt, (Valeur, Cardinal, ANumeroEtablissementBase),                              \
    (Const, String, ACheminExportSocleEnt))                                                                        \
  M(void, ModifierEtablissement, (Valeur, Cardinal, ANumeroEtablissementBase), (Valeur, Cardinal, ANumeroEtablissement)) \
  M(void, ModifierEnteteParDefaut, (Valeur, Cardinal, ANumeroEtablissementBase), (Valeur, Cardinal, ANumeroEntete)) \
  M(TRef<IResultat>, ModifierEnteteParDefautTableau, (Const, TCardinalDynArray, ATableauEtablissementsBase),       \
    (Valeur, Cardinal, ANumeroEntete), (Valeur, TypeOptionOperationTableau, AOption))                              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEtablissementBase))
QV_INTERFACE_SERVICE(IServiceEtablissementBase, "{DCA30121-CDF0-490C-B863-C402429402F1}")

}  // namespace qv
