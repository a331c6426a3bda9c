// The internships' teachers' remote service, IServiceRelationStageProfesseur: its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article. The
// service is declared in school/services/followup/ServiceRelationStageProfesseur.service, whose
// operations are these, in this order; a teacher's deletion (people) and an internship's reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationStageProfesseur(M)                                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroStage), (Valeur, Cardinal, ANumeroProfesseur),                      \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, ModifierOrdreHierarchique, (Valeur, Cardinal, ANumeroRelationStageProfesseur),                       \
    (Valeur, Integer, AOrdreHierarchique))                                                                     \
  M(void, ModifierAppreciation, (Valeur, Cardinal, ANumeroRelationStageProfesseur), (Const, String, AAppreciation)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationStageProfesseur))                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsStageProfesseur),           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationStageProfesseur, "{C3FD9D04-B9AF-43AF-BCC2-43587F1CCAEA}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceRelationStageProfesseur(D)                               \
  D(Numero, ANumeroCree, TXiRelationStageProfesseur)                                    \
  D(Numero, ANumeroRelationStageProfesseur, TXiRelationStageProfesseur)                 \
  D(Numero, ATableauRelationsStageProfesseur.Elements, TXiRelationStageProfesseur)      \
  D(Numero, ANumeroStage, TXiStage)                                                     \
  D(Numero, ANumeroProfesseur, TXiProfesseur)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationStageProfesseur> GetServiceRelationStageProfesseur(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
