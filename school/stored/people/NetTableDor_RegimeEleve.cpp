/*
 * Converts the pupils' regimes of older timetabling bases and gives a base without regimes its
 * three built-in ones. The conversion copies the stored fields first, then derives meals and
 * boarding from the copied long label. The manager works from the count of regimes held before,
 * and creates what is missing through the conversion services.
 */
#include "school/stored/people/NetTableDor_RegimeEleve.h"

#include "core/base/Collation.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_RegimeEleve.h"

namespace qv {

QV_RESOURCESTRING(SRegimeDemiPensionnaire, u"DEMI-PENSIONNAIRE")
QV_RESOURCESTRING(SRegimeExterne, u"EXTERNE")
QV_RESOURCESTRING(SRegimeInterne, u"INTERNE")

void TNetRegimeKRTAvant1600::ConvertirNetEnXi(const TypeNetRegimeKRTAvant1600& ANet, TypeRegimeEleve& AXi,
                                              TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.CodeSconet = TexteCourtBorne(ANet.CodeGEP);
  // The older labels are recognised against the French texts whatever the interface's language.
  if (TextesEgaux(AXi.LibelleLong, SRegimeInterne.FTexte, STX_SansCasse)) {
    AXi.GenreRegime = {RepasMidi, RepasSoir};
    AXi.Internat = true;
  } else if (TextesEgaux(AXi.LibelleLong, SRegimeDemiPensionnaire.FTexte, STX_SansCasse)) {
    AXi.GenreRegime = {RepasMidi};
  }
}

void TGestionnaireArticlesInitiauxRegimeEleve::CompleterArticlesInitiaux(Integer ANombreAvant) {
  TXiRegimeEleve* Table = BaseXiDor().Table<TXiRegimeEleve>();
  // With one regime or more beforehand nothing is added, so a built-in regime once deleted stays
  // deleted while another remains.
  if (!Table || ANombreAvant != 0) return;
  struct TRegime {
    const TResourceString& Libelle;
    TypeRepasEleve Repas;
    bool Internat;
  };
  // These meals and boarding match what ConvertirNetEnXi derives from the same labels, so both
  // change together.
  const TRegime Regimes[] = {{SRegimeDemiPensionnaire, {RepasMidi}, false},
                             {SRegimeExterne, {}, false},
                             {SRegimeInterne, {RepasMidi, RepasSoir}, true}};
  for (const TRegime& R : Regimes) {
    const String Libelle = Texte(R.Libelle);
    if (Table->ChercherParLibelleLong(Libelle) != 0) continue;
    CreerParServices(u"TGestionnaireArticlesInitiauxRegimeEleve",
                     [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerRegimeEleve(B, Libelle, R.Repas, R.Internat); });
  }
}

QV_INSTANCIATEUR_NET_DOR(REGIMEELEVE, &TInstanciateurRegimeEleve::Instancier)

}  // namespace qv
