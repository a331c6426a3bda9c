// The remote service of the students' appraisals per period (assessment services):
// IServiceAppreciation, its operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_Appreciation.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceAppreciation(M)                                                                \
  M(void, CreerSurModele, (Const, TypeAppreciation, AAppreciation), (Out, Cardinal, ANumeroCree))          \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroClasse),                      \
    (Valeur, Cardinal, ANumeroService), (Valeur, Cardinal, ARangAppreciation),                             \
    (Valeur, Cardinal, ANumeroPeriodeNotation), (Const, String, AIntitule), (Out, Cardinal, ANumeroCree))   \
  M(void, Modifier, (Valeur, Cardinal, ANumeroAppreciation), (Const, TypeAppreciation, AAppreciation))     \
  M(void, ModifierIntitule, (Valeur, Cardinal, ANumeroAppreciation), (Const, String, AIntitule))           \
  M(void, ModifierEvolution, (Valeur, Cardinal, ANumeroAppreciation), (Valeur, TypeEvolution, AEvolution)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAppreciation))                                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAppreciations),                  \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAppreciation, "{573B8596-E97E-421C-B832-377AF69FEBBD}")

#define QV_CONVERSIONS_IServiceAppreciation(D)                   \
  D(Enregistrement, AAppreciation, TXiAppreciation)              \
  D(Numero, ANumeroCree, TXiAppreciation)                        \
  D(Numero, ANumeroAppreciation, TXiAppreciation)                \
  D(Numero, ATableauAppreciations.Elements, TXiAppreciation)     \
  D(Numero, ANumeroEleve, TXiEleve)                              \
  D(Numero, ANumeroClasse, TXiClasse)                            \
  D(Numero, ANumeroService, TXiService)                          \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)

// The rights the service checks before each change, by the appraisal's kind (its service's
// named rights, services/ControleDroitsAppels.h): a general appraisal (no teaching service: the
// main teacher's or the council's), a teacher's appraisal of a teaching service.
inline constexpr const char* CDroitAppreciationGenerale = "#AppreciationGenerale";
inline constexpr const char* CDroitAppreciationProfesseur = "#AppreciationProfesseur";

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAppreciation> GetServiceAppreciation(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
