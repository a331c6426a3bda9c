/*
 * Reads the older internship kinds and completes the table with the built-in ones. Both older
 * layouts go through one template, which works out the origin they lack. The manager then walks
 * the built-in origins, getting a number for each from the shared find-or-create helper.
 */
#include "school/stored/life/NetTableDor_TypeDeStage.h"

#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

namespace {

// An older kind: its origin from its label.
template <class TNet>
void ConvertirTypeAncien(TNetXiDor& T, const TNet& N, TypeTypeDeStage& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) {
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(T, N, X, E);
  // Must follow the copy, which fills the label read here.
  X.OrigineCreation = TXiTypeDeStage::OrigineDeLibelle(X.Libelle);
}

}  // namespace

void TNetTypeDeStageVLTAvantDorvan::ConvertirNetEnXi(const TypeNetTypeDeStageVLTAvantDorvan& N, TypeTypeDeStage& X,
                                                     TRef<IErreur>& E, Integer AFlag) {
  ConvertirTypeAncien(*this, N, X, E, AFlag);
}

void TNetTypeDeStageVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetTypeDeStageVLTAvant11_0_0& N, TypeTypeDeStage& X,
                                                     TRef<IErreur>& E, Integer AFlag) {
  ConvertirTypeAncien(*this, N, X, E, AFlag);
}

void TGestionnaireArticlesInitiauxTypeDeStage::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiTypeDeStage* Table = BaseXiDor().Table<TXiTypeDeStage>();
  if (!Table) return;
  // Relies on the built-in origins being consecutive in the enumeration; one added outside these
  // bounds would be skipped.
  for (Integer O = OCTDS_Pre_DomaineProfessionnel; O <= OCTDS_Pre_EnEntreprise; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationTypeDeStage>(O);
    const String Libelle = TXiTypeDeStage::LibelleDOrigine(Origine);
    // The search by origin answers 0 on purpose, so the label alone identifies an existing kind
    // before creation is tried.
    const Cardinal Numero = TrouverOuCreer(
        *Table, Origine, [] { return Cardinal(0); }, [&] { return Table->GetNumeroParLibelle(Libelle, false); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerTypeDeStage(B, Libelle); }, true, ALectureSeule,
        u"TGestionnaireArticlesInitiauxTypeDeStage");
    // The number is 0 when a kind is neither found nor created, as when it is absent from a
    // read-only base; there is then nothing to protect.
    if (Numero != 0) Table->AjouterArticleProtege(Numero);
    if (Origine == OCTDS_Pre_EnEntreprise) Table->SetNumeroTypeParDefaut(Numero);
  }
}

QV_INSTANCIATEUR_NET_DOR(TYPEDESTAGE, &TInstanciateurTypeDeStage::Instancier)

}  // namespace qv
