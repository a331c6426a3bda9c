// The client kinds that reach the school services, and what the service interfaces of staff
// reference lists declared with the stored tables need
// beside their operations: the records they carry, each from its table's record header.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_OrientationEleve.enregistrement.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/core/TableDor_ModaliteAffectation.enregistrement.h"
#include "school/tables/core/TableDor_PoleDisciplinaire.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The client kinds that reach the school base's services.
inline constexpr Integer CMasqueServicesBaseScolaire = 10;

class TListeProxiesServicesInvocables;

// The forms of operation the stand-ins share: an array deleted, an array given one number, one
// article deleted, a member of staff, the supervisors, a message's target, an individual given.
#define QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)                                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles), \
    (Valeur, TypeOptionOperationTableau, AOption))
#define QV_TABLEAU_A_ZERO_PROVISOIRE_(M, Nom)                                                              \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauArticles), (Valeur, Cardinal, ANumero),      \
    (Valeur, TypeOptionOperationTableau, AOption))
#define QV_SUPPRIMER_PROVISOIRE_(M) M(void, Supprimer, (Valeur, Cardinal, ANumeroArticle))
#define QV_MODIFIER_SURVEILLANTS_PROVISOIRE_(M)                                                          \
  M(TRef<IResultat>, ModifierSurveillantsTableau, (Const, TCardinalDynArray, ATableauArticles),          \
    (Valeur, Cardinal, ANumeroPersonnelSurveillant), (Valeur, Cardinal, ANumeroProfesseurSurveillant), \
    (Valeur, TypeOptionOperationTableau, AOption))
#define QV_SUPPRESSION_CIBLE_PROVISOIRE_(M)                                                         \
  M(void, GererSuppressionCibleOuDestinataire, (Valeur, TypeGenreIndividuMessage, AGenreCibleOuDestinataire), \
    (Valeur, Cardinal, ANumeroCibleOuDestinataire))
#define QV_MODIFIER_INDIVIDU_PROVISOIRE_(M, Nom)                                                    \
  M(void, Nom, (Valeur, Cardinal, ANumeroArticle), (Valeur, TypeGenreIndividu, AGenreIndividu), \
    (Valeur, Cardinal, ANumeroIndividu))

}  // namespace qv
