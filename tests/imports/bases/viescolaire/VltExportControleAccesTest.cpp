// The EXP_*.txt files of the gate and canteen systems against files written by hand
// (fixtures/): Windows-1252, CR LF, a name holding a comma or a double quote quoted; a student
// without class on the last day has empty class and groups; services with both a class and a
// group, and sub-subject services, are left out; the files already there are replaced only when
// asked, and a file that cannot be written is named while the others are written.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include <filesystem>
#include <fstream>

#include "core/base/DateHeure.h"
#include "imports/bases/viescolaire/VltExportControleAcces.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"


namespace qv {
namespace {

namespace fs = std::filesystem;

std::string OctetsDe(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), {}};
}

// The committed files: beside this source, found from the working folder upwards when the
// compiler named the source relative to its build folder.
fs::path Attendus() {
  const fs::path Relatif = fs::path("tests/imports/bases/viescolaire/fixtures");
  if (fs::path(__FILE__).is_absolute()) return fs::path(__FILE__).parent_path() / "fixtures";
  for (fs::path P = fs::current_path(); !P.empty(); P = P.parent_path()) {
    if (fs::exists(P / Relatif)) return P / Relatif;
    if (P == P.parent_path()) break;
  }
  return Relatif;
}

class VltExportControleAcces : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    FBase->Parametres<TParametresLibelle>()->CalculerLibellesHoraires(EncodeTime(8, 0, 0, 0));
    TypeRegimeEleve R{};
    FBase->Table<TXiRegimeEleve>()->InitialiserContenu(R);
    R.Ident = 901;
    R.LibelleCourt = u"DP";
    R.LibelleLong = u"Demi-pensionnaire";
    const Cardinal Regime = FBase->Table<TXiRegimeEleve>()->CreerArticleSansControle(R);

    const Cardinal Dupont = EleveDe(u"Dupont, Marie", u"Élise", EncodeDate(2013, 4, 3), 101, Regime);
    const Cardinal Martin = EleveDe(u"Martin", u"Paul \"le grand\"", EncodeDate(2012, 11, 15), 102, 0);

    TypeProfesseur P{};
    FBase->Table<TXiProfesseur>()->InitialiserContenu(P);
    P.Ident = 201;
    P.Nom = u"Lefèvre";
    P.Prenom = u"Zoé";
    const Cardinal Prof = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);

    TypeClasse C{};
    FBase->Table<TXiClasse>()->InitialiserContenu(C);
    C.Ident = 301;
    C.Nom = u"6A";
    const Cardinal LaClasse = FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
    TypeGroupe G{};
    FBase->Table<TXiGroupe>()->InitialiserContenu(G);
    G.Ident = 401;
    G.NomVELTRAC = u"Latin, Grec";
    G.NomKRT = u"LG";
    const Cardinal LeGroupe = FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);

    const Cardinal Francais = Matiere(501, u"FR", u"Français", u"Français langue maternelle");
    const Cardinal Maths = Matiere(502, u"MA", u"Mathématiques", u"");

    // Dupont in 6A all year and in the group; Martin in 6A until December only.
    Membre(Dupont, qv::Classe, LaClasse, EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30));
    Membre(Dupont, qv::Groupe, LeGroupe, EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30));
    Membre(Martin, qv::Classe, LaClasse, EncodeDate(2026, 9, 1), EncodeDate(2026, 12, 20));
    Membre(Martin, qv::Groupe, LeGroupe, EncodeDate(2026, 9, 1), EncodeDate(2026, 12, 20));

    // Exported: class only, group only. Left out: class and group, a sub-subject service.
    const Cardinal PremierService = Service(GS_Matiere, Francais, LaClasse, 0, Prof);
    Service(GS_Matiere, Maths, 0, LeGroupe, 0);
    Service(GS_Matiere, Maths, LaClasse, LeGroupe, Prof);
    Service(GS_SousMatiere, Francais, LaClasse, 0, Prof, PremierService);

    // A course of the class and the group on Tuesdays from the day's first place, two places
    // long, in the year's first two weeks (the year starts on Tuesday 1 September 2026).
    TypeCours K{};
    FBase->Table<TXiCours>()->InitialiserContenu(K);
    K.Ident = 601;
    K.Place = 20;
    K.Duree = 2;
    K.DomaineCours.InclureIntervalle(1, 2);
    const Cardinal Cours = FBase->Table<TXiCours>()->CreerArticleSansControle(K);
    Cardinal IdentLien = 610;
    for (const auto& [Genre, Ressource] : {std::pair{qv::Classe, LaClasse}, std::pair{qv::Groupe, LeGroupe}}) {
      TypeRelationCoursRessource L{};
      FBase->Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
      L.Ident = ++IdentLien;
      L.NumeroCours = Cours;
      L.GenreRessource = Genre;
      L.NumeroRessource = Ressource;
      L.DomaineRelation = DomaineAnneeComplete;
      FBase->Table<TXiRelationCoursRessource>()->CreerArticleSansControle(L);
    }
  }
  Cardinal EleveDe(const String& ANom, const String& APrenom, TDateTime ANaissance, Cardinal AIdent, Cardinal ARegime) {
    const Cardinal N = Eleve(ANom);
    TXiEleve& T = *FBase->Table<TXiEleve>();
    TypeEleve E = T.Lire(N);
    E.Ident = AIdent;
    E.Prenom = APrenom;
    E.InfoNaissance.Date = ANaissance;
    E.ScolariteActive.NumeroRegimeEleve = ARegime;
    EXPECT_TRUE(T.ModifierArticleSansControle(N, E));
    return N;
  }
  Cardinal Matiere(Cardinal AIdent, const String& ACode, const String& ALibelle, const String& ALong) {
    TypeMatiere M{};
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Ident = AIdent;
    M.Code = ACode;
    M.Libelle = ALibelle;
    M.LibelleLong = ALong;
    return FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
  }
  String Dossier() { return Utf8VersString(FDossier.Chemin().string()); }
  DossierTemporaire FDossier;
};

