// The progressions' remote service, IServiceProgression: its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article. The deletions of teachers,
// subjects and levels take their progressions through it and a subject service's creation makes
// its default one, so it is declared here, below the timetable's folder whose service
// (school/services/timetable/ServiceProgression.service) implements it in this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Progression.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceProgression(M)                                                                   \
  M(void, CreerSurModele, (Var, TypeProgression, AProgression), (Out, Cardinal, ANumeroCree))                \
  M(void, Creer, (Const, String, ATitre), (Valeur, Cardinal, ANumeroNiveau), (Valeur, Cardinal, ANumeroMatiere), \
    (Const, String, AReferenceBO), (Valeur, Boolean, AArborescenceParDefaut), (Out, Cardinal, ANumeroCree))  \
  M(void, CreerDeProfesseur, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ATitre),                 \
    (Valeur, Cardinal, ANumeroNiveau), (Valeur, Cardinal, ANumeroMatiere), (Const, String, AReferenceBO),    \
    (Valeur, Boolean, AArborescenceParDefaut), (Out, Cardinal, ANumeroCree))                                 \
  M(void, CreerParDefautDeService, (Valeur, Cardinal, ANumeroService), (Out, Cardinal, ANumeroCree))         \
  M(void, CreerParDefaut)                                                                                    \
  M(void, CopierProgressionSrceSurDest, (Valeur, Cardinal, ANumeroProgressionSrce),                          \
    (Valeur, Cardinal, ANumeroProgressionDest))                                                              \
  M(void, ModifierTitre, (Valeur, Cardinal, ANumeroProgression), (Const, String, ATitre))                    \
  M(void, ModifierReferenceBO, (Valeur, Cardinal, ANumeroProgression), (Const, String, AReferenceBO))        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroProgression), (Valeur, Boolean, ASuppressionFichierExterne))  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauProgressions),                     \
    (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceProgression, "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceProgression(D)              \
  D(Enregistrement, AProgression, TXiProgression)          \
  D(Numero, ANumeroCree, TXiProgression)                   \
  D(Numero, ANumeroNiveau, TXiNiveau)                      \
  D(Numero, ANumeroMatiere, TXiMatiere)                    \
  D(Numero, ANumeroProfesseur, TXiProfesseur)              \
  D(Numero, ANumeroService, TXiService)                    \
  D(Numero, ANumeroProgressionSrce, TXiProgression)        \
  D(Numero, ANumeroProgressionDest, TXiProgression)        \
  D(Numero, ANumeroProgression, TXiProgression)            \
  D(Numero, ATableauProgressions.Elements, TXiProgression)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceProgression> GetServiceProgression(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
