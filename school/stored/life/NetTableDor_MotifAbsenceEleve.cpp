#include "school/stored/life/NetTableDor_MotifAbsenceEleve.h"

#include <algorithm>
#include <iterator>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

namespace {

// The built-in reasons the student spends inside the school.
bool EstDansLEtablissement(TypeOrigineCreationMotifAbsenceEleve AOrigine) {
  constexpr TypeOrigineCreationMotifAbsenceEleve cDedans[] = {
      OCMAE_Expl_ReunionFSE,           OCMAE_Expl_ReunionDelegues,          OCMAE_Expl_Infirmerie,
      OCMAE_Expl_VisiteMedicale,       OCMAE_Expl_RDVAssistanteSociale, OCMAE_Expl_ConvocationAdministrative,
      OCMAE_Expl_RDVCOP};
  return std::find(std::begin(cDedans), std::end(cDedans), AOrigine) != std::end(cDedans);
}

}  // namespace

void TNetMotifAbsenceEleve::ConvertirNetEnXi(const TypeNetMotifAbsenceEleve& N, TypeMotifAbsenceEleve& X,
                                             TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireModelesLettreSMS(*this, N, X, AErreur);
}

void TNetMotifAbsenceEleve::ConvertirXiEnNet(const TypeMotifAbsenceEleve& X, TypeNetMotifAbsenceEleve& N,
                                             TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  EcrireModelesLettreSMS(*this, X, N, AErreur);
}

void TNetMotifAbsenceEleveVLTAvantDorvan::ConvertirNetEnXi(const TypeNetMotifAbsenceEleveVLTAvantDorvan& N,
                                                           TypeMotifAbsenceEleve& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireModelesLettreSMS(*this, N, X, AErreur);
  X.OrigineCreation = TXiMotifAbsenceEleve::OrigineDeLibelle(X.Libelle);
}

void TNetMotifAbsenceEleveVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetMotifAbsenceEleveVLTAvant11_0_0& N,
                                                           TypeMotifAbsenceEleve& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireModelesLettreSMS(*this, N, X, AErreur);
  X.OrigineCreation = TXiMotifAbsenceEleve::OrigineDeLibelle(X.Libelle);
}

void TGestionnaireArticlesInitiauxMotifAbsenceEleve::CompleterArticlesInitiaux(Integer ANombreAvant) {
  TXiMotifAbsenceEleve* Table = BaseXiDor().Table<TXiMotifAbsenceEleve>();
  if (!Table || ANombreAvant != 0) return;
  for (Integer O = OCMAE_Expl_Infirmerie; O <= OCMAE_Expl_StageEntreprise; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationMotifAbsenceEleve>(O);
    const String Libelle = TXiMotifAbsenceEleve::LibellePredefini(Origine);
    TrouverOuCreer(
        *Table, Origine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, Origine); }, [&] { return Table->NumeroDeLibelle(Libelle); },
        [&](IServicesConversionNet& S, TBaseXi* B) {
          TypeMotifAbsenceEleve M;
          Table->InitialiserContenu(M);
          M.OrigineCreation = Origine;
          M.Libelle = Libelle;
          M.Code = TXiMotifAbsenceEleve::CodePredefini(Origine);
          M.Couleur = CouleurDuCycle(O - 1);
          M.Sante = O - 1 < 5;
          M.Recevable = Origine != OCMAE_Expl_SansExcuses;
          M.HorsEtablissement = !EstDansLEtablissement(Origine);
          return S.CreerMotifAbsenceEleve(B, M);
        },
        true, false, u"TGestionnaireArticlesInitiauxMotifAbsenceEleve");
  }
}

QV_INSTANCIATEUR_NET_DOR(MOTIFABSENCEELEVE, &TInstanciateurMotifAbsenceEleve::Instancier)

}  // namespace qv
