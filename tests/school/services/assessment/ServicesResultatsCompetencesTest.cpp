// The students' competence results over a school base: the exam record made, pointed and dropped
// as the results at a stage come and go, a result's deletion with the results below it (all or
// nothing), the "LVE-A2" results given from the classes' framework, a subject's modern-language
// flag and a class change, the one-field changes; the element, competence and sub-item results'
// checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/Resultat.h"
#include "school/services/assessment/ServicesExamens.h"
#include "school/services/assessment/ServicesResultatsCompetences.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tables/ResultatOperationTableau.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

using L = TCardinalDynArray;
constexpr TDateTime cDebutAnnee = 46266, cFinAnnee = 46568;

// The sub-item results' service failing on one result's deletion.
class TSousItemsEssai : public TServiceRelationEleveSousItem {
 public:
  using TServiceRelationEleveSousItem::TServiceRelationEleveSousItem;
  void Supprimer(Cardinal N) override {
    if (N == Refuse) throw Exception(u"refus voulu");
    TServiceRelationEleveSousItem::Supprimer(N);
  }
  Cardinal Refuse = 0;
};

// The service of the local list's row of that class, made over ABase in AListe.
void CreerServiceDeRangee(const char16_t* AClasse, TListeProxiesServicesInvocables* AListe, TBaseXiVlt* ABase) {
  for (const TRangeeListeServices& R : RangeesListeServicesLocaux())
    if (String(R.Classe) == AClasse && R.Creation) return (*R.Creation)(AListe, nullptr, ABase);
  FAIL() << "no row";
}

