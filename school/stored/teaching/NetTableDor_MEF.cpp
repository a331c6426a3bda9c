#include "school/stored/teaching/NetTableDor_MEF.h"

#include <type_traits>

#include "core/objets/Version.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

namespace {

// This product's layouts below 12: the codes, the long label (the stored label below 11) and the
// national number; then the duplicate check: a curriculum of the same two codes read before
// (another ident) keeps its place, this one is dropped and its ident translated to the kept one.
template <class TNet>
void ConvertirMEFVlt(const TNetXiDor& ATable, const TNet& ANet, TypeMEF& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (std::is_same_v<TNet, TypeNetMEFVLTAvant11_0_0> && AFlag == 2) return;
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  if constexpr (!std::is_same_v<TNet, TypeNetMEFVLTAvant12_0_0>) ChampNetEnXi(ANet.Libelle, AXi.LibelleLong);
  const TXiMEF* Curricula = ATable.TableDeBase<TXiMEF>();
  const Cardinal Existant = Curricula ? Curricula->ChercherParCodes(AXi.Code, AXi.Code2) : 0;
  const Cardinal IdentGarde = Existant ? Curricula->Lire(Existant).Ident : ANet.Ident;
  if (TDictionnaireConvertisseurs* C = ATable.GetConvertisseurs())
    C->AjouterTranslation(cTranslateurMEFVltAvant12, ANet.Ident, IdentGarde);
  if (IdentGarde != ANet.Ident) AErreur = TRef<IErreur>(Creer<TErreurAbandonLectureArticle>().get());
  else AErreur = nullptr;
}

}  // namespace

QV_CONVERSIONS_MEF

void TNetMEFVLTAvant2000::ConvertirNetEnXi(const TypeNetMEFVLTAvant2000& ANet, TypeMEF& AXi, TRef<IErreur>& AErreur,
                                           Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.EffectifMEF = 0;
}

TNetXi* TInstanciateurMEF::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr;
  if (C && ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({12})) &&
      !C->Get(cTranslateurMEFVltAvant12))
    C->AjouterTranslateurCardinal(cTranslateurMEFVltAvant12);
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(MEF, &TInstanciateurMEF::Instancier)

}  // namespace qv
