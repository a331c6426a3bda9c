// The helpers over the current base's classes and their principal teachers: lookups by name,
// lists and counts without the empty class, the changes through the classes' service, the walk
// of a principal teacher's 3e classes and the post-bac flags that the students follow.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <tuple>

#include "school/services/teaching/VltClasse.h"
#include "school/services/teaching/VltGroupe.h"
#include "school/services/people/VltProfesseur.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

class VltClasse : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TypeMaquetteReleve M{};
    M.Ident = 1;
    Maquettes().SetNumeroMaquetteStandard(Maquettes().CreerArticleSansControle(M));
    // A class is linked to the grading periods on the standard report card.
    TypeBulletin B{};
    B.Ident = 1;
    FBase->Table<TXiBulletin>()->SetNumeroBulletinStandard(FBase->Table<TXiBulletin>()->CreerArticleSansControle(B));
  }
  TXiClasse& Classes() { return *FBase->Table<TXiClasse>(); }
  TXiMaquetteReleve& Maquettes() { return *FBase->Table<TXiMaquetteReleve>(); }
  Cardinal Classe(const String& ANom) {
    const Cardinal N = CreerClasse(ANom);
    EXPECT_NE(N, 0u) << StringVersUtf8(ANom);
    return N;
  }
  // The empty class, built in, as the initial articles make it.
  Cardinal ClasseVide(bool AExtraite) {
    TypeClasse K;
    Classes().InitialiserContenu(K);
    K.OrigineCreation = OCCL_Vide;
    K.EstExtrait = AExtraite;
    K.Ident = 900;
    const Cardinal N = Classes().CreerArticleSansControle(K);
    Classes().SetNumeroClasseVide(N);
    return N;
  }
  Cardinal Professeur(const String& ANom, const String& APrenom, Cardinal ACivilite = 0) {
    TypeProfesseur P{};
    P.Ident = 100 + FBase->Table<TXiProfesseur>()->NombreArticles();
    P.Nom = ANom;
    P.Prenom = APrenom;
    P.NumeroCivilite = ACivilite;
    return FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  }
  Cardinal Niveau(TypeOrigineCreationNiveau AOrigine, const String& ALibelle) {
    TypeNiveau L{};
    L.Ident = 200 + static_cast<Cardinal>(AOrigine);
    L.Libelle = ALibelle;
    const Cardinal N = FBase->Table<TXiNiveau>()->CreerArticleSansControle(L);
    FBase->Table<TXiNiveau>()->SetNiveauPredefini(AOrigine, N);
    return N;
  }
};

TEST_F(VltClasse, RecherchesListesEtCompte) {
  const Cardinal A = Classe(u"6ÈME A"), B = Classe(u"5B");
  EXPECT_EQ(TClasseVlt::GetArticleNumero(u"  6eme a "), A);
  EXPECT_EQ(TClasseVlt::GetArticleNumero(u"5A"), 0u);  // "5B" sorts after it
  EXPECT_EQ(CreerClasse(u"5B"), 0u);                   // the table refuses the name taken
  EXPECT_EQ(TClasseVlt::StrNom(9999), u"");
  EXPECT_THROW(TClasseVlt::StrGenreNotation(9999), EExceptionArticleInexistant);

  // The count of the visible extracted classes leaves the empty class out, extracted or not.
  for (bool VideExtraite : {false, true}) {
    SCOPED_TRACE(VideExtraite);
    TXiClasse& T = Classes();
    if (T.NumeroClasseVide() != 0) {
      T.SetNumeroClasseVide(0);
      T.Supprimer(T.NumeroDeIdent(900));
    }
    const Cardinal Vide = ClasseVide(VideExtraite);
    for (Cardinal N : {A, B}) {
      TypeClasse K = T.Lire(N);
      K.EstExtrait = N == A;
      T.Modifier(N, K);
    }
    EXPECT_EQ(TClasseVlt::GetNbrClasses(), 2u);
    EXPECT_EQ(TClasseVlt::GetListeClasses(), (TCardinalDynArray{A, B}));
    EXPECT_EQ(TClasseVlt::GetListeArticlesNonHistoriques().size(), 3u);
    EXPECT_EQ(GetNombreClassesVisiblesExtraites(), 1);
    EXPECT_EQ(TClasseVlt::GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC(), TCardinalDynArray{A});
    EXPECT_EQ(TClasseVlt::GetListeArticleVisibleDeLAnneeScolaireSelonNomASC(), (TCardinalDynArray{B, A}));
    EXPECT_NE(Vide, 0u);
  }
}

