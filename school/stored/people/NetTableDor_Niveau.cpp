/*
 * Converts school levels between their stored record and the in-memory one, for bases of 21 on.
 * Plain fields go through one list shared by both directions; the origin and the two option sets
 * are handled apart, because a stored byte may hold a value outside their types.
 */
#include "school/stored/people/NetTableDor_Niveau.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/TableDor_Niveau.h"

namespace qv {

namespace {

// ASens carries the direction, so each pair is written once for loading and saving.
template <class S>
void Transferer(S ASens, TypeNetNiveau& N, TypeNiveau& X) {
  ASens.Champ(N.Ident, X.Ident);
  ASens.Champ(N.Libelle, X.Libelle);
  ASens.Champ(N.TexteInformatif, X.TexteInformatif);
  ASens.Champ(N.PublierTexteInformatif, X.PublierTexteInformatif);
  ASens.Champ(N.NombreMaxDemandeFamille, X.NombreMaxDemandeFamille);
}

}  // namespace

void TNetNiveau::ConvertirNetEnXi(const TypeNetNiveau& ANet, TypeNiveau& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  Transferer(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetNiveau&>(ANet), AXi);
  // Errors are added to AErreur without leaving the function, so the remaining fields are still
  // read.
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationNiveau>(ANet.OrigineCreation, AErreur);
  AXi.OptionsDemandeFamille = EnsembleStocke<TypeOptionDemandeFamille>(ANet.OptionsDemandeFamille, AErreur);
  AXi.OptionsDecisionOrientation = EnsembleStocke<TypeOptionDecisionOrientation>(ANet.OptionsDecisionOrientation, AErreur);
}

void TNetNiveau::ConvertirXiEnNet(const TypeNiveau& AXi, TypeNetNiveau& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) {
  Transferer(TSensConversionNet{false, this, &AErreur}, ANet, const_cast<TypeNiveau&>(AXi));
  ANet.OrigineCreation = AXi.OrigineCreation;
  // Each option takes the bit of its ordinal: a set holding values 0 and 2 is stored as 1 + 4 = 5.
  ANet.OptionsDemandeFamille = OctetEnsemble(AXi.OptionsDemandeFamille);
  ANet.OptionsDecisionOrientation = OctetEnsemble(AXi.OptionsDecisionOrientation);
}

TNetXi* TInstanciateurNiveau::Instancier(TNetBaseDor* ANetBase) {
  // Version 21 itself is not below the limit and takes the declared layout.
  if (VersionInferieure(ANetBase->GetVersion(), CreerVersion({21}))) return ANetBase->InstancierTableGeneree(u"NIVEAU");
  return Declarer(ANetBase);
}

QV_INSTANCIATEUR_NET_DOR(NIVEAU, &TInstanciateurNiveau::Instancier)

}  // namespace qv
