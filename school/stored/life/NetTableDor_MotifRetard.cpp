#include "school/stored/life/NetTableDor_MotifRetard.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

namespace {

// An older motif, in every mode but a deletion: its plain fields and templates copied, its short
// texts checked (a length past the room an error of the record, the text cut), its origin from
// its label; no exemption flag (a creation keeps false).
template <class TNet>
void LireAncien(const TNetXiDor& ATable, const TNet& N, TypeMotifRetard& X, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == cGenreSuppression) return;
  CopierChampsNetEnXi(ATable, N, X, AErreur);
  X.Code = TexteCourtControle(N.Code, AErreur);
  X.Libelle = TexteCourtControle(N.Libelle, AErreur);
  X.OrigineCreation = TXiMotifRetard::OrigineDeLibelle(X.Libelle);
}

}  // namespace

void TNetMotifRetard::ConvertirNetEnXi(const TypeNetMotifRetard& N, TypeMotifRetard& X, TRef<IErreur>& AErreur,
                                       Integer AFlag) {
  if (AFlag != cGenreSuppression) CopierChampsNetEnXi(*this, N, X, AErreur);
}

void TNetMotifRetard::ConvertirXiEnNet(const TypeMotifRetard& X, TypeNetMotifRetard& N, TRef<IErreur>& AErreur,
                                       Cardinal, Integer AFlag) {
  if (AFlag != cGenreSuppression) CopierChampsXiEnNet(*this, X, N, AErreur);
}

void TNetMotifRetardVLTAvantDorvan::ConvertirNetEnXi(const TypeNetMotifRetardVLTAvantDorvan& N, TypeMotifRetard& X,
                                                     TRef<IErreur>& AErreur, Integer AFlag) {
  LireAncien(*this, N, X, AErreur, AFlag);
}

void TNetMotifRetardVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetMotifRetardVLTAvant12_0_0& N, TypeMotifRetard& X,
                                                     TRef<IErreur>& AErreur, Integer AFlag) {
  LireAncien(*this, N, X, AErreur, AFlag);
}

void TNetMotifRetardVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetMotifRetardVLTAvant11_0_0& N, TypeMotifRetard& X,
                                                     TRef<IErreur>& AErreur, Integer AFlag) {
  LireAncien(*this, N, X, AErreur, AFlag);
}

void TGestionnaireArticlesInitiauxMotifRetard::CompleterArticlesInitiaux(Integer ANombreAvant) {
  TXiMotifRetard* Table = BaseXiDor().Table<TXiMotifRetard>();
  if (!Table || ANombreAvant != 0) return;
  for (Integer O = OCMR_Expl_ConvocationAdministrative; O <= OCMR_Expl_SansExcuses; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationMotifRetard>(O);
    const String Libelle = TXiMotifRetard::LibellePredefini(Origine);
    TrouverOuCreer(
        *Table, Origine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, Origine); },
        [&] { return Table->NumeroDeLibelle(Libelle); },
        [&](IServicesConversionNet& S, TBaseXi* B) {
          TypeMotifRetard M;
          Table->InitialiserContenu(M);
          M.OrigineCreation = Origine;
          M.Libelle = Libelle;
          M.Code = TXiMotifRetard::CodePredefini(Origine);
          M.Couleur = CouleurDuCycle(O - 1);
          return S.CreerMotifRetard(B, M);
        },
        true, false, u"TGestionnaireArticlesInitiauxMotifRetard");
  }
}

QV_INSTANCIATEUR_NET_DOR(MOTIFRETARD, &TInstanciateurMotifRetard::Instancier)

}  // namespace qv
