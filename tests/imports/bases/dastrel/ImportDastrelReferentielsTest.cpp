// The merge of the reference tables and their relations between two small school bases: the
// teacher-edition base and the served base, each article handed to its table's importer in
// ascending number as the merge does, the tables in the order of their references.
#include <gtest/gtest.h>

#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {
namespace test {
namespace {

class ImportDastrelReferentiels : public testing::Test {
 protected:
  void SetUp() override { DeclarerImportateursDastrel(FRegistre, FServie.get(), nullptr); }

  // Every article of the teacher-edition table through its importer; the results' messages.
  template <class TTable>
  std::vector<std::string> Fusionner() {
    std::vector<std::string> R;
    TTable& LSource = *FDastrel->Table<TTable>();
    TImportDastrelTable* LImport = FRegistre.Trouver(TTable::Classe().NomClasse());
    EXPECT_NE(LImport, nullptr);
    if (!LImport) return R;
    for (Cardinal N : LSource.ListeNumeros())
      if (TRef<IResultat> LResultat = LImport->ImportDepuisDastrel(&LSource, N, nullptr, FTranslateur))
        R.push_back(StringVersUtf8(LResultat->GetMessage()));
    return R;
  }
  // Created as a stored table loads its articles (no reference check), with an ident of its own.
  template <class TTable, class TRecord>
  static Cardinal Ajouter(TBaseXiVlt& B, TRecord ARecord) {
    TTable& LTable = *B.Table<TTable>();
    ARecord.Ident = 100 + LTable.NombreArticles();
    return LTable.CreerArticleSansControle(ARecord);
  }
  Cardinal T(const TClasse& AClasse, Cardinal ASource) {
    Cardinal D = 0;
    return FTranslateur.Traduire(AClasse, ASource, D) ? D : 0;
  }
  static Cardinal Pays(TBaseXiVlt& B, const char16_t* ANom, const char16_t* ANationalite) {
    TypePays P{};
    P.Nom = ANom;
    P.Nationalite = ANationalite;
    return Ajouter<TXiPays>(B, P);
  }
  static Cardinal Civilite(TBaseXiVlt& B, const char16_t* ANom, TypeOrigineCreationCivilite AOrigine) {
    TypeCivilite C{};
    C.Nom = ANom;
    C.OrigineCreation = AOrigine;
    return Ajouter<TXiCivilite>(B, C);
  }
  static Cardinal Orientation(TBaseXiVlt& B, const char16_t* ALibelle) {
    TypeOrientation O{};
    O.Libelle = ALibelle;
    return Ajouter<TXiOrientation>(B, O);
  }
  static Cardinal Specialite(TBaseXiVlt& B, Cardinal AOrientation, const char16_t* ALibelle) {
    TypeSpecialite S{};
    S.NumeroOrientation = AOrientation;
    S.Libelle = ALibelle;
    return Ajouter<TXiSpecialite>(B, S);
  }