class ServicesResultatsCompetences : public ::testing::Test {
 protected:
  ServicesResultatsCompetences() {
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cFinAnnee, cDebutAnnee);
    Creer<TServiceRelationElevePilierDeCompetence>(Liste(), FBase.get());
    Creer<TServiceRelationEleveCompetence>(Liste(), FBase.get());
    Creer<TServiceRelationEleveElementPilier>(Liste(), FBase.get());
    FSousItems = Creer<TSousItemsEssai>(Liste(), FBase.get());
    Creer<TServiceInfosBrevetEleve>(Liste(), FBase.get());
    CreerServiceDeRangee(u"TServiceRelationClassePilierDeCompetence", Liste(), FBase.get());
    FP3 = Article<TXiPalier>([](TypePalier& P) { P.Code = P.Libelle = u"P3"; P.Ordre = 3; });
    FP4 = Article<TXiPalier>([](TypePalier& P) { P.Code = P.Libelle = u"P4"; P.Ordre = 4; });
    FLVE = Article<TXiPilierDeCompetence>([](TypePilierDeCompetence& P) { P.Code = P.Libelle = u"LVE-A2"; P.Ordre = 1; });
    FMath = Article<TXiPilierDeCompetence>([](TypePilierDeCompetence& P) { P.Code = P.Libelle = u"MATH"; P.Ordre = 2; });
    FFrancais = Article<TXiPilierDeCompetence>([](TypePilierDeCompetence& P) { P.Code = P.Libelle = u"LANGFRANC"; P.Ordre = 3; });
    FNiveau = Article<TXiNiveauDAcquisition>([](TypeNiveauDAcquisition& N) { N.Libelle = u"Acquis"; N.Ordre = 1; });
    F3A = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"3A"; });
    F3B = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"3B"; });
    FAnglais = Article<TXiMatiere>([](TypeMatiere& M) { M.Code = M.Libelle = u"ANG"; M.EstLVE = true; });
    FEspagnol = Article<TXiMatiere>([](TypeMatiere& M) { M.Code = M.Libelle = u"ESP"; M.EstLVE = true; });
    FProf = Article<TXiProfesseur>([](TypeProfesseur& P) { P.Nom = u"DUPONT"; });
    FAlice = Eleve(u"ALICE", F3A);
    FBob = Eleve(u"BOB", F3A);
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServiceRelationElevePilierDeCompetence> Piliers() { return GetServiceRelationElevePilierDeCompetence(Liste()); }
  TRef<IServiceRelationEleveCompetence> Competences() { return GetServiceRelationEleveCompetence(Liste()); }
  TRef<IServiceRelationEleveElementPilier> Elements() { return GetServiceRelationEleveElementPilier(Liste()); }
  TRef<IServiceRelationEleveSousItem> SousItems() { return GetServiceRelationEleveSousItem(Liste()); }
  TXiRelationElevePilierDeCompetence& Relations() { return Table<TXiRelationElevePilierDeCompetence>(); }

  // A student in the class over the whole year.
  Cardinal Eleve(const char16_t* ANom, Cardinal AClasse) {
    const Cardinal E = Article<TXiEleve>([&](TypeEleve& X) { X.Nom = ANom; });
    Membre(E, AClasse);
    return E;
  }
  void Membre(Cardinal AEleve, Cardinal AClasse) {
    Article<TXiRelationRessourceEleve>([&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = TypeGenreRessource::Classe;
      R.NumeroRessource = AClasse;
      R.NumeroEleve = AEleve;
      R.DateDebut = cDebutAnnee;
      R.DateFin = cFinAnnee;
    });
  }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse) {
    return Article<TXiService>([&](TypeService& S) {
      S.GenreService = GS_Matiere;
      S.NumeroMatiere = AMatiere;
      S.NumeroClasse = AClasse;
      S.NumeroProfesseur = FProf;
    });
  }
  // The class follows the pillar at the stage (with the stage-pillar link the framework has).
  Cardinal ClassePilier(Cardinal AClasse, Cardinal APilier, Cardinal APalier) {
    auto& PP = Table<TXiRelationPalierPilierDeCompetence>();
    if (PP.GetNumeroRelation(APalier, APilier) == 0)
      Article<TXiRelationPalierPilierDeCompetence>([&](TypeRelationPalierPilierDeCompetence& R) {
        R.NumeroPalier = APalier;
        R.NumeroPilierDeCompetence = APilier;
        R.OrdreDansPalier = Integer(PP.NombreArticles()) + 1;
      });
    return Article<TXiRelationClassePilierDeCompetence>([&](TypeRelationClassePilierDeCompetence& R) {
      R.NumeroClasse = AClasse;
      R.NumeroPilierDeCompetence = APilier;
      R.NumeroPalier = APalier;
    });
  }
  Cardinal Resultat(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService = 0) {
    Cardinal N = 0;
    Piliers()->Creer(AEleve, APilier, APalier, AService, N);
    return N;
  }
  // The student's exam record at the stage and the result it points to; {0, 0} without one.
  std::pair<Cardinal, Cardinal> Brevet(Cardinal AEleve, Cardinal APalier) {
    const Cardinal I = Table<TXiInfosBrevetEleve>().GetNumeroInfosBrevet(AEleve, APalier);
    return {I, I ? Table<TXiInfosBrevetEleve>().Lire(I).NumeroRelationElevePilier : 0};
  }
  // The student's results as (pillar, stage, service), sorted.
  std::vector<std::tuple<Cardinal, Cardinal, Cardinal>> ResultatsDe(Cardinal AEleve) {
    std::vector<std::tuple<Cardinal, Cardinal, Cardinal>> R;
    for (const Cardinal N : Relations().GetListeRelationsDEleve(AEleve)) {
      const TypeRelationElevePilierDeCompetence& X = Relations().Lire(N);
      R.emplace_back(X.NumeroPilierDeCompetence, X.NumeroPalier, X.NumeroService);
    }
    std::sort(R.begin(), R.end());
    return R;
  }
  // An element of the pillar at P3 with one competence and its one sub-item.
  struct TBranche {
    Cardinal Element, Competence, SousItem;
  };
  TBranche Branche(Cardinal APilier) {
    TBranche B;
    B.Element = Article<TXiElementPilierDeCompetence>([&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = APilier;
      E.NumeroPalier = FP3;
      E.Ordre = Integer(APilier);
      E.Libelle = u"E" + IntToStr(Integer(APilier));
    });
    B.Competence = Article<TXiCompetence>([&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = B.Element;
      C.Ordre = 1;
      C.IdCompetence = C.Libelle = u"C" + IntToStr(Integer(APilier));
    });
    B.SousItem = Article<TXiSousItem>([&](TypeSousItem& S) {
      S.NumeroCompetence = B.Competence;
      S.Ordre = 1;
      S.IdSousItem = S.Libelle = u"S" + IntToStr(Integer(APilier));
    });
    return B;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TSousItemsEssai> FSousItems;
  Cardinal FIdent = 0, FP3 = 0, FP4 = 0, FLVE = 0, FMath = 0, FFrancais = 0, FNiveau = 0, F3A = 0, F3B = 0;
  Cardinal FAnglais = 0, FEspagnol = 0, FProf = 0, FAlice = 0, FBob = 0;
};

