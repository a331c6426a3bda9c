// The medical files' information links' remote service, IServiceRelationDossierInfoMedical: its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_RelationDossierInfoMedical.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationDossierInfoMedical(M)                                                        \
  M(void, CreerSurModele, (Const, TypeRelationDossierInfoMedical, ARelationDossierInfoMedical),                   \
    (Out, Cardinal, ANumeroCree))                                                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroDossierMedical), (Valeur, Cardinal, ANumeroInfoMedicale),              \
    (Out, Cardinal, ANumeroCree))                                                                                 \
  M(void, ModifierDateRappel, (Valeur, Cardinal, ANumeroRelationDossierInfoMedical), (Valeur, TDateTime, ADateRappel)) \
  M(TRef<IResultat>, CreerTableau, (Valeur, Cardinal, ANumeroDossierMedical),                                     \
    (Const, TCardinalDynArray, ATableauInfoMedicale), (Valeur, TypeOptionOperationTableau, AOption))              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationDossierInfoMedical))                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsDossierInfoMedical),           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationDossierInfoMedical, "{48445FE7-BADB-4C05-805C-4C2A5D76C3C9}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceRelationDossierInfoMedical(D)                              \
  D(Enregistrement, ARelationDossierInfoMedical, TXiRelationDossierInfoMedical)           \
  D(Numero, ANumeroCree, TXiRelationDossierInfoMedical)                                   \
  D(Numero, ANumeroRelationDossierInfoMedical, TXiRelationDossierInfoMedical)             \
  D(Numero, ATableauRelationsDossierInfoMedical.Elements, TXiRelationDossierInfoMedical)  \
  D(Numero, ANumeroDossierMedical, TXiDossierMedical)                                     \
  D(Numero, ANumeroInfoMedicale, TXiInfoMedicale)                                         \
  D(Numero, ATableauInfoMedicale.Elements, TXiInfoMedicale)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceRelationDossierInfoMedical> GetServiceRelationDossierInfoMedical(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
