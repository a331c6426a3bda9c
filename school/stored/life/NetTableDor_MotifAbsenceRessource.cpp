#include "school/stored/life/NetTableDor_MotifAbsenceRessource.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"

namespace qv {

namespace {

constexpr TypeGenreRessource cGenres[] = {Professeur, Groupe, Classe, PartieDivision, Salle};

// Every status checked against its enumeration.
void LireStatuts(const TypeTableauStatutsMotifs& ANet, TypeTableauStatutsMotifs& AXi, TRef<IErreur>& AErreur) {
  for (const TypeGenreRessource G : cGenres)
    AXi[G] = EnumerationStockee<TypeStatutMotif>(static_cast<Cardinal>(ANet[G]), AErreur);
}

// The older status of this product below 12.
TypeStatutMotif StatutAvant12(Byte AStatut) {
  switch (AStatut) {
    case 0: return Administratif;
    case 1: return Personnel;
    case 2: return Accompagnateur;
    default: return SMAucun;
  }
}

// This product's older motive: the teachers' status alone, the user's origin and no category,
// then the built-in origin and spelling of its label unless another motive read holds them.
void CompleterMotifAncien(const TNetXiDor& ATable, TypeStatutMotif AStatutProfesseur, TypeMotifAbsenceRessource& AXi) {
  AXi.StatutMotif = {};
  AXi.StatutMotif[Professeur] = AStatutProfesseur;
  AXi.OrigineCreation = OCMAR_Utilisateur;
  AXi.StatutDEP = depAucun;
  const TypeOrigineCreationMotifAbsenceRessource Origine = TXiMotifAbsenceRessource::OrigineDeLibelle(AXi.Libelle);
  if (Origine == OCMAR_Utilisateur) return;
  const TypeMotifAbsenceRessource Modele = TXiMotifAbsenceRessource::GetArticlePreExistant(Origine);
  if (const auto* T = dynamic_cast<const TXiMotifAbsenceRessource*>(ATable.GetTable())) {
    if (ArticleDOrigine(*T, T->FIndexOrigine, Origine) != 0) return;
    if (Modele.Libelle != AXi.Libelle && T->NumeroDeLibelle(Modele.Libelle) != 0) return;
  }
  AXi.OrigineCreation = Origine;
  AXi.Libelle = Modele.Libelle;
}

}  // namespace

void TNetMotifAbsenceRessource::ConvertirNetEnXi(const TypeNetMotifAbsenceRessource& N, TypeMotifAbsenceRessource& X,
                                                 TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireStatuts(N.StatutMotif, X.StatutMotif, AErreur);
}

void TNetMotifAbsenceRessource::ConvertirXiEnNet(const TypeMotifAbsenceRessource& X, TypeNetMotifAbsenceRessource& N,
                                                 TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  N.StatutMotif = X.StatutMotif;
}

void TNetMotifAbsenceRessourceKRTAvantDorvan::ConvertirNetEnXi(const TypeNetMotifAbsenceRessourceKRTAvantDorvan& N,
                                                               TypeMotifAbsenceRessource& X, TRef<IErreur>& AErreur,
                                                               Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireStatuts(N.StatutMotif, X.StatutMotif, AErreur);
}

void TNetMotifAbsenceRessourceVLTAvantDORVAN::ConvertirNetEnXi(const TypeNetMotifAbsenceRessourceVLTAvantDORVAN& N,
                                                               TypeMotifAbsenceRessource& X, TRef<IErreur>& AErreur,
                                                               Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, N, X, AErreur);
  CompleterMotifAncien(*this, EnumerationStockee<TypeStatutMotif>(N.StatutMotif, AErreur), X);
}

void TNetMotifAbsenceProfesseurVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetMotifAbsenceProfesseurVLTAvant12_0_0& N,
                                                                TypeMotifAbsenceRessource& X, TRef<IErreur>& AErreur,
                                                                Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, N, X, AErreur);
  CompleterMotifAncien(*this, StatutAvant12(N.StatutMotif), X);
}

void TNetMotifAbsenceProfesseurVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetMotifAbsenceProfesseurVLTAvant11_0_0& N,
                                                                TypeMotifAbsenceRessource& X, TRef<IErreur>& AErreur,
                                                                Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, N, X, AErreur);
  CompleterMotifAncien(*this, StatutAvant12(N.StatutMotif), X);
}

// At every load, for each built-in origin: the motive of that origin, else the one of its label
// (which keeps its own origin), else, unless read only, the model created through the
// conversion services (a failure journalled); the number found or created, 0 when none, kept.
void TGestionnaireArticlesInitiauxMotifAbsenceRessource::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiMotifAbsenceRessource* Table = BaseXiDor().Table<TXiMotifAbsenceRessource>();
  if (!Table) return;
  for (Integer O = OCMAR_Pre_Maladie; O <= OCMAR_Pre_Stage; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationMotifAbsenceRessource>(O);
    const TypeMotifAbsenceRessource Modele = TXiMotifAbsenceRessource::GetArticlePreExistant(Origine);
    const Cardinal Numero = TrouverOuCreer(
        *Table, Origine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, Origine); },
        [&] { return Table->NumeroDeLibelle(Modele.Libelle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerMotifAbsenceRessource(B, Modele); }, false,
        ALectureSeule, u"TGestionnaireArticlesInitiauxMotifAbsenceRessource");
    Table->SetNumeroMotifPreExistant(Origine, Numero);
  }
}

QV_INSTANCIATEUR_NET_DOR(MOTIFABSENCERESSOURCE, &TInstanciateurMotifAbsenceRessource::Instancier)

}  // namespace qv
