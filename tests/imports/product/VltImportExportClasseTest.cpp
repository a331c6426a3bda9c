// The imports of classes and groups over the current school base.
#include "tests/imports/product/AideImportsTables.h"

#include "core/base/DateHeure.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportClasse.h"
#include "imports/product/VltImportExportGroupe.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/teaching/VltClasse.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_SousFamille.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"

namespace qv {
namespace test {
namespace {

const std::vector<String> cColonnesClasse = {u"NOM",      u"NIVEAU",   u"PROF_PRINC1", u"PROF_PRINC2", u"FAMILLES",
                                             u"NOTATION", u"Bulletin", u"Releve",      u"Conseil"};

class ImportClasses : public ImportClassesEtMatieres {
 protected:
  void SetUp() override {
    ImportClassesEtMatieres::SetUp();
    FSixieme = ArticleEssai<TXiNiveau>(*FBase, FIdentEssai, [](TypeNiveau& N) { N.Libelle = u"Sixième"; });
    // Two grading periods before any class, so that every class made links to both; the second
    // is the base's current one.
    FPeriode1 = ArticleEssai<TXiPeriodeNotation>(*FBase, FIdentEssai, [](TypePeriodeNotation& P) { P.Libelle = u"P1"; });
    FPeriode2 = ArticleEssai<TXiPeriodeNotation>(*FBase, FIdentEssai, [](TypePeriodeNotation& P) { P.Libelle = u"P2"; });
    TypeEtatNotation Etat = EtatNotationCourant();
    Etat.NumeroPeriodeNotationCourante = FPeriode2;
    ContexteNotation()->SetEtat(Etat);
    Boolean Cree = false;
    F5B = ChercherOuCreerClasseImport(u"5B", Cree);
    ASSERT_NE(F5B, 0u);
  }
  TypeClasse Classe(Cardinal N) { return FBase->Table<TXiClasse>()->Lire(N); }
  TypeRelationPeriodeNotationClasse Lien(Cardinal AClasse, Cardinal APeriode) {
    auto& T = *FBase->Table<TXiRelationPeriodeNotationClasse>();
    return T.Lire(T.GetNumeroRelation(AClasse, APeriode));
  }