TEST_F(VltClasse, ProfesseursPrincipaux) {
  TXiCivilite& Civilites = *FBase->Table<TXiCivilite>();
  TypeCivilite C{};
  C.Ident = 1;
  C.Nom = u"M.";
  const Cardinal M = Civilites.CreerArticleSansControle(C);
  const Cardinal Dupont = Professeur(u"Dupont", u"Jean", M), Durand = Professeur(u"Durand", u"Anne");
  const Cardinal K = Classe(u"3A");
  EXPECT_EQ(TClasseVlt::StrProfesseursPrincipal(K), u"");

  // 0 and a teacher: he becomes the first one, the second stays empty.
  EXPECT_TRUE(ModifierProfsPrincipauxClasse(K, 0, Durand));
  EXPECT_EQ(Classes().Lire(K).NumeroProfPrincipal, Durand);
  EXPECT_EQ(Classes().Lire(K).NumeroProfPrincipal2, 0u);
  EXPECT_FALSE(ModifierProfsPrincipauxClasse(0, Dupont, 0));

  // A second one given to a class without a first becomes its first.
  ModifierProfsPrincipauxClasse(K, 0, 0);
  ModifierProfPrincipal2Classe(K, Dupont);
  EXPECT_EQ(Classes().Lire(K).NumeroProfPrincipal, Dupont);
  EXPECT_EQ(TClasseVlt::StrProfesseursPrincipal(K), TProfesseur::StrProfesseur(Dupont, true, true));
  ModifierProfPrincipalClasse(K, Durand);
  ModifierProfPrincipal2Classe(K, Dupont);
  EXPECT_EQ(TClasseVlt::StrProfesseursPrincipal(K),
            TProfesseur::StrProfesseur(Durand, true, true) + u", " + TProfesseur::StrProfesseur(Dupont, true, true));
  EXPECT_FALSE(ModifierProfPrincipalClasse(9999, Durand));  // the service raises

  // 3e, 4e, 3e in the index's order: the first walk stops at the 4e.
  const Cardinal N3 = Niveau(OCN_Pre_3EME, u"3EME"), N4 = Niveau(OCN_Pre_4EME, u"4EME");
  // Clearing both teachers at once: the service moves the second up when the first goes, so
  // the second one stays as the first; a second call clears him.
  ModifierProfsPrincipauxClasse(K, 0, 0);
  EXPECT_EQ(Classes().Lire(K).NumeroProfPrincipal, Dupont);
  ModifierProfsPrincipauxClasse(K, 0, 0);
  EXPECT_EQ(Classes().Lire(K).NumeroProfPrincipal, 0u);
  const Cardinal C1 = Classe(u"3B"), C2 = Classe(u"4B"), C3 = Classe(u"3C");
  // The level changed through the classes' service.
  for (auto [Classe, Niveau] : {std::pair{C1, N3}, std::pair{C2, N4}, std::pair{C3, N3}}) {
    ASSERT_TRUE(ModifierNiveauClasse(Classe, Niveau, false));
    EXPECT_EQ(Classes().Lire(Classe).NumeroNiveau, Niveau);
    ASSERT_TRUE(ModifierProfPrincipalClasse(Classe, Dupont));
  }
  TCardinalDynArray Vues;
  FBase->Table<TXiProfesseur>()->Courant().Acceder(Dupont);
  Classes().Courant().Acceder(C2);
  EXPECT_FALSE(ParcourirClassesDuProfesseurPrincipalCourant(
      [&](void*) {
        Vues.push_back(Classes().Courant().NumeroArticleCourant());
        return false;
      },
      nullptr));
  EXPECT_EQ(Vues, TCardinalDynArray{C1});
  EXPECT_EQ(Classes().Courant().NumeroArticleCourant(), C2);
  EXPECT_TRUE(EstProfesseurPrincipalDe3eme(Dupont));
  EXPECT_TRUE(EstProfesseurPrincipal(Dupont));
  EXPECT_FALSE(EstProfesseurPrincipal(Durand));
}

