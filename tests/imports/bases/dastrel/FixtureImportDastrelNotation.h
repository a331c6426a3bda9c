// The fixture of the merge of what a teacher grades: a served base whose services are registered
// in its proxy list and a teacher-edition base, the teacher-edition references paired by hand as
// the earlier tables of the merge pair them.
#pragma once

#include <gtest/gtest.h>

#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/Type_Note.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {

// One class with two students, the owner's service and another teacher's, two periods of which
// the second is closed for the class (appraisals and marks).
class ImportDastrelNotation : public testing::Test {
 protected:
  // Registers the services first, then fills the served base in the order the references need:
  // students and teachers, then classes, then services and the class/period links. Each lambda
  // copies numbers already stored in the fixture's fields, so an article moved above the one it
  // refers to would silently store 0.
  void SetUp() override {
    CreerServicesPersonnes(Liste(), nullptr, FServie.get());
    TSetupBaseXi::SetServices(FServie.get(), Liste());
    FEleve = Article<TXiEleve>(*FServie, [](TypeEleve& E) { E.Nom = u"MARTIN"; });
    FEleve2 = Article<TXiEleve>(*FServie, [](TypeEleve& E) { E.Nom = u"PETIT"; });
    FProprietaire = Article<TXiProfesseur>(*FServie, [](TypeProfesseur& P) { P.Nom = u"DURAND"; });
    FAutre = Article<TXiProfesseur>(*FServie, [](TypeProfesseur& P) { P.Nom = u"LEROY"; });
    // The owner is tied to 6A through NumeroProfPrincipal2 and to nothing in 6B, whose
    // NumeroProfPrincipal is the other teacher.
    FClasse = Article<TXiClasse>(*FServie, [&](TypeClasse& C) {
      C.Nom = u"6A";
      C.NumeroProfPrincipal2 = FProprietaire;
    });
    FClasseAutre = Article<TXiClasse>(*FServie, [&](TypeClasse& C) {
      C.Nom = u"6B";
      C.NumeroProfPrincipal = FAutre;
    });
    // Both services belong to FClasse, so NumeroProfesseur is the one field set here that tells
    // the owner's from the other teacher's.
    FService = Article<TXiService>(*FServie, [&](TypeService& S) {
      S.NumeroClasse = FClasse;
      S.NumeroProfesseur = FProprietaire;
    });
    FServiceAutre = Article<TXiService>(*FServie, [&](TypeService& S) {
      S.NumeroClasse = FClasse;
      S.NumeroProfesseur = FAutre;
    });
    FOuverte = Article<TXiPeriodeNotation>(*FServie, [](TypePeriodeNotation& P) { P.Libelle = u"Trimestre 1"; });
    FCloturee = Article<TXiPeriodeNotation>(*FServie, [](TypePeriodeNotation& P) { P.Libelle = u"Trimestre 2"; });
    FLienOuvert = Article<TXiRelationPeriodeNotationClasse>(*FServie, [&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = FClasse;
      R.NumeroPeriodeNotation = FOuverte;
    });
    // Closure is stored on the link between class and period, not on the period, so FCloturee is
    // closed for 6A alone.
    FLienFerme = Article<TXiRelationPeriodeNotationClasse>(*FServie, [&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = FClasse;
      R.NumeroPeriodeNotation = FCloturee;
      R.NoteCloturee = true;
      R.AppCloturee = true;
    });
    // 6B is linked to the open period and has no link at all to FCloturee.
    FLienAutreClasse = Article<TXiRelationPeriodeNotationClasse>(*FServie, [&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = FClasseAutre;
      R.NumeroPeriodeNotation = FOuverte;
    });
    // The teacher-edition numbers are the served ones plus 100.
    for (const auto& [C, N] : std::initializer_list<std::pair<const TClasse*, Cardinal>>{
             {&TXiClasse::Classe(), FClasse},
             {&TXiClasse::Classe(), FClasseAutre},
             {&TXiEleve::Classe(), FEleve},
             {&TXiEleve::Classe(), FEleve2},
             {&TXiService::Classe(), FService},
             {&TXiService::Classe(), FServiceAutre},
             {&TXiPeriodeNotation::Classe(), FOuverte},
             {&TXiPeriodeNotation::Classe(), FCloturee}})
      FTranslateur.AjouterCorrespondance(*C, N + 100, N);
  }
  // Members are destroyed in reverse order of declaration, so FEnvironnement, which holds the
  // list, goes before FServie. Passing nullptr here keeps the base from pointing to a list that no
  // longer exists.
  void TearDown() override { TSetupBaseXi::SetServices(FServie.get(), nullptr); }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }

  // SetUp does not call this, so a test calls it before Fusionner, which otherwise finds no
  // importer. The contexts are set after the registration because the loop reaches only importers
  // already in FRegistre.
  void Declarer(const TContexteImportDastrel& AContexte, TComparateurBasesImportDastrel* AComparateurs = nullptr) {
    DeclarerImportateursDastrel(FRegistre, FServie.get(), AComparateurs);
    for (const auto& I : FRegistre.Importateurs()) I->SetContexte(AContexte);
  }
  // The owner is given by his number in the served base; the other fields of the context keep
  // their defaults.
  TContexteImportDastrel Proprietaire() const {
    TContexteImportDastrel C;
    C.FNumeroProprietaire = FProprietaire;
    return C;
  }

  // Merges every article of the teacher-edition table; the messages of the results.
  template <class TTable>
  std::vector<std::string> Fusionner() {
    std::vector<std::string> R;
    TTable& LSource = *FDastrel->Table<TTable>();
    TImportDastrelTable* LImport = FRegistre.Trouver(TTable::Classe().NomClasse());
    EXPECT_NE(LImport, nullptr);
    // EXPECT_NE records a failure but lets the function go on, so this return is what prevents a
    // call through a null importer.
    if (!LImport) return R;
    for (Cardinal N : LSource.ListeNumeros())
      if (TRef<IResultat> LResultat = LImport->ImportDepuisDastrel(&LSource, N, nullptr, FTranslateur))
        R.push_back(StringVersUtf8(LResultat->GetMessage()));
    // An article whose merge returns no result adds nothing, so an empty list means that nothing
    // was reported. Errors and warnings are not told apart here.
    return R;
  }
  // Gives the served number paired with a teacher-edition one, or 0 when there is no pair,
  // whatever Traduire left in D.
  Cardinal T(const TClasse& AClasse, Cardinal ASource) {
    Cardinal D = 0;
    return FTranslateur.Traduire(AClasse, ASource, D) ? D : 0;
  }
  template <class TTable, class F>
  Cardinal Article(TBaseXiVlt& B, F&& AChanger) {
    return ArticleEssai<TTable>(B, FIdent, AChanger);
  }
  // A teacher-edition appraisal in served numbers (each shifted by 100; 0 stays 0).
  Cardinal AppreciationDastrel(Cardinal AEleve, Cardinal AService, Cardinal APeriode, Cardinal ARang, String ATexte,
                               TypeEvolution AEvolution = TypeEvolution::Vide) {
    // A 0 stands for no reference. Shifted like the others it would become 100, a reference to an
    // article that does not exist.
    auto D = [](Cardinal N) { return N == 0 ? 0 : N + 100; };
    return Article<TXiAppreciation>(*FDastrel, [&](TypeAppreciation& A) {
      A.NumeroEleve = D(AEleve);
      // The class is not a parameter: each appraisal built here belongs to 6A, as does each one
      // AppreciationServie looks up.
      A.NumeroClasse = D(FClasse);
      A.NumeroService = D(AService);
      A.NumeroPeriodeNotation = D(APeriode);
      A.Rang = ARang;
      A.Intitule = ATexte;
      A.Evolution = AEvolution;
    });
  }
  // Takes the same unshifted numbers as AppreciationDastrel, so a test can pass one set of values
  // to build the source appraisal and then find its merged counterpart.
  Cardinal AppreciationServie(Cardinal AEleve, Cardinal AService, Cardinal APeriode, Cardinal ARang) const {
    return FServie->Table<TXiAppreciation>()->GetNumeroAppreciation(AEleve, FClasse, AService, APeriode, ARang);
  }

  std::unique_ptr<TBaseXiVlt> FDastrel = TBaseXi::Creer<TBaseXiVlt>(1);
  std::unique_ptr<TBaseXiVlt> FServie = TBaseXi::Creer<TBaseXiVlt>(0);
  // Built from FServie, so it must stay declared after it.
  TEnvironnementServices FEnvironnement{FServie.get()};
  TRegistreImportDastrel FRegistre;
  // Starts with the eight pairs made in SetUp: two classes, students, services and periods. The
  // teachers and the class/period links are not paired, so T gives 0 for them until a test or a
  // merge adds a pair.
  TTranslateurCle FTranslateur;
  Cardinal FIdent = 500;
  // These are numbers of the served base. Where SetUp made a pair, the teacher-edition number is
  // this one plus 100: a class numbered 1 here is 101 there.
  Cardinal FClasse = 0, FEleve = 0, FEleve2 = 0, FProprietaire = 0, FAutre = 0, FService = 0, FServiceAutre = 0, FOuverte = 0,
           FCloturee = 0, FClasseAutre = 0, FLienOuvert = 0, FLienFerme = 0, FLienAutreClasse = 0;
};

}  // namespace test
}  // namespace qv
