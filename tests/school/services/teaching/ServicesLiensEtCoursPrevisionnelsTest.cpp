// The links between next year's forecast services and the forecast courses: a link made marks its
// father (a root, or a member keeping its grouping) and points its son to it, a deleted link leaves
// a root father, a refusal anywhere leaves everything as it was; a forecast course made from a
// service's hours (none for a father or without hours, the alignment's common level), its
// compositions in the order reduced, split, whole class with equal ones merged, and made again
// from three durations. The forecast services are the real ones, refusing a father's change
// when asked to.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServiceCoursPrevisionnel.h"
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.h"
#include "school/services/teaching/ServiceServicePrevisionnel.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "tests/support/tables/HookModificationsParArticle.h"

namespace qv {
namespace test {
namespace {

TypeDuree DureeEnHeures(double AHeures) { return TypeDuree::Creer(AHeures / 24.0); }

// The forecast services refusing to change a service's father, when asked to.
class TServicePrevisionnelRefusant : public TServiceServicePrevisionnel {
 public:
  using TServiceServicePrevisionnel::TServiceServicePrevisionnel;
  void ModifierPere(Cardinal N, Boolean AEstPere, Cardinal APere) override {
    if (FRefuser) throw Exception(u"Refus du service");
    TServiceServicePrevisionnel::ModifierPere(N, AEstPere, APere);
  }
  bool FRefuser = false;
};

class LiensEtCoursPrevisionnels : public ServicesEleves {
 protected:
  LiensEtCoursPrevisionnels() {
    FPrevisionnels = Creer<TServicePrevisionnelRefusant>(Liste(), nullptr, FBase.get());
    FMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"MATHS"; });
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"2NDE"; });
    FAutreNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"1ERE"; });
    FClasse = ClassePrev(u"2A", FNiveau);
    FBase->Parametres<TParametresGrille>()->SetDureeSequence(1.0 / 24);
  }

  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return CreerArticleVide(&Table<T>(), AChanger);
  }
  Cardinal ClassePrev(const String& ANom, Cardinal ANiveau) {
    return Article<TXiClassePrev>([&](TypeClassePrev& C) {
      C.Nom = ANom;
      C.NumeroNiveau = ANiveau;
    });
  }
  // A forecast service of the class as the table makes it, changed by AChanger.
  template <class F>
  Cardinal Service(F&& AChanger, Cardinal AClasse = 0) {
    return Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& S) {
      S.NumeroClassePrev = AClasse ? AClasse : FClasse;
      S.NumeroMatiere = FMatiere;
      AChanger(S);
    });
  }
  TypeServicePrevisionnel LireService(Cardinal N) { return Table<TXiServicePrevisionnel>().Lire(N); }
  TRef<IServiceRelationServicesPrevisionnels> Liens() { return GetServiceRelationServicesPrevisionnels(Liste()); }
  TRef<IServiceCoursPrevisionnel> Cours() { return GetServiceCoursPrevisionnel(Liste()); }

  TRef<TServicePrevisionnelRefusant> FPrevisionnels;
  Cardinal FMatiere = 0, FNiveau = 0, FAutreNiveau = 0, FClasse = 0;
};

// ---------------------------------------------------------------------------------------------
// Links between forecast services

TEST_F(LiensEtCoursPrevisionnels, UnLienMarqueSonPereRacineOuMembreEtYRattacheSonFils) {
  const Cardinal Regroupement = Service([](TypeServicePrevisionnel& S) { S.EstRegroupement = true; });
  // The father as it was (its own father), the creation form: the father then keeps that father,
  // or becomes its own when it had none.
  for (const bool SurModele : {false, true}) {
    for (const Cardinal PereDuPere : {Cardinal(0), Regroupement}) {
      SCOPED_TRACE(testing::Message() << "modele " << SurModele << " pere " << PereDuPere);
      const Cardinal Pere = Service([&](TypeServicePrevisionnel& S) {
        S.EstPere = false;
        S.NumeroServicePere = PereDuPere;
      });
      const Cardinal Fils = Service([](TypeServicePrevisionnel& S) { S.EstPere = false; });
      Cardinal Lien = 0;
      if (SurModele) {
        TypeRelationServicesPrevisionnels L{};
        L.NumeroServicePere = Pere;
        L.NumeroServiceFils = Fils;
        Liens()->CreerSurModele(L, Lien);
      } else {
        Liens()->Creer(Pere, Fils, Lien);
      }
      ASSERT_NE(Lien, 0u);
      EXPECT_EQ(Table<TXiRelationServicesPrevisionnels>().PereDeService(Fils), Pere);
      const Cardinal Attendu = PereDuPere ? PereDuPere : Pere;
      EXPECT_TRUE(LireService(Pere).EstPere);
      EXPECT_EQ(LireService(Pere).NumeroServicePere, Attendu);
      EXPECT_FALSE(LireService(Fils).EstPere);
      EXPECT_EQ(LireService(Fils).NumeroServicePere, Pere);
    }
  }
}

