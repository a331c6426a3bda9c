// The student matcher: its searches over the destination base, its rows, and the second and
// third first names of a matched student.
#include "tests/school/helpers/AideBaseCourante.h"

#include "core/base/Unicode.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_EtablissementBase.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {
namespace test {
namespace {

TEST(PrenomsEleveImport, SecondsEtTroisiemesPrenoms) {
  struct TCas {
    const char16_t* Nom;
    String Prenom1, Prenom2DB, Prenom3DB, Prenom2, Prenom3;
    String Prenom2Apres, Prenom3Apres;
  };
  const String Sep(1, u'\x14');
  const TCas Cas[] = {
      {u"begins the first name", u"Jean Pierre", u"Jean", u"", u"", u"", u"", u""},
      {u"follows a space", u"Jean Pierre", u"Pierre", u"", u"", u"", u"Pierre", u""},
      {u"follows the separator", u"Jean" + Sep + u"Pierre", u"", u"Pierre", u"", u"", u"", u""},
      {u"an occurrence at neither, a later one after the separator", u"Marie-Anne" + Sep + u"Anne", u"Anne", u"", u"",
       u"", u"", u""},
      {u"case counts", u"Jean", u"jean", u"JEAN", u"", u"", u"jean", u"JEAN"},
      {u"equal to the first name", u"Luc", u"", u"", u"Luc", u"Luc", u"", u""},
      {u"an imported one is kept over the base's", u"Luc", u"Marc", u"Paul", u"Yves", u"", u"Yves", u"Paul"},
      {u"no first name: nothing changes", u"", u"Marc", u"Paul", u"", u"Yves", u"", u"Yves"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Nom));
    String P2 = C.Prenom2, P3 = C.Prenom3;
    TraiterPrenomsEleveImportDonnees(C.Prenom1, C.Prenom2DB, C.Prenom3DB, P2, P3);
    EXPECT_EQ(StringVersUtf8(P2), StringVersUtf8(C.Prenom2Apres));
    EXPECT_EQ(StringVersUtf8(P3), StringVersUtf8(C.Prenom3Apres));
  }
}

// A destination base over the year [1, 300]: classes 6A and 6B; Martin Jean (6A, national
// number A1, born 1000), Dupont Luc (6B, national number B2), Martin Paul (6B, born 1500; the
// students' table keeps a national number to one student, so no two share one), Lefevre Anne (6A, identifier 77 in the principal
// establishment) and Lefevre Anne born 2000 (6A, identifier 77 in another establishment).
class CorrespondanceEleve : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, 300, 1);
    K6A = Ajouter<TXiClasse>([](TypeClasse& X) { X.Nom = u"6A"; });
    K6B = Ajouter<TXiClasse>([](TypeClasse& X) { X.Nom = u"6B"; });
    const Cardinal Principal = FBase->Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal();
    ASSERT_NE(Principal, 0u);
    const Cardinal Autre = Ajouter<TXiEtablissementBase>([](TypeEtablissementBase& X) { X.Rang = Et_Secondaire; });
    Jean = Eleve(u"Martin", u"Jean", 1000, u"A1", K6A);
    Luc = Eleve(u"Dupont", u"Luc", 1000, u"B2", K6B);
    Paul = Eleve(u"Martin", u"Paul", 1500, u"", K6B);
    Anne = Eleve(u"Lefevre", u"Anne", 1000, u"", K6A, 77, Principal);
    Eleve(u"Lefevre", u"Anne", 2000, u"", K6A, 77, Autre);
    FMatcheur = std::make_unique<TUtilitaireCorrespondanceEleve>(FBase, tiAscii, TypeSetDonneeImportKRT{});
    FMatcheur->OuvrirCorrespondanceEleve();
  }
  template <class T, class F>
  Cardinal Ajouter(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  Cardinal Eleve(const String& ANom, const String& APrenom, TDateTime ANaissance, const String& ANational,
                 Cardinal AClasse, Cardinal ASconet = 0, Cardinal AEtablissement = 0) {
    const Cardinal E = Ajouter<TXiEleve>([&](TypeEleve& X) {
      X.Nom = ANom, X.Prenom = APrenom, X.InfoNaissance.Date = ANaissance, X.NumeroNational = ANational;
      X.IdentSconet = ASconet;
      if (AEtablissement != 0) X.NumeroDefautEtablissementBase = AEtablissement;
    });
    Membre(E, Classe, AClasse, 1, 300);
    return E;
  }
  Cardinal Curseur() { return FBase->Table<TXiEleve>()->Courant().NumeroArticleCourant(); }

  Cardinal FIdent = 5000;
  Cardinal K6A = 0, K6B = 0, Jean = 0, Luc = 0, Paul = 0, Anne = 0;
  void TearDown() override {
    FMatcheur.reset();
    BaseCourante::TearDown();
  }
  std::unique_ptr<TUtilitaireCorrespondanceEleve> FMatcheur;
};

