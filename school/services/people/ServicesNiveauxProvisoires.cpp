#include "school/services/people/ServicesNiveauxProvisoires.h"

#include "school/services/people/ServicesBaseScolaire.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/timetable/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/timetable/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/timetable/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationServicesPrevisionnels.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceRelationOrientationNiveauProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceRelationStructureMatiereMEFProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceAlignementPrevisionnelProvisoire, TIServiceAlignementPrevisionnelProvisoire)
QV_DEFINIR_CLASSE(TServiceAlignementMatierePrevisionnelProvisoire, TIServiceAlignementMatierePrevisionnelProvisoire)
QV_DEFINIR_CLASSE(TIServiceStructurePRVProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationStructureMatiereMEFProvisoire, TIServiceRelationStructureMatiereMEFProvisoire)
QV_DEFINIR_CLASSE(TServiceStructurePRVProvisoire, TIServiceStructurePRVProvisoire)

namespace {

// The level (or another number field) of each article of TTable set through the table's checks.
template <class TTable, class TChamp>
TRef<IResultat> ModifierChampTableau(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ATableau,
                                     TChamp AChamp, Cardinal AValeur, TypeOptionOperationTableau AOption) {
  auto* Table = TableDeBase<TTable>(AService->BaseXi());
  return OperationTableau(
      AService, Table, TGenreOperationTableau::Modification, ATableau, AOption,
      [&](Cardinal N) { ModifierArticleVerifie(Table, N, [&](auto& R) { R.*AChamp = AValeur; }); }, false);
}

template <class TTable>
TRef<IResultat> SupprimerTableauDeTable(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ATableau,
                                        TypeOptionOperationTableau AOption) {
  auto* Table = TableDeBase<TTable>(AService->BaseXi());
  return SupprimerTableauArticles(AService, Table, ATableau, AOption,
                                  [&](Cardinal N) { SupprimerArticleVerifie(Table, N); });
}

}  // namespace