// The student's first result at a stage gives him his exam record there, pointing to none for
// another pillar; his first "LVE-A2" result there points it, a second one (another service) leaves
// it. Deleting the pointed result clears the link, one of two results at the stage keeps the
// record, the last one takes it.
TEST_F(ServicesResultatsCompetences, LeDossierDExamenSuitLesResultatsDuPalier) {
  const Cardinal Anglais = Service(FAnglais, F3A), Espagnol = Service(FEspagnol, F3A);
  const Cardinal Math = Resultat(FAlice, FMath, FP3);
  const Cardinal Dossier = Brevet(FAlice, FP3).first;
  ASSERT_NE(Dossier, 0u);
  EXPECT_EQ(Brevet(FAlice, FP3).second, 0u);
  const Cardinal LVE1 = Resultat(FAlice, FLVE, FP3, Anglais);
  EXPECT_EQ(Brevet(FAlice, FP3), std::make_pair(Dossier, LVE1));
  const Cardinal LVE2 = Resultat(FAlice, FLVE, FP3, Espagnol);
  EXPECT_EQ(Brevet(FAlice, FP3), std::make_pair(Dossier, LVE1));
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().NombreArticles(), 1);

  // A second result of the same four values is refused, the level undone.
  Cardinal Refuse = 0;
  Resultat(FBob, FMath, FP4);
  EXPECT_ANY_THROW(Piliers()->Creer(FBob, FMath, FP4, 0, Refuse));
  EXPECT_EQ(Relations().GetListeRelationsDEleve(FBob).size(), 1u);
  EXPECT_NE(Brevet(FBob, FP4).first, 0u);

  Piliers()->Supprimer(LVE1);
  EXPECT_EQ(Brevet(FAlice, FP3), std::make_pair(Dossier, Cardinal(0)));
  Piliers()->Supprimer(Math);
  EXPECT_EQ(Brevet(FAlice, FP3).first, Dossier);
  Piliers()->Supprimer(LVE2);
  EXPECT_EQ(Brevet(FAlice, FP3).first, 0u);
  EXPECT_FALSE(Table<TXiInfosBrevetEleve>().ArticleExiste(Dossier));

  // Each check before anything is made: a missing student, pillar, stage or service.
  const struct {
    Cardinal Eleve, Pilier, Palier, Service;
  } Manquants[] = {{0, FMath, FP3, 0}, {9999, FMath, FP3, 0}, {FAlice, 0, FP3, 0}, {FAlice, FMath, 0, 0},
                   {FAlice, FMath, FP3, 9999}};
  for (const auto& M : Manquants) EXPECT_THROW(Piliers()->Creer(M.Eleve, M.Pilier, M.Palier, M.Service, Refuse), EExceptionArticleInexistant);
  EXPECT_TRUE(Relations().GetListeRelationsDEleve(FAlice).empty());
}