// Each search on an imported identity: whether it records a row, for which candidate, and where
// it leaves the students' cursor.
TEST_F(CorrespondanceEleve, Recherches) {
  enum TGenre { National, NationalOuSconet, DeuxElements };
  struct TCas {
    const char* Nom;
    TGenre Genre;
    String NomEleve, Prenom;
    TDateTime Naissance;
    String National;
    Cardinal Sconet;
    Cardinal* Classe;
    Cardinal* Attendu;  // nullptr: no row
  };
  Cardinal Aucun = 0;
  const TCas Cas[] = {
      {"national number", National, u"Martin", u"J.", 1, u"A1", 0, nullptr, &Jean},
      {"empty national number", National, u"Martin", u"Jean", 1000, u"", 0, nullptr, nullptr},
      {"another national number", National, u"X", u"Y", 1, u"B2", 0, nullptr, &Luc},
      {"unknown national number, identifier in the principal establishment", NationalOuSconet, u"X", u"Y", 1, u"Z9",
       77, nullptr, &Anne},
      {"identifier 0 not searched", NationalOuSconet, u"X", u"Y", 1, u"Z9", 0, nullptr, nullptr},
      {"name and first name in the class", DeuxElements, u"Martin", u"Jean", 999, u"", 0, &K6A, &Jean},
      {"name and first name in another class", DeuxElements, u"Martin", u"Jean", 999, u"", 0, &K6B, nullptr},
      {"name ignoring case and accents and birth date", DeuxElements, u"MARTÍN", u"Pierre", 1500, u"", 0, &K6B, &Paul},
      {"no namesake", DeuxElements, u"Durand", u"Jean", 1000, u"", 0, &K6A, nullptr},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FBase->Table<TXiEleve>()->Courant().Acceder(Anne);
    Cardinal Ligne = 12345;
    const Integer Avant = FMatcheur->NombreCorrespondanceEleve();
    Boolean Trouve = false;
    switch (C.Genre) {
      case National:
        Trouve = FMatcheur->TrouverElevesDeMemeNumeroNational(C.NomEleve, C.Prenom, C.Naissance, C.National, Ligne);
        break;
      case NationalOuSconet:
        Trouve = FMatcheur->TrouverElevesDeMemeNumeroNationalOuIdentSconet(C.NomEleve, C.Prenom, C.Naissance, C.National,
                                                                        C.Sconet, Ligne);
        break;
      case DeuxElements:
        Trouve = FMatcheur->TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(C.NomEleve, C.Prenom, C.Naissance,
                                                                               *C.Classe, Ligne);
        break;
    }
    EXPECT_EQ(Trouve, C.Attendu != nullptr);
    EXPECT_EQ(FMatcheur->NombreCorrespondanceEleve(), Avant + (C.Attendu ? 1 : 0));
    if (C.Attendu) {
      EXPECT_EQ(Ligne, static_cast<Cardinal>(Avant + 1)) << "rows numbered in creation order";
      EXPECT_EQ(Curseur(), *C.Attendu);
    } else {
      EXPECT_EQ(Ligne, 12345u);
    }
  }
  // A namesake kept but in another class leaves the cursor on no student; a search that kept
  // nobody leaves it where it was.
  Cardinal Ligne = 0;
  FBase->Table<TXiEleve>()->Courant().Acceder(Anne);
  ASSERT_FALSE(FMatcheur->TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(u"Martin", u"Jean", 1, K6B, Ligne));
  EXPECT_EQ(Curseur(), Aucun);
}

