// Stand-ins, under the GUIDs of the assessment's services they stand for, of what the students',
// classes' and levels' services call besides the deletions' lists (I_ServicesEvaluationProvisoires.h),
// holding only the operations called (their positions are not the full interfaces', so they are
// registered for the server's own code only):
//
//   IServiceInfosBrevetEleve.Creer, Supprimer and ModifierEvaluationA2LangueRegionale   record
//       the call, then create, delete or change the record through the table's checked
//       operations
//   IServiceRelationPeriodeNotationClasse (the class service's)   record the call, then create,
//       delete or change the link through the table's checked operations
//   IServiceCoefficientGeneral   records the call, then creates, changes or deletes the
//       coefficient through the table's checked operations
//   the levels' IServiceEvaluationHistorique (I_ServicesNiveauxProvisoires.h)   records its calls
//       only
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/assessment/I_ServiceAppreciationAnnuelle.h"
#include "school/services/core/I_ServicesNiveauxProvisoires.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/ParametresDor_Brevet.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceInfosBrevetEleve(M)                                                    \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroPalier),              \
    (Valeur, Cardinal, ANumeroRelationElevePilier), (Out, Cardinal, ANumeroCree))                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInfosBrevet))                                       \
  M(void, ModifierEvaluationA2LangueRegionale, (Valeur, Cardinal, ANumeroInfosBrevetEleve),        \
    (Valeur, Cardinal, AEvaluationA2LangueRegionale))
QV_INTERFACE_SERVICE(IServiceInfosBrevetEleve, "{17FD1167-B235-43BB-AADC-773FE2F8111E}")

// The classes' links to the grading periods: one link of a period (0: the whole year) and a
// class, on the table's default report card; one link deleted; a link's report card and rounding.
#define QV_METHODES_IServiceRelationPeriodeNotationClasse(M)                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, Cardinal, ANumeroClasse),        \
    (Out, Cardinal, ANumeroCree))                                                                      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse))                        \
  M(void, ModifierBulletin, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse), (Valeur, Cardinal, ANumeroBulletin)) \
  M(void, ModifierArrondi, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse), (Valeur, TypeArrondi, AArrondi))
QV_INTERFACE_SERVICE(IServiceRelationPeriodeNotationClasse, "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}")

// The general coefficients the teaching services set.
#define QV_METHODES_IServiceCoefficientGeneral(M)                                                             \
  M(void, Creer, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroSimulation),                   \
    (Valeur, Cardinal, ANumeroJeuCoefficient), (Valeur, Cardinal, ANumeroClasse), (Valeur, Word, ACoefficient), \
    (Valeur, Cardinal, ANumeroPeriodeNotation), (Out, Cardinal, ANumeroCree))                                 \
  M(void, ModifierValeurCoefficient, (Valeur, Cardinal, ANumeroCoefficientGeneral), (Valeur, Word, ACoefficient)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCoefficientGeneral))
QV_INTERFACE_SERVICE(IServiceCoefficientGeneral, "{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}")

// The recording stand-ins of this list, each interface given to S.
#define QV_SERVICES_NOTATION_PROVISOIRES_(S) S(IServiceEvaluationHistorique)

}  // namespace qv