// A result's deletion takes the element, competence and sub-item results that point to it; when
// one of them cannot go, nothing goes.
TEST_F(ServicesResultatsCompetences, LaSuppressionPrendLesResultatsDessousOuRien) {
  const TBranche B = Branche(FMath);
  const Cardinal R = Resultat(FAlice, FMath, FP3);
  Cardinal E = 0, C = 0, S = 0;
  Elements()->Creer(FAlice, B.Element, R, FNiveau, 45000, E);
  Competences()->Creer(FAlice, B.Competence, R, 45000, FNiveau, false, tGI_Professeur, FProf, C);
  SousItems()->Creer(FAlice, B.SousItem, R, 0, 45000, tGI_Professeur, 0, S);
  FSousItems->Refuse = S;
  EXPECT_ANY_THROW(Piliers()->Supprimer(R));
  EXPECT_TRUE(Relations().ArticleExiste(R));
  EXPECT_TRUE(Table<TXiRelationEleveElementPilier>().ArticleExiste(E));
  EXPECT_TRUE(Table<TXiRelationEleveCompetence>().ArticleExiste(C));
  EXPECT_NE(Brevet(FAlice, FP3).first, 0u);
  FSousItems->Refuse = 0;
  Piliers()->Supprimer(R);
  EXPECT_FALSE(Relations().ArticleExiste(R));
  EXPECT_EQ(Table<TXiRelationEleveElementPilier>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiRelationEleveSousItem>().NombreArticles(), 0);
  EXPECT_EQ(Brevet(FAlice, FP3).first, 0u);
  EXPECT_THROW(Piliers()->Supprimer(R), EExceptionArticleInexistant);
}

// The "LVE-A2" results the classes' framework calls for, one per modern-language service and
// stage, made once; nothing without a pillar coded "LVE-A2".
TEST_F(ServicesResultatsCompetences, AjouterLVE) {
  const Cardinal Anglais = Service(FAnglais, F3A), Espagnol = Service(FEspagnol, F3A);
  Service(Article<TXiMatiere>([](TypeMatiere& M) { M.Code = M.Libelle = u"HG"; }), F3A);
  ClassePilier(F3A, FLVE, FP3);
  ClassePilier(F3A, FLVE, FP4);
  ClassePilier(F3A, FMath, FP3);
  Piliers()->AjouterLVE(FAlice);
  using T = std::tuple<Cardinal, Cardinal, Cardinal>;
  const std::vector<T> Quatre{T{FLVE, FP3, Anglais}, T{FLVE, FP3, Espagnol}, T{FLVE, FP4, Anglais},
                              T{FLVE, FP4, Espagnol}};
  std::vector<T> Attendus = Quatre;
  std::sort(Attendus.begin(), Attendus.end());
  EXPECT_EQ(ResultatsDe(FAlice), Attendus);
  Piliers()->AjouterLVE(FAlice);
  EXPECT_EQ(ResultatsDe(FAlice), Attendus);
  EXPECT_EQ(Brevet(FAlice, FP4).second, Relations().GetNumeroRelation(FAlice, FLVE, FP4, Anglais));

  TypePilierDeCompetence P = Table<TXiPilierDeCompetence>().Lire(FLVE);
  P.Code = u"LVE-B1";
  Table<TXiPilierDeCompetence>().Modifier(FLVE, P);
  Piliers()->AjouterLVE(FBob);
  EXPECT_TRUE(ResultatsDe(FBob).empty());
}

// A subject losing its modern-language flag takes its class services' "LVE-A2" results when none
// of that service's results carries a level or an observation or is referenced; becoming one
// gives the classes' students the results they miss; the two other pairs change nothing.
TEST_F(ServicesResultatsCompetences, LeDrapeauLangueVivanteDUneMatiere) {
  const Cardinal Anglais3A = Service(FAnglais, F3A);
  const Cardinal Carole = Eleve(u"CAROLE", F3B);
  // Carole's exam record points to her Spanish result, which a reference keeps.
  const Cardinal Espagnol3B = Service(FEspagnol, F3B);
  const Cardinal Anglais3B = Service(FAnglais, F3B);
  ClassePilier(F3A, FLVE, FP3);
  ClassePilier(F3B, FLVE, FP3);
  for (const Cardinal E : {FAlice, FBob, Carole}) Piliers()->AjouterLVE(E);
  ASSERT_EQ(Relations().GetListeRelationsDeService(Anglais3A).size(), 2u);
  ASSERT_EQ(Relations().GetListeRelationsDeService(Anglais3B).size(), 1u);
  const Cardinal Valide = Relations().GetNumeroRelation(FAlice, FLVE, FP3, Anglais3A);
  Piliers()->ModifierNiveauDAcquisition(Valide, FNiveau);
  const Integer Avant = Relations().NombreArticles();
  Piliers()->AjouterLVESurChangementStickerLVE(FAnglais, false, false);
  Piliers()->AjouterLVESurChangementStickerLVE(FAnglais, true, true);
  EXPECT_EQ(Relations().NombreArticles(), Avant);

  Piliers()->AjouterLVESurChangementStickerLVE(FAnglais, true, false);
  EXPECT_EQ(Relations().GetListeRelationsDeService(Anglais3A).size(), 2u);
  EXPECT_TRUE(Relations().GetListeRelationsDeService(Anglais3B).empty());
  EXPECT_EQ(Brevet(Carole, FP3).second, Relations().GetNumeroRelation(Carole, FLVE, FP3, Espagnol3B));

  Piliers()->AjouterLVESurChangementStickerLVE(FAnglais, false, true);
  EXPECT_EQ(Relations().GetListeRelationsDeService(Anglais3B).size(), 1u);
  EXPECT_EQ(Relations().NombreArticles(), Avant);
}