  std::unique_ptr<TBaseXiVlt> FDastrel = TBaseXi::Creer<TBaseXiVlt>(1);
  std::unique_ptr<TBaseXiVlt> FServie = TBaseXi::Creer<TBaseXiVlt>(0);
  TRegistreImportDastrel FRegistre;
  TTranslateurCle FTranslateur;
};

// Countries by name, trimmed, case and accents ignored; one the served base lacks is neither
// created nor paired.
TEST_F(ImportDastrelReferentiels, PaysParNomSansCreation) {
  Pays(*FServie, u"Belgique", u"belge");
  const Cardinal LEtatsUnis = Pays(*FServie, u"États-Unis", u"américaine");
  Pays(*FDastrel, u"Italie", u"italienne");
  const Cardinal LSource = Pays(*FDastrel, u"etats-unis ", u"US");
  EXPECT_TRUE(Fusionner<TXiPays>().empty());
  EXPECT_EQ(T(TXiPays::Classe(), LSource), LEtatsUnis);
  EXPECT_EQ(T(TXiPays::Classe(), 1), 0u);
  EXPECT_EQ(FServie->Table<TXiPays>()->NombreArticles(), 2u);
}

// A predefined civility is paired with the served one of its origin whatever their names; a
// user's one by its name.
TEST_F(ImportDastrelReferentiels, CivilitesParOrigineSinonParNom) {
  const Cardinal LMadame = Civilite(*FServie, u"Madame", OCC_Pre_Madame);
  const Cardinal LDocteur = Civilite(*FServie, u"Docteur", OCC_Utilisateur);
  const Cardinal LMme = Civilite(*FDastrel, u"Mme", OCC_Pre_Madame);
  const Cardinal LDr = Civilite(*FDastrel, u"docteur", OCC_Utilisateur);
  Civilite(*FServie, u"Monsieur", OCC_Utilisateur);
  const Cardinal LMonsieur = Civilite(*FDastrel, u"Monsieur", OCC_Pre_Monsieur);
  EXPECT_TRUE(Fusionner<TXiCivilite>().empty());
  EXPECT_EQ(T(TXiCivilite::Classe(), LMme), LMadame);
  EXPECT_EQ(T(TXiCivilite::Classe(), LDr), LDocteur);
  // A built-in origin the served base does not hold is not paired by name.
  EXPECT_EQ(T(TXiCivilite::Classe(), LMonsieur), 0u);
  EXPECT_EQ(FServie->Table<TXiCivilite>()->NombreArticles(), 3u);
}

// An orientation the served base lacks is not created: the speciality that refers to it
// translates the reference to 0 and meets only a served speciality without orientation; one
// under a paired orientation is found by orientation and label.
TEST_F(ImportDastrelReferentiels, ReferenceSansContrepartieTraduiteEnZero) {
  const Cardinal LGeneraleServie = Orientation(*FServie, u"Générale");
  const Cardinal LMathsServie = Specialite(*FServie, LGeneraleServie, u"Mathématiques");
  const Cardinal LMecaServie = Specialite(*FServie, 0, u"Mécanique");
  const Cardinal LGenerale = Orientation(*FDastrel, u"generale");
  const Cardinal LPro = Orientation(*FDastrel, u"Professionnelle");
  const Cardinal LMaths = Specialite(*FDastrel, LGenerale, u"Mathematiques");
  const Cardinal LMeca = Specialite(*FDastrel, LPro, u"Mécanique");
  Fusionner<TXiOrientation>();
  EXPECT_EQ(T(TXiOrientation::Classe(), LGenerale), LGeneraleServie);
  EXPECT_EQ(T(TXiOrientation::Classe(), LPro), 0u);
  Fusionner<TXiSpecialite>();
  EXPECT_EQ(T(TXiSpecialite::Classe(), LMaths), LMathsServie);
  // Its orientation translated to 0, the speciality meets the served one without orientation.
  EXPECT_EQ(T(TXiSpecialite::Classe(), LMeca), LMecaServie);
  EXPECT_EQ(FServie->Table<TXiOrientation>()->NombreArticles(), 1u);
  EXPECT_EQ(FServie->Table<TXiSpecialite>()->NombreArticles(), 2u);
}

// A relation is found when both its translated references equal the served one's.
TEST_F(ImportDastrelReferentiels, RelationParSesDeuxReferences) {
  const Cardinal LOrServie = Orientation(*FServie, u"Générale");
  TypeRelationOrientationNiveau LRel{};
  LRel.NumeroOrientation = LOrServie;
  LRel.NumeroNiveau = 0;
  const Cardinal LRelServie = Ajouter<TXiRelationOrientationNiveau>(*FServie, LRel);
  const Cardinal LOr = Orientation(*FDastrel, u"Générale");
  LRel.NumeroOrientation = LOr;
  const Cardinal LRelSource = Ajouter<TXiRelationOrientationNiveau>(*FDastrel, LRel);
  Fusionner<TXiOrientation>();
  Fusionner<TXiRelationOrientationNiveau>();
  EXPECT_EQ(T(TXiRelationOrientationNiveau::Classe(), LRelSource), LRelServie);

  // The same relation under an orientation without counterpart is not paired.
  const Cardinal LAutre = Orientation(*FDastrel, u"Autre");
  LRel.NumeroOrientation = LAutre;
  const Cardinal LRelAutre = Ajouter<TXiRelationOrientationNiveau>(*FDastrel, LRel);
  Fusionner<TXiOrientation>();
  Fusionner<TXiRelationOrientationNiveau>();
  EXPECT_EQ(T(TXiRelationOrientationNiveau::Classe(), LRelAutre), 0u);
}

// Options by their three texts; the registry keeps one importer per class.
TEST_F(ImportDastrelReferentiels, OptionsEtRegistre) {
  TypeOption O{};
  O.Option1 = u"Latin";
  O.Option2 = u"Grec";
  const Cardinal LServie = Ajouter<TXiOption>(*FServie, O);
  O.Option1 = u"latin";
  const Cardinal LSource = Ajouter<TXiOption>(*FDastrel, O);
  O.Option3 = u"Théâtre";
  const Cardinal LAutre = Ajouter<TXiOption>(*FDastrel, O);
  Fusionner<TXiOption>();
  EXPECT_EQ(T(TXiOption::Classe(), LSource), LServie);
  EXPECT_EQ(T(TXiOption::Classe(), LAutre), 0u);

  TRegleImportDastrel LRegle;
  LRegle.FTable = &TXiOption::Classe();
  EXPECT_THROW(FRegistre.Ajouter(std::make_unique<TImportDastrelRegle>(LRegle, FServie->Table<TXiOption>(), FServie.get(), nullptr)),
               Exception);
  EXPECT_EQ(FRegistre.Trouver(u"TXiInconnue"), nullptr);
}

// A membership's resource is translated by the table of its genre: a group's through the groups'
// pairs, a class's through the classes'.
TEST_F(ImportDastrelReferentiels, ReferenceParGenre) {
  auto Lien = [&](TBaseXiVlt& B, TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve) {
    TypeRelationRessourceEleve L{};
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.NumeroEleve = AEleve;
    return Ajouter<TXiRelationRessourceEleve>(B, L);
  };
  const Cardinal LGroupeServi = Lien(*FServie, TypeGenreRessource::Groupe, 4, 9);
  const Cardinal LClasseServie = Lien(*FServie, TypeGenreRessource::Classe, 4, 9);
  FTranslateur.AjouterCorrespondance(TXiGroupe::Classe(), 2, 4);
  FTranslateur.AjouterCorrespondance(TXiClasse::Classe(), 3, 4);
  FTranslateur.AjouterCorrespondance(TXiEleve::Classe(), 5, 9);
  const Cardinal LGroupe = Lien(*FDastrel, TypeGenreRessource::Groupe, 2, 5);
  const Cardinal LClasse = Lien(*FDastrel, TypeGenreRessource::Classe, 3, 5);
  // The class's number under the group's genre: no group pair for it.
  const Cardinal LMelange = Lien(*FDastrel, TypeGenreRessource::Groupe, 3, 5);
  EXPECT_TRUE(Fusionner<TXiRelationRessourceEleve>().empty());
  EXPECT_EQ(T(TXiRelationRessourceEleve::Classe(), LGroupe), LGroupeServi);
  EXPECT_EQ(T(TXiRelationRessourceEleve::Classe(), LClasse), LClasseServie);
  EXPECT_EQ(T(TXiRelationRessourceEleve::Classe(), LMelange), 0u);
}

// Every registered rule names fields its table has and references to tables of the base, and
// the importers (the rules' and those of their own class) are registered in the order of their
// tables' names, one per table.
TEST_F(ImportDastrelReferentiels, ReglesDeclareesSurLesChampsDeLeurTable) {
  String LPrecedent;
  ASSERT_FALSE(FRegistre.Importateurs().empty());
  for (const auto& I : FRegistre.Importateurs()) {
    EXPECT_LT(LPrecedent, I->GetXiClassName());
    LPrecedent = I->GetXiClassName();
    const auto* LRegle = dynamic_cast<const TImportDastrelRegle*>(I.get());
    if (!LRegle) continue;
    const TInfosChamps& LChamps = *I->GetXiObjDest()->GetInfosChamps();
    const std::string LTable = StringVersUtf8(I->GetXiClassName());
    std::vector<String> LNoms = LRegle->Regle().FChampsCle;
    for (const auto& K : LRegle->Regle().FAutresCles) LNoms.insert(LNoms.end(), K.begin(), K.end());
    if (!LRegle->Regle().FChampOrigine.empty()) LNoms.push_back(LRegle->Regle().FChampOrigine);
    for (const TReferenceImportDastrel& R : LRegle->Regle().FReferences) {
      LNoms.push_back(R.FChamp);
      std::vector<const TClasse*> LClasses;
      if (R.FChampGenre.empty()) LClasses.push_back(R.FClasse);
      else LNoms.push_back(R.FChampGenre);
      for (const auto& G : R.FClassesParGenre) LClasses.push_back(G.second);
      for (const TClasse* C : LClasses) {
        ASSERT_NE(C, nullptr) << LTable;
        EXPECT_NE(FServie->GetTable(*C), nullptr) << LTable << " " << StringVersUtf8(R.FChamp);
      }
    }
    for (const String& N : LNoms) EXPECT_NE(LChamps.GetInfoChamp(N), nullptr) << LTable << " " << StringVersUtf8(N);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
