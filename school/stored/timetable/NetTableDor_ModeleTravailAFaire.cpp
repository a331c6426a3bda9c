#include "school/stored/timetable/NetTableDor_ModeleTravailAFaire.h"

#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// This product's older models: the label, the kind, the teacher (0 allowed) and the origin of the
// label.
template <class TNet>
void LireModeleAncien(TNetXiDor& ATable, const TNet& ANet, TypeModeleTravailAFaire& AXi, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.GenreTAF = ANet.GenreTAF;  // not checked against its enumeration
  AXi.OrigineCreation = TXiModeleTravailAFaire::OrigineDeLibelle(AXi.Libelle);
}

}  // namespace

void TNetModeleTravailAFaireVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetModeleTravailAFaireVLTAvant11_0_0& ANet,
                                                             TypeModeleTravailAFaire& AXi, TRef<IErreur>& AErreur,
                                                             Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  LireModeleAncien(*this, ANet, AXi, AErreur);
}

void TNetModeleTravailAFaireVLTAvantDorvan::ConvertirNetEnXi(const TypeNetModeleTravailAFaireVLTAvantDorvan& ANet,
                                                             TypeModeleTravailAFaire& AXi, TRef<IErreur>& AErreur,
                                                             Integer AFlag) {
  if (AFlag == 2) return;
  LireModeleAncien(*this, ANet, AXi, AErreur);
}

// The five shared models (lesson of the day, revision, chapter to learn; exercises, essay to do):
// each the model of its origin, else the shared one of its label, else (not on a read-only base)
// one created through the conversion services with its kind. One found by its label or created
// takes the row's origin, never on a read-only base.
void TGestionnaireArticlesInitiauxModeleTravailAFaire::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiModeleTravailAFaire* Table = BaseXiDor().Table<TXiModeleTravailAFaire>();
  if (!Table) return;
  for (const auto Origine : {OCMTAF_Pre_LeconDuJour, OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre, OCMTAF_Pre_Exercices,
                             OCMTAF_Pre_Redaction}) {
    TypeModeleTravailAFaire Cle{};
    Cle.NumeroProfesseur = 0;
    Cle.Libelle = TXiModeleTravailAFaire::LibelleDeOrigine(Origine);
    TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDeOrigine(Origine); },
        [&] { return Table->NumeroDeCle(Table->FIndexProfesseurLibelle, Cle); },
        [&](IServicesConversionNet& S, TBaseXi* B) {
          return S.CreerModeleTravailAFaire(B, 0, Cle.Libelle, TXiModeleTravailAFaire::GenreDeOrigine(Origine));
        },
        true, ALectureSeule, u"TGestionnaireArticlesInitiauxModeleTravailAFaire");
  }
}

QV_INSTANCIATEUR_NET_DOR(MODELETRAVAILAFAIRE, &TInstanciateurModeleTravailAFaire::Instancier)

}  // namespace qv