// A student leaving every class loses every result; coming from no class he gets the new
// class's framework; between two classes the new one takes over the old one's framework, he gets
// what the new one adds, and his "LVE-A2" results through services he no longer follows go.
TEST_F(ServicesResultatsCompetences, LeChangementDeClasse) {
  const Cardinal Anglais3A = Service(FAnglais, F3A);
  const Cardinal Espagnol3B = Service(FEspagnol, F3B);
  ClassePilier(F3A, FMath, FP3);
  ClassePilier(F3A, FLVE, FP3);
  ClassePilier(F3B, FFrancais, FP3);
  ClassePilier(F3B, FLVE, FP3);
  Piliers()->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(FAlice, F3A, 0);
  using T = std::tuple<Cardinal, Cardinal, Cardinal>;
  std::vector<T> Attendus{T{FLVE, FP3, Anglais3A}, T{FMath, FP3, 0}};
  std::sort(Attendus.begin(), Attendus.end());
  EXPECT_EQ(ResultatsDe(FAlice), Attendus);

  // Alice moves to 3B: her memberships say so, the timetable having moved her.
  auto& Membres = Table<TXiRelationRessourceEleve>();
  for (const Cardinal M : Membres.ListeNumeros()) {
    TypeRelationRessourceEleve R = Membres.Lire(M);
    if (R.NumeroEleve == FAlice) {
      R.NumeroRessource = F3B;
      Membres.Modifier(M, R);
    }
  }
  Piliers()->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(FAlice, F3B, F3A);
  auto& ClassesPiliers = Table<TXiRelationClassePilierDeCompetence>();
  EXPECT_NE(ClassesPiliers.GetNumeroRelation(F3B, FMath, FP3), 0u);
  Attendus = {T{FLVE, FP3, Espagnol3B}, T{FMath, FP3, 0}, T{FFrancais, FP3, 0}};
  std::sort(Attendus.begin(), Attendus.end());
  EXPECT_EQ(ResultatsDe(FAlice), Attendus);

  Piliers()->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(FAlice, 0, F3B);
  EXPECT_TRUE(ResultatsDe(FAlice).empty());
  EXPECT_EQ(Brevet(FAlice, FP3).first, 0u);
}

// The level set alone (0 clears it, the date and the observation kept); the array form reports
// the missing result and changes the others.
TEST_F(ServicesResultatsCompetences, LesChangementsDUnChamp) {
  const Cardinal A = Resultat(FAlice, FMath, FP3), B = Resultat(FBob, FMath, FP3);
  Piliers()->ModifierObservation(A, u"Bien");
  Piliers()->ModifierDate(A, 45100);
  Piliers()->ModifierNiveauDAcquisition(A, FNiveau);
  Piliers()->ModifierNiveauDAcquisition(A, 0);
  const TypeRelationElevePilierDeCompetence Lu = Relations().Lire(A);
  EXPECT_EQ(Lu.NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(Lu.Observation, u"Bien");
  EXPECT_EQ(Lu.Date, 45100);
  const TRef<IResultat> R = Piliers()->ModifierNiveauDAcquisitionTableau({A, 9999, B}, FNiveau, OOT_ContinuerSiErreur);
  TCardinalDynArray EnErreur;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, L{9999});
  EXPECT_EQ(Relations().Lire(A).NumeroNiveauDAcquisition, FNiveau);
  EXPECT_EQ(Relations().Lire(B).NumeroNiveauDAcquisition, FNiveau);
  EXPECT_THROW(Piliers()->ModifierService(A, 9999), EExceptionArticleInexistant);
  EXPECT_THROW(Piliers()->ModifierDate(0, 1), EExceptionArticleInexistant);
}