TEST_F(LiensEtCoursPrevisionnels, UnLienNEcritQueLesServicesQuiChangent) {
  // A root father and a son already under it: the link writes neither; a second son still
  // under no father is written once, and a missing service is still refused.
  const Cardinal Pere = Service([](TypeServicePrevisionnel&) {});
  TypeServicePrevisionnel Racine = LireService(Pere);
  Racine.NumeroServicePere = Pere;
  Table<TXiServicePrevisionnel>().Modifier(Pere, Racine);
  const Cardinal Fils = Service([&](TypeServicePrevisionnel& S) {
    S.EstPere = false;
    S.NumeroServicePere = Pere;
  });
  const Cardinal Autre = Service([](TypeServicePrevisionnel& S) { S.EstPere = false; });
  THookModificationsParArticle Ecrits(&Table<TXiServicePrevisionnel>());
  Table<TXiServicePrevisionnel>().AjouterHook(&Ecrits);
  Cardinal Lien = 0, AutreLien = 0;
  Liens()->Creer(Pere, Fils, Lien);
  Liens()->Creer(Pere, Autre, AutreLien);
  EXPECT_THROW(FPrevisionnels->ModifierPere(9999, true, Pere), EExceptionArticleInexistant);
  Table<TXiServicePrevisionnel>().RetirerHook(&Ecrits);
  EXPECT_EQ(Ecrits.FNombres, (std::map<Cardinal, int>{{Autre, 1}}));
  for (const Cardinal F : {Fils, Autre}) {
    EXPECT_FALSE(LireService(F).EstPere);
    EXPECT_EQ(LireService(F).NumeroServicePere, Pere);
  }
  EXPECT_TRUE(LireService(Pere).EstPere);
  EXPECT_EQ(LireService(Pere).NumeroServicePere, Pere);
}

TEST_F(LiensEtCoursPrevisionnels, UnLienSupprimeLaisseSonFilsPereRacine) {
  const Cardinal Pere = Service([](TypeServicePrevisionnel&) {});
  const Cardinal Fils = Service([](TypeServicePrevisionnel& S) { S.EstPere = false; });
  Cardinal Lien = 0;
  Liens()->Creer(Pere, Fils, Lien);

  Liens()->Supprimer(Lien);
  EXPECT_FALSE(Table<TXiRelationServicesPrevisionnels>().ArticleExiste(Lien));
  EXPECT_TRUE(LireService(Fils).EstPere);
  EXPECT_EQ(LireService(Fils).NumeroServicePere, Fils);
  EXPECT_ANY_THROW(Liens()->Supprimer(0));
  EXPECT_ANY_THROW(Liens()->Supprimer(Lien));
}