// Lines follow the imported name and first name ignoring case, then the birth date; toggling a
// line's pair; lines out of range give the empty row, 0, and change nothing.
TEST_F(CorrespondanceEleve, LignesTrieesEtBasculees) {
  const struct {
    String Nom, Prenom;
    TDateTime Naissance;
    Cardinal Candidat;
  } Lignes[] = {{u"martin", u"Jean", 20, 1}, {u"Dupont", u"luc", 5, 2}, {u"MARTIN", u"jean", 10, 3},
                {u"Martin", u"Albert", 30, 4}, {u"Émile", u"Zoé", 1, 5}};
  for (const auto& L : Lignes) {
    TypeCorrespondanceEleve R{};
    R.NomEleveImport = L.Nom, R.PrenomEleveImport = L.Prenom, R.DateNaisEleveImport = L.Naissance;
    R.NumeroEleveVLT = L.Candidat, R.Correspond = true;
    FMatcheur->AjouterCorresponanceEleve(R);
  }
  ASSERT_EQ(FMatcheur->NombreCorrespondanceEleve(), 5);
  std::vector<Cardinal> Ordre;
  for (Cardinal Ligne = 1; Ligne <= 5; ++Ligne) Ordre.push_back(FMatcheur->NumeroEleveVLTDeLigne(Ligne));
  // Dupont, Émile (é sorts with e, before m), Martin Albert, then the two Martin Jean by date.
  EXPECT_EQ(Ordre, (std::vector<Cardinal>{2, 5, 4, 3, 1}));

  FMatcheur->ModifierCorrespondDeLigne(4);
  EXPECT_FALSE(FMatcheur->ContenuDeLigne(4).Correspond);
  EXPECT_TRUE(FMatcheur->ContenuDeLigne(5).Correspond);
  FMatcheur->ModifierCorrespondDeLigne(4);
  EXPECT_TRUE(FMatcheur->ContenuDeLigne(4).Correspond);
  for (Cardinal Ligne : {0u, 6u}) {
    FMatcheur->ModifierCorrespondDeLigne(Ligne);
    EXPECT_EQ(FMatcheur->NumeroEleveVLTDeLigne(Ligne), 0u);
    EXPECT_TRUE(FMatcheur->ContenuDeLigne(Ligne).NomEleveImport.empty());
  }
  FMatcheur->FermerCorrespondanceEleve();
  EXPECT_EQ(FMatcheur->NombreCorrespondanceEleve(), 0);
}

// The permissions a timetable import's data give; the other kinds allow nothing.
TEST(UtilitaireCorrespondanceEleve, Permissions) {
  const struct {
    TypeImport Genre;
    TypeSetDonneeImportKRT Infos;
    bool Creation, Modification;
  } Cas[] = {
      {tiKRT, {I_KRT_Eleve}, true, false},
      {tiKRT, {I_KRT_MAJEleve, I_KRT_Cours}, false, true},
      {tiAscii, {I_KRT_Eleve, I_KRT_MAJEleve}, false, false},
      {tiSconet, {I_KRT_Eleve, I_KRT_MAJEleve}, false, false},
  };
  for (const auto& C : Cas) {
    const TUtilitaireCorrespondanceEleve M(nullptr, C.Genre, C.Infos);
    EXPECT_EQ(M.FCreationAutorisee, C.Creation) << int(C.Genre);
    EXPECT_EQ(M.FModificationAutorisee, C.Modification) << int(C.Genre);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
