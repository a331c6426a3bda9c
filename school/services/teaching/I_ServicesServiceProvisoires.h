// Stand-ins, under the GUIDs of the services they stand for, of the services of tests, test
// links and grading-period links that the teaching services call, holding only the operations
// called (their positions are not the full interfaces', so they are registered for the server's
// own code only). Their tables are real: each acts on its table through the checked operations
// and records its calls.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/ParametresDor_Brevet.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// ModifierService: the test's service; SupprimerTableau: each test with its marks;
// ModifierModificationClient: the test's flag of a change made by the teacher in a
// teacher-edition base.
#define QV_METHODES_IServiceDevoir(M)                                                             \
  M(void, ModifierService, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Cardinal, ANumeroService)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDevoirs),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                \
  M(void, ModifierModificationClient, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Boolean, AModificationClient))
QV_INTERFACE_SERVICE(IServiceDevoir, "{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}")

#define QV_METHODES_IServiceRelationDevoirService(M)                                                         \
  M(void, AffecterDevoirAuService, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Cardinal, ANumeroService),    \
    (Valeur, Cardinal, ANumeroPeriodeNotationPrincipale), (Valeur, Cardinal, ANumeroPeriodeNotationSecondaire), \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, ModifierService, (Valeur, Cardinal, ANumeroRelation), (Valeur, Cardinal, ANumeroService))         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelation))                                                    \
  M(void, ModifierPeriodePrincipale, (Valeur, Cardinal, ANumeroRelation), (Valeur, Cardinal, ANumeroPeriodeNotation)) \
  M(void, ModifierPeriodeSecondaire, (Valeur, Cardinal, ANumeroRelation), (Valeur, Cardinal, ANumeroPeriodeNotation))
QV_INTERFACE_SERVICE(IServiceRelationDevoirService, "{2940CD4B-9DC1-45DF-B37B-25447570EB90}")

#define QV_METHODES_IServiceRelationPeriodeNotationService(M)                                                  \
  M(void, Creer, (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, Cardinal, ANumeroService),              \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, ModifierMoyenneParSousMatiere, (Valeur, Cardinal, ANumeroRelation), (Valeur, Boolean, AMoyenneParSousMatiere)) \
  M(void, ModifierCoefficientService, (Valeur, Cardinal, ANumeroRelation), (Valeur, Word, ACoefficient))      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelation))                                                    \
  M(void, ModifierArrondi, (Valeur, Cardinal, ANumeroRelation), (Valeur, TypeArrondi, AArrondi))
QV_INTERFACE_SERVICE(IServiceRelationPeriodeNotationService, "{D730A6B9-2D9C-4518-9E06-EC304C4EE019}")

}  // namespace qv