TEST_F(VltClasse, ExportPostBacSuiviParLesEleves) {
  const Cardinal K = Classe(u"TS1"), Autre = Classe(u"TS2");
  const Cardinal Dedans = Eleve(u"Dedans"), Dehors = Eleve(u"Dehors");
  TXiRelationRessourceEleve& Relations = *FBase->Table<TXiRelationRessourceEleve>();
  for (auto [E, C] : {std::pair{Dedans, K}, std::pair{Dehors, Autre}}) {
    TypeRelationRessourceEleve R;
    Relations.InitialiserContenu(R);
    R.NumeroRessource = C;
    R.NumeroEleve = E;
    Relations.Creer(R);
  }
  ModifierEstExtraitPostBacClasse(K, true);
  TXiEleve_Base& Eleves = *test::TableEleves(*FBase);
  EXPECT_TRUE(Classes().Lire(K).EstExtraitPostBac);
  EXPECT_TRUE(Eleves.Lire(Dedans).EstExportePostBac);
  EXPECT_FALSE(Eleves.Lire(Dehors).EstExportePostBac);

  // Below 9.0.0.16 every class and its students lose it; below 11.0.0.4 the classes' stored
  // flags are given to their students again.
  TraitementApresChargementBaseClasses(4u);
  EXPECT_FALSE(Classes().Lire(K).EstExtraitPostBac);
  EXPECT_FALSE(Eleves.Lire(Dedans).EstExportePostBac);
  TypeClasse C = Classes().Lire(Autre);
  C.EstExtraitPostBac = true;
  Classes().Modifier(Autre, C);
  TraitementApresChargementBaseClasses(8u);
  EXPECT_TRUE(Eleves.Lire(Dehors).EstExportePostBac);
  EXPECT_FALSE(Eleves.Lire(Dedans).EstExportePostBac);
}

// The teaching teams, from the courses' teachers: each teacher once, in the courses' order;
// the class's teachers ascending; a teacher of a group's course is not in the class's team.
TEST_F(VltClasse, EquipesPedagogiques) {
  const Cardinal K = Classe(u"5A"), P1 = Professeur(u"Un", u"A"), P2 = Professeur(u"Deux", u"B"),
                 P3 = Professeur(u"Trois", u"C");
  TypeGroupe Gr{};
  Gr.Ident = 77;
  Gr.NomVELTRAC = u"Latin";
  const Cardinal G = FBase->Table<TXiGroupe>()->CreerArticleSansControle(Gr);
  TXiRelationCoursRessource& Relations = *FBase->Table<TXiRelationCoursRessource>();
  const auto Lier = [&](Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationCoursRessource R{};
    R.Ident = 300 + Relations.NombreArticles();
    R.NumeroCours = ACours;
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    Relations.CreerArticleSansControle(R);
  };
  for (auto [Cours, Genre, Ressource] : {std::tuple{1u, qv::Classe, K}, std::tuple{1u, qv::Professeur, P2},
                                         std::tuple{2u, qv::Professeur, P1}, std::tuple{2u, qv::Classe, K},
                                         std::tuple{2u, qv::Professeur, P2}, std::tuple{3u, qv::Groupe, G},
                                         std::tuple{3u, qv::Professeur, P3}})
    Lier(Cours, Genre, Ressource);

  EXPECT_EQ(TClasseVlt::GetTableauEquipePedagogiqueDeClasse(K, true), (TCardinalDynArray{P2, P1}));
  EXPECT_TRUE(TClasseVlt::GetTableauEquipePedagogiqueDeClasse(0, true).empty());
  EXPECT_EQ(TGroupe::GetTableauEquipePedagogiqueDeGroupe(G), TCardinalDynArray{P3});
  EXPECT_EQ(GetProfesseursDeClasse(K), (TCardinalDynArray{std::min(P1, P2), std::max(P1, P2)}));
  TCardinalDynArray Tableau{42};
  EXPECT_EQ(RemplirTableauProfesseursDeClasse(Tableau, 9999), 0);
  EXPECT_TRUE(Tableau.empty());
  EXPECT_EQ(RemplirTableauProfesseursDeClasse(Tableau, K), 2);

  EXPECT_TRUE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(P1, K, false));
  EXPECT_FALSE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(P3, K, true));
  EXPECT_FALSE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(0, K, true));
  EXPECT_TRUE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(P3, G));
  EXPECT_FALSE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(P3, 0));
}

}  // namespace
}  // namespace test
}  // namespace qv
