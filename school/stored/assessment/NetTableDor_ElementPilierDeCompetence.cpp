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
  X.NumeroPalier = 0;
  X.DepuisXML = true;
}

// The largest order not above the stored one that no element of the same pillar and stage holds.
void TNetElementPilierDeCompetenceVLTAvant12_0_0::ConvertirNetEnXi(
    const TypeNetElementPilierDeCompetenceVLTAvant12_0_0& N, TypeElementPilierDeCompetence& X, TRef<IErreur>& AErreur,
    Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  TraduireAncienPilier(*this, N.IdentPilierDeCompetence, X.NumeroPilierDeCompetence, X.NumeroPalier, AErreur);
  X.CodeReference = TexteCourtControle(N.CodeReference, AErreur);
  X.Libelle = LireChaineTexteVltAvant1200(*this, N.IdentLibelle);
  X.DepuisXML = true;
  X.Ordre = N.Ordre;
  if (const auto* Elements = TableDeBase<TXiElementPilierDeCompetence>())
    while (Elements->GetNumeroElement(X.NumeroPilierDeCompetence, X.NumeroPalier, X.Ordre) != 0 &&
           X.Ordre > std::numeric_limits<Integer>::min())
      --X.Ordre;
}

void TNetElementPilierDeCompetenceVLTAvant11_0_0::ConvertirNetEnXi(
    const TypeNetElementPilierDeCompetenceVLTAvant11_0_0& N, TypeElementPilierDeCompetence& X, TRef<IErreur>& AErreur,
    Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  TraduireAncienPilier(*this, N.IdentPilierDeCompetence, X.NumeroPilierDeCompetence, X.NumeroPalier, AErreur);
  X.CodeReference = TexteCourtControle(N.CodeReference, AErreur);
  X.Libelle = LireChaineTexteVltAvant1200(*this, N.IdentLibelle);
  X.DepuisXML = true;
}

QV_INSTANCIATEUR_NET_DOR(ELEMENTPILIERDECOMPETENCE, &TInstanciateurElementPilierDeCompetence::Instancier)

}  // namespace qv