TEST_F(LiensEtCoursPrevisionnels, UnRefusLaisseLiensEtServicesCommeIlsEtaient) {
  const Cardinal Pere = Service([](TypeServicePrevisionnel& S) { S.EstPere = false; });
  const Cardinal AutrePere = Service([](TypeServicePrevisionnel& S) { S.EstPere = false; });
  const Cardinal Fils = Service([](TypeServicePrevisionnel& S) { S.EstPere = false; });
  Cardinal Lien = 0;
  Liens()->Creer(Pere, Fils, Lien);
  const auto Etat = [&] {
    return std::make_tuple(Table<TXiRelationServicesPrevisionnels>().NombreArticles(), LireService(AutrePere).EstPere,
                           LireService(AutrePere).NumeroServicePere, LireService(Fils).EstPere,
                           LireService(Fils).NumeroServicePere);
  };
  const auto Avant = Etat();

  // A second link of the same son: the table's unique index refuses it, nothing said created.
  Cardinal Second = 77;
  EXPECT_ANY_THROW(Liens()->Creer(AutrePere, Fils, Second));
  EXPECT_EQ(Second, 0u);
  // A father of none: refused before any service is touched.
  const Cardinal SansPere = Service([](TypeServicePrevisionnel& S) { S.EstPere = false; });
  EXPECT_ANY_THROW(Liens()->Creer(999, SansPere, Second));
  EXPECT_FALSE(LireService(SansPere).EstPere);
  EXPECT_EQ(LireService(SansPere).NumeroServicePere, 0u);
  EXPECT_EQ(Etat(), Avant);

  // The forecast services refusing the son's change: the link and the father's mark are undone;
  // refusing the deletion's change: the link stays.
  const Cardinal AutreFils = Service([](TypeServicePrevisionnel& S) { S.EstPere = false; });
  FPrevisionnels->FRefuser = true;
  EXPECT_ANY_THROW(Liens()->Creer(AutrePere, AutreFils, Second));
  EXPECT_ANY_THROW(Liens()->Supprimer(Lien));
  EXPECT_EQ(Etat(), Avant);
  EXPECT_EQ(Table<TXiRelationServicesPrevisionnels>().PereDeService(AutreFils), 0u);
  EXPECT_EQ(Table<TXiRelationServicesPrevisionnels>().PereDeService(Fils), Pere);
}

// ---------------------------------------------------------------------------------------------
// Forecast courses

using Composition = std::tuple<Cardinal, Integer, bool>;  // lessons, minutes, split
std::vector<Composition> Compositions(const TypeCoursPrevisionnel& C) {
  std::vector<Composition> R;
  for (const TypeCompositionCoursPrev& X : C.ListeCompositions.VersTableau())
    R.emplace_back(X.NombreCours, X.DureeCours.EnNombreUnites(1440), X.Dedoublement);
  return R;
}

TEST_F(LiensEtCoursPrevisionnels, UnCoursDeServiceSuitSesHeuresReduitesDedoubleesPuisClasseEntiere) {
  // Reduced 1 h and whole class 2.5 h give lessons of 1 h each: merged into one composition.
  const Cardinal S = Service([](TypeServicePrevisionnel& P) {
    P.EstPere = false;
    P.DureeReduite = DureeEnHeures(1);
    P.DureeDedoublee = DureeEnHeures(2);
    P.DureeClasse = DureeEnHeures(2.5);
  });
  Cardinal N = 0;
  Cours()->CreerPourService(S, 0, N);
  ASSERT_NE(N, 0u);
  const TypeCoursPrevisionnel C = Table<TXiCoursPrevisionnel>().Lire(N);
  EXPECT_EQ(C.NumeroNiveau, FNiveau);
  EXPECT_EQ(C.NumeroServicePrev, S);
  EXPECT_EQ(C.NumeroAlignementPrev, 0u);
  EXPECT_EQ(Compositions(C), (std::vector<Composition>{{2, 60, false}, {2, 60, true}, {1, 90, false}}));

  // Made again: a split hour and a whole-class hour stay apart; three zero durations give none,
  // level and service kept.
  Cours()->ReInitialiserSuivantDuree(N, DureeEnHeures(1), DureeEnHeures(1), TypeDuree{});
  EXPECT_EQ(Compositions(Table<TXiCoursPrevisionnel>().Lire(N)),
            (std::vector<Composition>{{1, 60, true}, {1, 60, false}}));
  Cours()->ReInitialiserSuivantDuree(N, TypeDuree{}, TypeDuree{}, TypeDuree{});
  const TypeCoursPrevisionnel Vide = Table<TXiCoursPrevisionnel>().Lire(N);
  EXPECT_TRUE(Compositions(Vide).empty());
  EXPECT_EQ(Vide.NumeroNiveau, FNiveau);
  EXPECT_EQ(Vide.NumeroServicePrev, S);
  EXPECT_ANY_THROW(Cours()->ReInitialiserSuivantDuree(999, DureeEnHeures(1), TypeDuree{}, TypeDuree{}));
}