// A competence result on another pillar than its pillar result is "Erreur logique metier" from
// Creer and inserted by CreerListe; a result without level or person is made; the person's array
// change reports a missing result and refuses a person his genre's table lacks.
TEST_F(ServicesResultatsCompetences, LesResultatsDeCompetence) {
  const TBranche Math = Branche(FMath);
  const Cardinal Francais = Resultat(FAlice, FFrancais, FP3), RMath = Resultat(FAlice, FMath, FP3);
  Cardinal N = 0;
  try {
    Competences()->Creer(FAlice, Math.Competence, Francais, 45000, FNiveau, false, tGI_Professeur, FProf, N);
    ADD_FAILURE();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"Erreur logique metier");
  }
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().NombreArticles(), 0);
  TypeRelationEleveCompetence X;
  Table<TXiRelationEleveCompetence>().InitialiserContenu(X);
  X.NumeroEleve = FAlice;
  X.NumeroCompetence = Math.Competence;
  X.NumeroRelationElevePilier = Francais;
  Competences()->CreerListe({X});
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().NombreArticles(), 1);
  // A list whose second element names no student leaves nothing.
  X.NumeroRelationElevePilier = RMath;
  TypeRelationEleveCompetence Y = X;
  Y.NumeroEleve = 0;
  EXPECT_THROW(Competences()->CreerListe({X, Y}), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().NombreArticles(), 1);

  Competences()->Creer(FAlice, Math.Competence, RMath, 45000, 0, false, tGI_Professeur, 0, N);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Lire(N).NumeroNiveauDAcquisition, 0u);
  const TRef<IResultat> R = Competences()->ModifierIndividuTableau({N, 9999}, tGI_Professeur, FProf, OOT_ContinuerSiErreur);
  TCardinalDynArray EnErreur;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, L{9999});
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Lire(N).NumeroIndividu, FProf);
  EXPECT_ANY_THROW(Competences()->ModifierIndividuTableau({N}, tGI_Professeur, 9999, OOT_AnnulerSiErreur));
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Lire(N).NumeroIndividu, FProf);
  EXPECT_THROW(Competences()->Creer(FAlice, 0, RMath, 0, 0, false, tGI_Professeur, 0, N), EExceptionArticleInexistant);
}

// The element and sub-item results leave their references to the table: a student 0 is refused
// there, a level 0 accepted; a list stopped by one bad element leaves none of it.
TEST_F(ServicesResultatsCompetences, LesResultatsDElementEtDeSousItem) {
  const TBranche B = Branche(FMath);
  const Cardinal R = Resultat(FAlice, FMath, FP3);
  Cardinal N = 0;
  EXPECT_THROW(Elements()->Creer(0, B.Element, R, 0, 45000, N), EExceptionReferencementInvalide);
  Elements()->Creer(FAlice, B.Element, R, 0, 45000, N);
  Elements()->ModifierObservation(N, u"Oral");
  EXPECT_EQ(Table<TXiRelationEleveElementPilier>().Lire(N).Observation, u"Oral");
  TypeRelationEleveSousItem S;
  Table<TXiRelationEleveSousItem>().InitialiserContenu(S);
  S.NumeroEleve = FAlice;
  S.NumeroSousItem = B.SousItem;
  S.NumeroRelationElevePilier = R;
  TypeRelationEleveSousItem Mauvais = S;
  Mauvais.NumeroNiveauDAcquisition = 9999;
  EXPECT_THROW(SousItems()->CreerListe({S, Mauvais}), EExceptionReferencementInvalide);
  EXPECT_EQ(Table<TXiRelationEleveSousItem>().NombreArticles(), 0);
  SousItems()->CreerListe({S});
  EXPECT_EQ(Table<TXiRelationEleveSousItem>().NombreArticles(), 1);
}

}  // namespace
}  // namespace test
}  // namespace qv