TEST_F(VltExportControleAcces, FichiersOctetPourOctet) {
  // Today in the year: the groups of that day; the class of the year's last day, which Martin
  // has left by then.
  const TResultatExportControleAcces R = ExporterFichiersControleAcces(Dossier(), false, EncodeDate(2026, 10, 5));
  ASSERT_TRUE(R.Ecrit);
  EXPECT_EQ(R.Messages, std::vector<String>{u"Les données ont été exportées avec succès"});
  for (const char* Nom : {"EXP_ELEV.txt", "EXP_PROF.txt", "EXP_CLA.txt", "EXP_GRP.txt", "EXP_MAT.txt", "EXP_SRV.txt"}) {
    SCOPED_TRACE(Nom);
    ASSERT_TRUE(fs::exists(Attendus() / Nom));
    EXPECT_EQ(OctetsDe(FDossier.Chemin() / Nom), OctetsDe(Attendus() / Nom));
  }
  // The course once, though reached through its class and its group.
  EXPECT_EQ(OctetsDe(FDossier.Chemin() / "EXP_COU.txt"), "601,301,401,08:00,09:00,01/09/26,08/09/26\r\n");
  // After the year, the reference day is its last: Martin, without class then, has no groups.
  ASSERT_TRUE(ExporterFichiersControleAcces(Dossier(), true, EncodeDate(2027, 8, 1)).Ecrit);
  EXPECT_NE(OctetsDe(FDossier.Chemin() / "EXP_ELEV.txt").find("15/11/2012,,,\r\n"), std::string::npos);
  // One line a place of the day, numbered from 1, each with its two boundaries.
  const std::string Heures = OctetsDe(FDossier.Chemin() / "EXP_HEU.txt");
  EXPECT_EQ(std::count(Heures.begin(), Heures.end(), '\n'), 20);
  EXPECT_EQ(Heures.rfind("1,", 0), 0u) << Heures;
  EXPECT_NE(Heures.find("\r\n20,"), std::string::npos) << Heures;
}

TEST_F(VltExportControleAcces, FichiersExistantsEtFichierImpossible) {
  { std::ofstream(FDossier.Chemin() / "EXP_SRV.txt") << "ancien"; }
  const TResultatExportControleAcces Non = ExporterFichiersControleAcces(Dossier(), false, EncodeDate(2026, 10, 5));
  EXPECT_FALSE(Non.Ecrit);
  EXPECT_EQ(Non.Messages, std::vector<String>{u"L'export est annulé !"});
  EXPECT_EQ(OctetsDe(FDossier.Chemin() / "EXP_SRV.txt"), "ancien");
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "EXP_ELEV.txt"));

  // Replaced when asked; a folder standing at EXP_PROF.txt's name is named, the others written.
  fs::create_directories(FDossier.Chemin() / "EXP_PROF.txt" / "plein");
  const TResultatExportControleAcces Oui = ExporterFichiersControleAcces(Dossier(), true, EncodeDate(2026, 10, 5));
  EXPECT_TRUE(Oui.Ecrit);
  EXPECT_EQ(Oui.Messages, (std::vector<String>{u"Erreur lors de la création du fichier d'export EXP_PROF.txt",
                                               u"Les données ont été exportées avec succès"}));
  EXPECT_EQ(OctetsDe(FDossier.Chemin() / "EXP_SRV.txt"), OctetsDe(Attendus() / "EXP_SRV.txt"));
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "EXP_MAT.txt"));
}

TEST(ChampExportControleAcces, GuillemetsSeulementQuandIlLeFaut) {
  const struct {
    const char16_t* Valeur;
    const char16_t* Ecrit;
  } Cas[] = {{u"Durand", u"Durand"},         {u"", u""},
             {u"a,b", u"\"a,b\""},           {u"dit \"Jo\"", u"\"dit \"\"Jo\"\"\""},
             {u"l1\nl2", u"\"l1\nl2\""},     {u"l1\rl2", u"\"l1\rl2\""},
             {u"O'Neil; fils", u"O'Neil; fils"}};
  for (const auto& C : Cas) EXPECT_EQ(ChampExportControleAcces(C.Valeur), C.Ecrit);
  EXPECT_EQ(LigneExportControleAcces({u"1", u"a,b", u""}), u"1,\"a,b\",");
}

}  // namespace
}  // namespace qv