TServiceRelationNiveauPeriodeNotationProvisoire::TServiceRelationNiveauPeriodeNotationProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationNiveauPeriodeNotation>(cMasqueServiceServeurSeul);
}
void TServiceRelationNiveauPeriodeNotationProvisoire::Supprimer(Cardinal N) {
  Enregistrer(u"Supprimer", {double(N)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationNiveauPeriodeNotation>(BaseXi()), N);
}

TRef<IResultat> TServiceStructurePRVProvisoire::ModifierNiveauTableau(const TCardinalDynArray& ATableau,
                                                                      Cardinal ANumero,
                                                                      TypeOptionOperationTableau AOption) {
  TIServiceStructurePRVProvisoire::ModifierNiveauTableau(ATableau, ANumero, AOption);
  return ModifierChampTableau<TXiStructurePRV>(this, ATableau, &TypeStructurePRV::NumeroNiveau, ANumero, AOption);
}
void TServiceStructurePRVProvisoire::CreerDeRelationMatiereMEF(Cardinal ARelation, TypeGenreDureePrev AGenre,
                                                               Cardinal& ANumeroCree) {
  TIServiceStructurePRVProvisoire::CreerDeRelationMatiereMEF(ARelation, AGenre, ANumeroCree);
  // A relation of a MEF without level has no structure.
  auto* Structures = TableDeBase<TXiStructurePRV>(BaseXi());
  TypeStructurePRV Cle;
  Structures->InitialiserContenu(Cle);
  const auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  if (!Requetes || !Requetes->CleDeStructure(ARelation, AGenre, Cle) || Cle.NumeroNiveau == 0) return;
  ANumeroCree = Structures->Creer(Cle);
}
void TServiceStructurePRVProvisoire::Supprimer(Cardinal N) {
  TIServiceStructurePRVProvisoire::Supprimer(N);
  TBaseXi* B = BaseXi();
  TXi_::VerifierArticle(TableDeBase<TXiStructurePRV>(B), N, false);
  auto* Emplacements = TableDeBase<TXiRelationDisciplineStructurePRV>(B);
  for (const Cardinal E : Emplacements->DisciplinesDeStructure(N)) Emplacements->Supprimer(E);
  auto* Liens = TableDeBase<TXiRelationStructureMatiereMEF>(B);
  for (const Cardinal L : Liens->NumerosDeStructure(N)) Liens->Supprimer(L);
  TableDeBase<TXiStructurePRV>(B)->Supprimer(N);
}

void TServiceRelationStructureMatiereMEFProvisoire::Creer(Cardinal AStructure, Cardinal ARelation, Cardinal& ANumeroCree) {
  TIServiceRelationStructureMatiereMEFProvisoire::Creer(AStructure, ARelation, ANumeroCree);
  ANumeroCree = CreerArticleVide(TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi()),
                                 [&](TypeRelationStructureMatiereMEF& L) {
                                   L.NumeroStructure = AStructure;
                                   L.NumeroRelationMatiereMEF = ARelation;
                                 });
}
void TServiceRelationStructureMatiereMEFProvisoire::ModifierStructure(Cardinal N, Cardinal AStructure) {
  TIServiceRelationStructureMatiereMEFProvisoire::ModifierStructure(N, AStructure);
  VerifierReference<TXiStructurePRV>(BaseXi(), AStructure, false);
  ModifierArticleExistant(TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi()), N,
                          [&](TypeRelationStructureMatiereMEF& L) { L.NumeroStructure = AStructure; });
}
void TServiceRelationStructureMatiereMEFProvisoire::ModifierRelationMatiereMEF(Cardinal N, Cardinal ARelation) {
  TIServiceRelationStructureMatiereMEFProvisoire::ModifierRelationMatiereMEF(N, ARelation);
  VerifierReference<TXiRelationMatiereMEF>(BaseXi(), ARelation, false);
  ModifierArticleExistant(TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi()), N,
                          [&](TypeRelationStructureMatiereMEF& L) { L.NumeroRelationMatiereMEF = ARelation; });
}
void TServiceRelationStructureMatiereMEFProvisoire::Supprimer(Cardinal N) {
  TIServiceRelationStructureMatiereMEFProvisoire::Supprimer(N);
  SupprimerArticleVerifie(TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi()), N);
}

TRef<IResultat> TServiceRelationStructureMatiereMEFProvisoire::DetacherStructuresTableau(
    const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  TIServiceRelationStructureMatiereMEFProvisoire::DetacherStructuresTableau(ATableau, AOption);
  TBaseXi* B = BaseXi();
  auto* Liens = TableDeBase<TXiRelationStructureMatiereMEF>(B);
  return OperationTableau(
      this, Liens, TGenreOperationTableau::Modification, ATableau, AOption,
      [&](Cardinal N) {
        const Cardinal Structure = Liens->Lire(N).NumeroStructure;
        Liens->Supprimer(N);
        if (!Liens->NumerosDeStructure(Structure).empty()) return;
        auto* Emplacements = TableDeBase<TXiRelationDisciplineStructurePRV>(B);
        for (const Cardinal E : Emplacements->DisciplinesDeStructure(Structure)) Emplacements->Supprimer(E);
        TableDeBase<TXiStructurePRV>(B)->Supprimer(Structure);
      },
      false);
}


