/*
 * Reads pillar elements from the older stored layouts and registers their table. The two layouts
 * below 12 share one template, run after the common copy, which replaces the old pillar by a
 * pillar and a stage; only the later of the two also looks for a free order.
 */
#include "school/stored/assessment/NetTableDor_ElementPilierDeCompetence.h"

#include <limits>

#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"

namespace qv {

void TNetElementPilierDeCompetenceKRTAvant20_0_0::ConvertirNetEnXi(
    const TypeNetElementPilierDeCompetenceKRTAvant20_0_0& N, TypeElementPilierDeCompetence& X, TRef<IErreur>& AErreur,
    Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // Stage 0 stands for none, as this layout has no stage to translate.
  X.NumeroPalier = 0;
  X.DepuisXML = true;
}

namespace {

// Below 12: the old pillar's new pillar and stage, the label in the older texts; from 11 the order
// goes down to the largest one no element of the same pillar and stage holds.
template <class TNet>
void ConvertirElementAvant12(TNetXiDor& T, const TNet& N, TypeElementPilierDeCompetence& X, TRef<IErreur>& AErreur,
                             bool AOrdreLibre) {
  // Must come before the order search below, which looks up elements by this pillar and stage.
  TraduireAncienPilier(T, N.IdentPilierDeCompetence, X.NumeroPilierDeCompetence, X.NumeroPalier, AErreur);
  X.CodeReference = TexteCourtControle(N.CodeReference, AErreur);
  X.Libelle = LireChaineTexteVltAvant1200(T, N.IdentLibelle);
  X.DepuisXML = true;
  X.Ordre = N.Ordre;
  const auto* Elements = T.TableDeBase<TXiElementPilierDeCompetence>();
  // GetNumeroElement returning 0 means the order is free. If orders 5 and 4 are taken, an element
  // read with 5 gets 3. The search may pass below zero, and the limit test stops it before the
  // decrement would overflow. Without the table, the order stays as read.
  while (AOrdreLibre && Elements && X.Ordre > std::numeric_limits<Integer>::min() &&
         Elements->GetNumeroElement(X.NumeroPilierDeCompetence, X.NumeroPalier, X.Ordre) != 0)
    --X.Ordre;
}

}  // namespace

void TNetElementPilierDeCompetenceVLTAvant12_0_0::ConvertirNetEnXi(
    const TypeNetElementPilierDeCompetenceVLTAvant12_0_0& N, TypeElementPilierDeCompetence& X, TRef<IErreur>& AErreur,
    Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  ConvertirElementAvant12(*this, N, X, AErreur, true);
}

void TNetElementPilierDeCompetenceVLTAvant11_0_0::ConvertirNetEnXi(
    const TypeNetElementPilierDeCompetenceVLTAvant11_0_0& N, TypeElementPilierDeCompetence& X, TRef<IErreur>& AErreur,
    Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  ConvertirElementAvant12(*this, N, X, AErreur, false);
}

QV_INSTANCIATEUR_NET_DOR(ELEMENTPILIERDECOMPETENCE, &TInstanciateurElementPilierDeCompetence::Instancier)

}  // namespace qv
