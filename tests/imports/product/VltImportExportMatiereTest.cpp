// The imports of subjects and of ready-made appraisal texts over the current school base.
#include "tests/imports/product/AideImportsTables.h"

#include "imports/product/VltImportExportAppreciation.h"
#include "imports/product/VltImportExportMatiere.h"
#include "school/services/people/VltProfesseur.h"
#include "school/services/teaching/VltMatiere.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace test {
namespace {

// Subjects: created with the meta-subject found (taking its colour) or created (keeping the
// default colour); an existing one, found whatever its case, counts one change for another long
// label and none for the same; the same file again makes nothing.
TEST_F(ImportClassesEtMatieres, Matieres) {
  const Cardinal Langues = ArticleEssai<TXiMetaMatiere>(*FBase, FIdentEssai, [](TypeMetaMatiere& M) {
    M.Libelle = u"Langues";
    M.CouleurMeta = 0x00FF00;
  });
  const Cardinal Francais = CreerMatiere(u"FRANCAIS", u"FR", 0, 0x123456, false, true);
  ASSERT_NE(Francais, 0u);
  ASSERT_TRUE(ModifierLibelleLongMatiere(Francais, u"Français"));
  TXiMatiere& Matieres = *FBase->Table<TXiMatiere>();
  TypeMatiere Defaut{};
  Matieres.InitialiserContenu(Defaut);

  const std::vector<String> Colonnes = {u"LIBELLE", u"CODE", u"LIBELLELONG", u"EQUIVALENCE"};
  const std::vector<String> Fichier = {
      u"ANGLAIS\tAGL\tAnglais LV1\tLangues",
      u"LATIN\tLAT\t\tLangues anciennes",
      u"FRANCAIS\tFR\tFrançais langue\t",
      u"francais\tfr\tFrançais langue\t",
  };
  auto Import = TImport::Creer<TImportMatiere>();
  EXPECT_EQ(Importer(*Import, Colonnes, Fichier), 4);
  EXPECT_EQ(Rapport(*Import), "\r\n- 2 matières ont été ajoutées\r\n- Une modification a été apportée sur une matière");

  const TypeMatiere Anglais = Matieres.Lire(NumeroMatiereDeLibelleEtCode(u"AGL", u"ANGLAIS"));
  EXPECT_EQ(Anglais.NumeroMetaMatiere, Langues);
  EXPECT_EQ(Anglais.CouleurMatiere, 0x00FF00);
  EXPECT_EQ(StringVersUtf8(Anglais.LibelleLong), "Anglais LV1");
  EXPECT_TRUE(Anglais.EstExtraite);
  const TypeMatiere Latin = Matieres.Lire(NumeroMatiereDeLibelleEtCode(u"LAT", u"LATIN"));
  ASSERT_NE(Latin.NumeroMetaMatiere, 0u);
  const TypeMetaMatiere Anciennes = FBase->Table<TXiMetaMatiere>()->Lire(Latin.NumeroMetaMatiere);
  EXPECT_EQ(StringVersUtf8(Anciennes.Libelle), "Langues anciennes");
  EXPECT_EQ(StringVersUtf8(Anciennes.LibelleLong), "Langues anciennes");
  EXPECT_EQ(Latin.CouleurMatiere, Defaut.CouleurMatiere);
  EXPECT_EQ(StringVersUtf8(Matieres.Lire(Francais).LibelleLong), "Français langue");

  const Cardinal Avant = Matieres.NombreArticles();
  auto Encore = TImport::Creer<TImportMatiere>();
  EXPECT_EQ(Importer(*Encore, Colonnes, Fichier), 4);
  EXPECT_EQ(Rapport(*Encore), "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(Matieres.NombreArticles(), Avant);
}

// The owner of a family or a text: shared for "*SPR*" or an empty first name; the teacher named
// when found, whoever is logged in; the logged-in identity only for a row naming nobody.
TEST_F(ImportClassesEtMatieres, ProprietaireDesAppreciations) {
  const Cardinal Durand = CreerProfesseur(u"Durand", u"Marie");
  ASSERT_NE(Durand, 0u);
  const TypeAuthentifiantCourant Sauve = AuthentifiantCourant();
  AuthentifiantCourant().Numero = 999;
  AuthentifiantCourant().Defini = true;
  const struct {
    const char* Nom;
    const char* Prenom;
    Cardinal Attendu;
  } Cas[] = {{"*SPR*", "Marie", 0},   {"Durand", "*SPR*", 0},  {"Durand", "", 0},
             {"DURAND", "marie", Durand}, {"Inconnu", "Paul", 0}, {"", "", 999}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(std::string(C.Nom) + " " + C.Prenom);
    EXPECT_EQ(ProfesseurAppreciationImport(Utf8VersString(C.Nom), Utf8VersString(C.Prenom)), C.Attendu);
  }
  AuthentifiantCourant() = Sauve;
  EXPECT_EQ(ProfesseurAppreciationImport(u"", u""), Sauve.Defini ? Sauve.Numero : 0u);
}

// Appraisal texts: a family made once for two rows that name it in another case, counted once;
// a "*SPR*" family and a text without first name shared; a text of another teacher in the
// family; a genre outside the kinds refused; the same file again makes nothing.
TEST_F(ImportClassesEtMatieres, Appreciations) {
  const Cardinal Durand = CreerProfesseur(u"Durand", u"Marie");
  const Cardinal Martin = CreerProfesseur(u"Martin", u"Paul");
  ASSERT_NE(Durand, 0u);
  ASSERT_NE(Martin, 0u);
  const std::vector<String> Colonnes = {u"Genre", u"NomCat", u"PrenomCat", u"LinCat", u"Lin", u"Nom", u"Prenom"};
  const std::vector<String> Fichier = {
      u"1\tDurand\tMarie\tTravail\tBon travail\tDurand\tMarie",
      u"1\tDURAND\tMARIE\ttravail\tBON TRAVAIL\tDurand\tMarie",
      u"2\t*SPR*\tMarie\tConseil\tPassage\tMartin\t",
      u"1\tDurand\tMarie\tTravail\tEfforts\tMartin\tPaul",
      u"11\tDurand\tMarie\tX\tY\tDurand\tMarie",
  };
  auto Import = TImport::Creer<TImportAppreciation>();
  EXPECT_EQ(Importer(*Import, Colonnes, Fichier), 4);
  EXPECT_EQ(FRefuses, std::vector<Integer>{5});
  EXPECT_EQ(Rapport(*Import),
            "\r\n- 3 appréciations génériques ont été ajoutées\r\n\r\nAutre donnée créée ou modifiée\r\n"
            "\r\n- 2 familles génériques ont été ajoutées");

  const TXiFamilleGenerique& Familles = *FBase->Table<TXiFamilleGenerique>();
  const TXiAppreciationGenerique& Textes = *FBase->Table<TXiAppreciationGenerique>();
  ASSERT_EQ(Familles.NombreArticles(), 2u);
  ASSERT_EQ(Familles.GetListeFamillesDeProfesseur(Durand).size(), 1u);
  const Cardinal Travail = Familles.GetListeFamillesDeProfesseur(Durand)[0];
  EXPECT_EQ(Familles.Lire(Travail).Genre, TypeGenreFamilleGenerique::Progression);
  ASSERT_EQ(Familles.GetListeFamillesDeProfesseur(0).size(), 1u);
  const Cardinal Conseil = Familles.GetListeFamillesDeProfesseur(0)[0];
  EXPECT_EQ(Familles.Lire(Conseil).Genre, TypeGenreFamilleGenerique::Conseil);
  EXPECT_NE(Textes.ChercherAppreciationGenerique(Travail, Durand, u"Bon travail", false), 0u);
  EXPECT_NE(Textes.ChercherAppreciationGenerique(Travail, Martin, u"Efforts", false), 0u);
  EXPECT_NE(Textes.ChercherAppreciationGenerique(Conseil, 0, u"Passage", false), 0u);
  EXPECT_EQ(Textes.NombreArticles(), 3u);

  auto Encore = TImport::Creer<TImportAppreciation>();
  EXPECT_EQ(Importer(*Encore, Colonnes, Fichier), 4);
  EXPECT_EQ(Rapport(*Encore), "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(Familles.NombreArticles(), 2u);
  EXPECT_EQ(Textes.NombreArticles(), 3u);
}

}  // namespace
}  // namespace test
}  // namespace qv
