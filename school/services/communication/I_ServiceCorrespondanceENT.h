// The digital workspace's correspondences' remote service, IServiceCorrespondanceENT: the people
// of this base and their identifiers in the workspace. Its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_CorrespondanceENT.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceCorrespondanceENT(M)                                                             \
  M(void, CreerSurModele, (Const, TypeCorrespondanceENT, ACorrespondanceENT), (Out, Cardinal, ANumeroCree))   \
  M(void, Creer, (Valeur, TypeGenreRessourceCorrespondanceENT, AGenreRessource), (Const, String, AIdentVELTRAC), \
    (Const, String, AIdentENT), (Out, Cardinal, ANumeroCree))                                                \
  M(void, ModifierIdentENT, (Valeur, Cardinal, ANumeroCorrespondanceENT), (Const, String, AIdentENT))         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCorrespondanceENT))                                           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCorrespondancesENT),               \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCorrespondanceENT, "{852A15B1-8742-4DA7-845E-120A9300A44D}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceCorrespondanceENT(D)                   \
  D(Numero, ANumeroCorrespondanceENT, TXiCorrespondanceENT)           \
  D(Numero, ATableauCorrespondancesENT.Elements, TXiCorrespondanceENT) \
  D(Numero, ANumeroCree, TXiCorrespondanceENT)                        \
  D(Enregistrement, ACorrespondanceENT, TXiCorrespondanceENT)

}  // namespace qv