void TServiceAlignementPrevisionnelProvisoire::Creer(Cardinal AMatiere, Cardinal ACouleur, Cardinal& ANumeroCree) {
  TIServiceAlignementPrevisionnelProvisoire::Creer(AMatiere, ACouleur, ANumeroCree);
  ANumeroCree = CreerArticleVide(TableDeBase<TXiAlignementPrevisionnel>(BaseXi()), [&](TypeAlignementPrevisionnel& A) {
    A.NumeroMatiere = AMatiere;
    A.Couleur = ACouleur;
  });
}
void TServiceAlignementPrevisionnelProvisoire::ModifierMatiere(Cardinal N, Cardinal AMatiere) {
  TIServiceAlignementPrevisionnelProvisoire::ModifierMatiere(N, AMatiere);
  ModifierArticleExistant(TableDeBase<TXiAlignementPrevisionnel>(BaseXi()), N,
                          [&](TypeAlignementPrevisionnel& A) { A.NumeroMatiere = AMatiere; });
}
void TServiceAlignementPrevisionnelProvisoire::ModifierCouleur(Cardinal N, Cardinal ACouleur) {
  TIServiceAlignementPrevisionnelProvisoire::ModifierCouleur(N, ACouleur);
  ModifierArticleExistant(TableDeBase<TXiAlignementPrevisionnel>(BaseXi()), N,
                          [&](TypeAlignementPrevisionnel& A) { A.Couleur = ACouleur; });
}
void TServiceAlignementPrevisionnelProvisoire::Supprimer(Cardinal N) {
  TIServiceAlignementPrevisionnelProvisoire::Supprimer(N);
  TBaseXi* B = BaseXi();
  auto* Alignements = TableDeBase<TXiAlignementPrevisionnel>(B);
  TXi_::VerifierArticle(Alignements, N, false);
  const auto* S = ListeProxies();
  for (const Cardinal Ligne : TableDeBase<TXiAlignementMatierePrevisionnel>(B)->NumerosDeAlignementPrev(N))
    ServiceRecense<IServiceAlignementMatierePrevisionnel>(S)->Supprimer(Ligne);
  auto* Cours = TableDeBase<TXiCoursPrevisionnel>(B);
  for (const Cardinal C : Cours->NumerosDeAlignementPrev(N)) Cours->Supprimer(C);
  Alignements->Supprimer(N);
}

void TServiceAlignementMatierePrevisionnelProvisoire::Creer(Cardinal AMatiere, Cardinal AAlignement,
                                                             Cardinal& ANumeroCree) {
  TIServiceAlignementMatierePrevisionnelProvisoire::Creer(AMatiere, AAlignement, ANumeroCree);
  ANumeroCree = CreerArticleVide(TableDeBase<TXiAlignementMatierePrevisionnel>(BaseXi()),
                                 [&](TypeAlignementMatierePrevisionnel& L) {
                                   L.NumeroMatiere = AMatiere;
                                   L.NumeroAlignementPrev = AAlignement;
                                 });
}
void TServiceAlignementMatierePrevisionnelProvisoire::ModifierSurModele(Cardinal N,
                                                                         const TypeAlignementMatierePrevisionnel& ALigne) {
  TIServiceAlignementMatierePrevisionnelProvisoire::ModifierSurModele(N, ALigne);
  ModifierSurModeleGardantIdent(TableDeBase<TXiAlignementMatierePrevisionnel>(BaseXi()), N, ALigne);
}
void TServiceAlignementMatierePrevisionnelProvisoire::Supprimer(Cardinal N) {
  TIServiceAlignementMatierePrevisionnelProvisoire::Supprimer(N);
  TBaseXi* B = BaseXi();
  auto* Lignes = TableDeBase<TXiAlignementMatierePrevisionnel>(B);
  TXi_::VerifierArticle(Lignes, N, false);
  const auto* S = ListeProxies();
  ServiceRecense<IServiceServicePrevisionnel>(S)->ModifierAlignementMatierePrevisionnelTableau(
      TableDeBase<TXiServicePrevisionnel>(B)->NumerosDeAlignementMatiere(N), 0, OOT_AnnulerSiErreur);
  ServiceRecense<IServiceProfesseurPrevisionnel>(S)->SupprimerTableau(
      TableDeBase<TXiProfesseurPrevisionnel>(B)->NumerosDeAlignementMatiere(N), OOT_AnnulerSiErreur);
  Lignes->Supprimer(N);
}

TRef<IResultat> TServiceStructurePRVProvisoire::ModifierPonderationTableau(const TCardinalDynArray& ATableau,
                                                                           Cardinal ANumero,
                                                                           TypeOptionOperationTableau AOption) {
  TIServiceStructurePRVProvisoire::ModifierPonderationTableau(ATableau, ANumero, AOption);
  return ModifierChampTableau<TXiStructurePRV>(this, ATableau, &TypeStructurePRV::NumeroPonderation, ANumero,
                                               AOption);
}

}  // namespace qv