TEST_F(LiensEtCoursPrevisionnels, UnPereOuUnServiceSansHeuresNADePasDeCours) {
  const Cardinal Pere = Service([](TypeServicePrevisionnel& P) { P.DureeClasse = DureeEnHeures(3); });
  const Cardinal SansHeures = Service([](TypeServicePrevisionnel& P) { P.EstPere = false; });
  for (const Cardinal S : {Pere, SansHeures}) {
    Cardinal N = 77;
    Cours()->CreerPourService(S, 0, N);
    EXPECT_EQ(N, 0u);
  }
  EXPECT_EQ(Table<TXiCoursPrevisionnel>().NombreArticles(), 0);
  Cardinal N = 77;
  EXPECT_ANY_THROW(Cours()->CreerPourService(999, 0, N));
  EXPECT_EQ(N, 0u);
}

TEST_F(LiensEtCoursPrevisionnels, LeCoursDUnAlignementPrendLeNiveauCommunDeSesClasses) {
  const Cardinal AutreClasse = ClassePrev(u"2B", FNiveau), Premiere = ClassePrev(u"1A", FAutreNiveau);
  // A service of the class on the alignment's line of the subject.
  const auto Aligne = [&](Cardinal AClasse, Cardinal ALigne) {
    return Service(
        [&](TypeServicePrevisionnel& P) {
          P.EstPere = false;
          P.NumeroAlignementMatiere = ALigne;
          P.DureeClasse = DureeEnHeures(1);
        },
        AClasse);
  };
  struct Cas {
    Cardinal AutreClasse, Niveau;
  };
  for (const Cas& X : {Cas{AutreClasse, FNiveau}, Cas{Premiere, 0}}) {
    SCOPED_TRACE(X.Niveau);
    const Cardinal G = Article<TXiAlignementPrevisionnel>([&](TypeAlignementPrevisionnel& A) { A.NumeroMatiere = FMatiere; });
    const Cardinal Ligne = Article<TXiAlignementMatierePrevisionnel>([&](TypeAlignementMatierePrevisionnel& L) {
      L.NumeroAlignementPrev = G;
      L.NumeroMatiere = FMatiere;
    });
    const Cardinal S = Aligne(FClasse, Ligne);
    Aligne(X.AutreClasse, Ligne);
    Cardinal N = 0;
    Cours()->CreerPourService(S, G, N);
    ASSERT_NE(N, 0u);
    const TypeCoursPrevisionnel C = Table<TXiCoursPrevisionnel>().Lire(N);
    EXPECT_EQ(C.NumeroNiveau, X.Niveau);
    EXPECT_EQ(C.NumeroServicePrev, 0u);
    EXPECT_EQ(C.NumeroAlignementPrev, G);
    EXPECT_EQ(Compositions(C), (std::vector<Composition>{{1, 60, false}}));
  }
}

TEST_F(LiensEtCoursPrevisionnels, NiveauEtSuppressionDesCoursVerifies) {
  Cardinal N = 0;
  Cours()->Creer(FNiveau, 0, 0, N);
  ASSERT_NE(N, 0u);
  EXPECT_ANY_THROW(Cours()->ModifierNiveau(N, 999));
  EXPECT_EQ(Table<TXiCoursPrevisionnel>().Lire(N).NumeroNiveau, FNiveau);
  // Each course done counts; one of none is an error of its own.
  const TRef<IResultat> R =
      Cours()->ModifierNiveauTableau(TCardinalDynArray{N, 999}, FAutreNiveau, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Supports<IResultatOperationTableau>(R));
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 1);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_EQ(Table<TXiCoursPrevisionnel>().Lire(N).NumeroNiveau, FAutreNiveau);
  EXPECT_ANY_THROW(Cours()->Supprimer(0));
  Cours()->Supprimer(N);
  EXPECT_FALSE(Table<TXiCoursPrevisionnel>().ArticleExiste(N));
}

}  // namespace
}  // namespace test
}  // namespace qv