  Cardinal FSixieme = 0, FPeriode1 = 0, FPeriode2 = 0, F5B = 0;
};

// A new class takes every column it is given; an existing one whose level names nothing keeps
// its level, and without a first principal-teacher column takes both teachers from the second.
// The same file again creates nothing and counts as changed only the class whose report-card
// template and council date are given; a preview changes nothing.
TEST_F(ImportClasses, CreationModificationEtReimport) {
  const std::vector<String> Fichier = {
      u"6A\tSixième\tDurand Marie,Martin Paul\tLeroy Anne\t<Options>Latin\tTrimestrielle\tTrimestriel\tRelevé court\t15/12/2026",
      u"5B\tInconnu\t\tRoux Léa,Petit Jean\t\t\t\t\t",
  };
  const Cardinal Niveau5B = Classe(F5B).NumeroNiveau;
  auto Import = TImport::Creer<TImportClasse>();
  EXPECT_EQ(Importer(*Import, cColonnesClasse, Fichier), 2);
  EXPECT_EQ(Rapport(*Import),
            "\r\n- Une classe a été ajoutée\r\n- Une classe a été modifiée"
            "\r\n\r\nAutres données créées ou modifiées\r\n"
            "\r\n- Une maquette de bulletin a été ajouté\r\n- Une maquette de relevé de notes a été ajouté"
            "\r\n- 4 professeurs ont été ajoutés\r\n- Une famille a été ajoutée\r\n- Une rubrique a été ajoutée");

  const Cardinal N6A = NumeroClasseImport(u"6A");
  ASSERT_NE(N6A, 0u);
  const TypeClasse C6A = Classe(N6A);
  EXPECT_EQ(C6A.NumeroNiveau, FSixieme);
  EXPECT_EQ(C6A.GenreNotation, Trimestrielle);
  EXPECT_EQ(C6A.NumeroProfPrincipal, NumeroProfesseurImport(u"Durand", u"Marie"));
  EXPECT_EQ(C6A.NumeroProfPrincipal2, NumeroProfesseurImport(u"Martin", u"Paul"));
  EXPECT_EQ(NumeroProfesseurImport(u"Leroy", u"Anne"), 0u) << "the second column is ignored";
  Boolean Cree = true;
  EXPECT_EQ(C6A.NumeroMaquetteReleve, ChercherOuCreerMaquetteReleveImport(u"Relevé court", Cree));
  EXPECT_FALSE(Cree);
  // The template reaches every grading-period link, the year's included; the council date only
  // the current period's.
  const Cardinal Trimestriel = ChercherOuCreerBulletinImport(u"Trimestriel", Cree);
  const TCardinalDynArray Liens = FBase->Table<TXiRelationPeriodeNotationClasse>()->GetListeRelationsDeClasse(N6A);
  ASSERT_EQ(Liens.size(), 3u);
  for (Cardinal L : Liens) EXPECT_EQ(FBase->Table<TXiRelationPeriodeNotationClasse>()->Lire(L).NumeroBulletin, Trimestriel);
  EXPECT_EQ(Lien(N6A, FPeriode2).DateConseilSaisie, EncodeDate(2026, 12, 15));
  EXPECT_EQ(Lien(N6A, FPeriode1).DateConseilSaisie, 0.0);
  // Filed into the sub-family Latin of the family Options.
  const TXiFamille& Familles = *FBase->Table<TXiFamille>();
  const Cardinal Options = Familles.NumeroDeChamp(Familles.FIndexNom, &TypeFamille::Nom, String(u"Options"));
  ASSERT_NE(Options, 0u);
  const Cardinal Latin = ChercherOuCreerSousFamilleImport(u"Latin", Options, Cree);
  EXPECT_FALSE(Cree);
  EXPECT_NE(FBase->Table<TXiRelationFamille>()->ChercherRelation(Latin, N6A, FAM_Classe), 0u);

  const TypeClasse C5B = Classe(F5B);
  EXPECT_EQ(C5B.NumeroNiveau, Niveau5B) << "no level of that label";
  EXPECT_EQ(FBase->Table<TXiNiveau>()->ChercherParLibelle(u"Inconnu"), 0u) << "not created";
  EXPECT_EQ(C5B.NumeroProfPrincipal, NumeroProfesseurImport(u"Roux", u"Léa"));
  EXPECT_EQ(C5B.NumeroProfPrincipal2, NumeroProfesseurImport(u"Petit", u"Jean"));

  const auto NombreArticles = [&] {
    return std::vector<Cardinal>{FBase->Table<TXiClasse>()->NombreArticles(), FBase->Table<TXiProfesseur>()->NombreArticles(),
                                 FBase->Table<TXiFamille>()->NombreArticles(), FBase->Table<TXiSousFamille>()->NombreArticles(),
                                 FBase->Table<TXiNiveau>()->NombreArticles()};
  };
  const std::vector<Cardinal> Avant = NombreArticles();
  auto Encore = TImport::Creer<TImportClasse>();
  EXPECT_EQ(Importer(*Encore, cColonnesClasse, Fichier), 2);
  EXPECT_EQ(Rapport(*Encore), "\r\n- Une classe a été modifiée");
  EXPECT_EQ(NombreArticles(), Avant);

  auto Apercu = TImport::Creer<TImportClasse>();
  EXPECT_EQ(Importer(*Apercu, cColonnesClasse, {u"4C\tSixième\tDurand Marie\t\t\tSemestrielle\tAnnuel\t\t"}, true), 1);
  EXPECT_EQ(Rapport(*Apercu), "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(NombreArticles(), Avant);
}

// The grading rhythm: an empty value keeps the class's own, each label gives its rhythm, and a
// label outside the list reads, corrected, as "Indéterminée"; a read without correction reports
// it. Setting it counts no change.
TEST_F(ImportClasses, GenreDeNotation) {
  ASSERT_TRUE(ModifierGenreNotationClasse(F5B, Semestrielle));
  const struct {
    const char* Valeur;
    TypeGenreNotation Attendu;
  } Cas[] = {{"", Semestrielle},         {"Trimestrielle", Trimestrielle}, {"continue", Annuelle},
             {"Multiple", Multiple},     {"Indéterminée", Aucun},          {"Semestrielle", Semestrielle},
             {"Hebdomadaire", Aucun}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Valeur);
    auto Import = TImport::Creer<TImportClasse>();
    EXPECT_EQ(Importer(*Import, {u"NOM", u"NOTATION"}, {u"5B\t" + Utf8VersString(C.Valeur)}), 1);
    EXPECT_EQ(Classe(F5B).GenreNotation, C.Attendu);
    EXPECT_EQ(Rapport(*Import), "Aucune nouvelle donnée n'a été importée") << "a rhythm is not counted";
  }
  TChampImportGenreNotationVLT Champ(u"NOTATION", false);
  String Faux = u"Hebdomadaire";
  EXPECT_THROW(Champ.SetFrom(Faux, TOptionsFormatImportExport{}, false), EExceptionImportExportEnumere);
}

// Groups: a group made with its rhythm and linked to two classes, the missing one created; the
// same file again makes nothing; another rhythm for an existing group counts it as changed.
TEST_F(ImportClasses, Groupes) {
  const std::vector<String> Colonnes = {u"GROUPE", u"CLASSE", u"NOTATION"};
  const std::vector<String> Fichier = {u"Latin\t5B,6B\tSemestrielle", u"Grec\t\t"};
  auto Import = TImport::Creer<TImportGroupe>();
  EXPECT_EQ(Importer(*Import, Colonnes, Fichier), 2);
  EXPECT_EQ(Rapport(*Import),
            "\r\n- 2 groupes ont été ajoutés\r\n\r\nAutres données créées ou modifiées\r\n"
            "\r\n- 2 relations classe/groupe ont été ajoutées\r\n- Une classe a été ajoutée");
  const TXiGroupe& Groupes = *FBase->Table<TXiGroupe>();
  const Cardinal Latin = Groupes.ChercherParNom(u"Latin");
  ASSERT_NE(Latin, 0u);
  EXPECT_EQ(Groupes.Lire(Latin).GenreNotation, Semestrielle);
  const Cardinal N6B = NumeroClasseImport(u"6B");
  ASSERT_NE(N6B, 0u);
  for (Cardinal C : {F5B, N6B}) {
    Boolean Cree = true;
    EXPECT_NE(ChercherOuCreerRelationGroupeClasseImport(C, Latin, Cree), 0u);
    EXPECT_FALSE(Cree) << C;
  }

  auto Encore = TImport::Creer<TImportGroupe>();
  EXPECT_EQ(Importer(*Encore, Colonnes, Fichier), 2);
  EXPECT_EQ(Rapport(*Encore), "Aucune nouvelle donnée n'a été importée");

  auto Rythme = TImport::Creer<TImportGroupe>();
  EXPECT_EQ(Importer(*Rythme, Colonnes, {u"Grec\t\tTrimestrielle", u"Latin\t\tSemestrielle"}), 2);
  EXPECT_EQ(Rapport(*Rythme), "\r\n- Un groupe a été modifié");
  EXPECT_EQ(Groupes.Lire(Groupes.ChercherParNom(u"Grec")).GenreNotation, Trimestrielle);
}

}  // namespace
}  // namespace test
}  // namespace qv
