// The former students' remote service, IServiceEleveHistorique: its operations in wire order and
// the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceEleveHistorique(M) \
  M(void, Creer, (Const, String, ANom), (Const, String, APrenom), (Valeur, TDateTime, ADateDeNaissance), \
    (Const, String, ANumeroNational), (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEleveHistorique)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauElevesHistoriques), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceEleveHistorique, "{10C48E18-49B5-4168-96FC-20F16EC0123C}")

#define QV_CONVERSIONS_IServiceEleveHistorique(D)        \
  D(Numero, ANumeroCree, TXiEleveHistorique)             \
  D(Numero, ANumeroEleveHistorique, TXiEleveHistorique)  \
  D(Numero, ATableauElevesHistoriques.Elements, TXiEleveHistorique)

TRef<IServiceEleveHistorique> GetServiceEleveHistorique(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
