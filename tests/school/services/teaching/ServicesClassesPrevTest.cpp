// Next year's forecast classes and their MEF links: the classes carried over from this year's
// (each MEF with the class's whole head-count, once), a head-count change reaching only the
// services whose head-count followed it, a link's removal taking the class's services off the
// MEF, a level change detaching the class's services and moving their courses, the built-in class
// and duplicate names refused. The forecast services are the real ones.
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include "core/base/Chaines.h"

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServicesClassesPrev.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {
namespace test {
namespace {

// Runs the forecast-class service and the service of its MEF links on a test base, then reads the
// tables back to see what they left. The constructor builds the references the tests share: two
// levels, a subject, two MEFs with head-counts 10 and 20, and the built-in forecast class. Each
// test adds its records through helpers that write straight to the tables, so that only the call
// under test goes through a service. The journal gathers lines as the services work, and reading
// it empties it, so a check for emptiness covers only what came since the last read.
class ClassesPrev : public ServicesEleves {
 protected:
  ClassesPrev() {
    Table<TXiPonderation>().SetNumeroPonderationPrincipale(Article<TXiPonderation>([](TypePonderation&) {}));
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"3E"; });
    FAutreNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"2NDE"; });
    FMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"FRANCAIS"; });
    // MEF copies FNiveau into the record, so the levels must be created first; otherwise both MEFs
    // would be stored with level 0.
    FMEF1 = MEF(u"3GEN", 10);
    FMEF2 = MEF(u"3SEG", 20);
    // Left blank on purpose: the refusal test later expects this class to have kept an empty name
    // and level 0.
    FDefaut = Article<TXiClassePrev>([](TypeClassePrev&) {});
    Table<TXiClassePrev>().SetNumeroClassePrevParDefaut(FDefaut);
  }

  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  // T is named at the call and F is deduced from the lambda. The number returned is what the other
  // records store as their reference.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return CreerArticleVide(&Table<T>(), AChanger);
  }
  TRef<IServiceClassePrev> Service() { return GetServiceClassePrev(Liste()); }
  TRef<IServiceRelationClassePrevMEF> ServiceLiens() { return GetServiceRelationClassePrevMEF(Liste()); }
  Cardinal MEF(const String& ACode, Cardinal AEffectif) {
    return Article<TXiMEF>([&](TypeMEF& M) {
      M.Code = M.Libelle = ACode;
      M.NumeroNiveau = FNiveau;
      M.EffectifMEF = AEffectif;
    });
  }
  // A current class with its MEFs (stored without the checks its other references ask, each of
  // an ident of its own).
  Cardinal Classe(const String& ANom, Cardinal AEffectif, std::initializer_list<Cardinal> AMEFs) {
    TypeClasse K{};
    // One counter serves classes and links alike, so no ident comes twice: the first class with
    // two MEFs takes 1001, and its links take 1002 and 1003.
    K.Ident = ++FIdent;
    K.Nom = ANom;
    K.NumeroNiveau = FNiveau;
    K.Effectif = AEffectif;
    const Cardinal N = Table<TXiClasse>().CreerArticleSansControle(K);
    for (const Cardinal M : AMEFs) {
      TypeRelationClasseMEF L{};
      L.Ident = ++FIdent;
      L.NumeroClasse = N;
      L.NumeroMEF = M;
      Table<TXiRelationClasseMEF>().CreerArticleSansControle(L);
    }
    return N;
  }
  // The class is put at FNiveau, which the level test relies on both for its unchanged case and
  // for its move to FAutreNiveau.
  Cardinal ClassePrev(const String& ANom) {
    return Article<TXiClassePrev>([&](TypeClassePrev& C) {
      C.Nom = ANom;
      C.NumeroNiveau = FNiveau;
    });
  }
  // Written to the table and not through the link service, so the head-count is exactly the one
  // given and a test places the class's services itself with Pere.
  Cardinal LienPrev(Cardinal AClasse, Cardinal AMEF, Cardinal AEffectif) {
    return Article<TXiRelationClassePrevMEF>([&](TypeRelationClassePrevMEF& L) {
      L.NumeroClassePrev = AClasse;
      L.NumeroMEF = AMEF;
      L.Effectif = AEffectif;
    });
  }
  // A subject relation of the MEF that concerns the whole MEF (its head-count the MEF's).
  Cardinal Relation(Cardinal AMEF) {
    // The head-count is read from the MEF when the relation is created, 10 for FMEF1 and 20 for
    // FMEF2, so the MEF must already exist.
    return Article<TXiRelationMatiereMEF>([&](TypeRelationMatiereMEF& R) {
      R.NumeroMatiere = FMatiere;
      R.NumeroMEF = AMEF;
      R.Effectif = Table<TXiMEF>().Lire(AMEF).EffectifMEF;
    });
  }
  // A root father of the class, linked to those subject relations, of that head-count.
  Cardinal Pere(Cardinal AClasse, std::initializer_list<Cardinal> ARelations, Cardinal AEffectif) {
    // The head-count is stored as given. Whether it equals a MEF's share, the class's total or
    // neither is what tells the services apart in the tests below.
    const Cardinal S = Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& P) {
      P.NumeroClassePrev = AClasse;
      P.NumeroMatiere = FMatiere;
      P.Effectif = AEffectif;
    });
    // A root father refers to itself, and its number is known only once it is stored, hence this
    // second write.
    ModifierArticleExistant(&Table<TXiServicePrevisionnel>(), S,
                            [&](TypeServicePrevisionnel& P) { P.NumeroServicePere = S; });
    // An empty list leaves a service with no subject relation, a case that the head-count and link
    // removal tests both use.
    for (const Cardinal R : ARelations)
      Article<TXiRelationServicePrevisionnelMatiereMEF>([&](TypeRelationServicePrevisionnelMatiereMEF& L) {
        L.NumeroServicePrev = S;
        L.NumeroRelationMatiereMEF = R;
      });
    return S;
  }
  Cardinal EffectifDe(Cardinal AService) { return Table<TXiServicePrevisionnel>().Lire(AService).Effectif; }
  // The forecast services of the class linked to the subject relation.
  TCardinalDynArray ServicesDeClasse(Cardinal AClasse, Cardinal ARelation) {
    // A relation belongs to a MEF, not to a class: 3A and 3B both draw on the relation of FMEF1,
    // so the services of other classes must be dropped before counting.
    TCardinalDynArray R = Table<TXiRelationServicePrevisionnelMatiereMEF>().ServicesDeRelation(ARelation);
    std::erase_if(R, [&](Cardinal S) { return Table<TXiServicePrevisionnel>().Lire(S).NumeroClassePrev != AClasse; });
    return R;
  }
  Cardinal NombreServices() { return Cardinal(Table<TXiServicePrevisionnel>().NombreArticles()); }
  std::vector<String> Lignes() {
    // Copied before the journal is cleared, so the next call returns only newer lines.
    std::vector<String> L = FJournal.Lignes();
    FJournal.Appels.clear();
    return L;
  }

  TJournalEssai FJournal;
  Cardinal FIdent = 1000;
  Cardinal FNiveau = 0, FAutreNiveau = 0, FMatiere = 0, FMEF1 = 0, FMEF2 = 0, FDefaut = 0;
};

TEST_F(ClassesPrev, LesClassesDeLAnneeDonnentChacuneUneClassePrevUneFoisAvecTousSesMEF) {
  const Cardinal Vide = Classe(u"(vide)", 12, {FMEF1});
  // This class has a level, a head-count and a MEF like the others, so its absence from the
  // forecast cannot come from missing data.
  Table<TXiClasse>().SetNumeroClasseVide(Vide);
  Classe(u"3A", 28, {FMEF1, FMEF2});
  // The largest 32-bit unsigned value; the new link is expected to hold 0 instead of it.
  Classe(u"3B", 4294967295u, {FMEF1});
  // A forecast class already carried over keeps its head-count.
  Classe(u"3C", 30, {FMEF1});
  // Same name as the current class but with 5 on its link against 30 there, so an overwritten
  // head-count would show.
  const Cardinal Deja = ClassePrev(u"3C");
  const Cardinal LienDeja = LienPrev(Deja, FMEF1, 5);
  // The relations must exist before the call, since the services are derived from them as the
  // links are created.
  const Cardinal R1 = Relation(FMEF1), R2 = Relation(FMEF2);

  Service()->CreerAPartirDesClasses();
  auto& Classes = Table<TXiClassePrev>();
  auto& Liens = Table<TXiRelationClassePrevMEF>();
  const Cardinal A = Classes.ChercherParNom(u"3A"), B = Classes.ChercherParNom(u"3B");
  // A search by name gives 0 when nothing is found, and the reads below need real numbers, so the
  // test stops here if either class is missing.
  ASSERT_TRUE(A && B);
  EXPECT_EQ(Classes.ChercherParNom(u"(vide)"), 0u);
  EXPECT_EQ(Classes.Lire(A).NumeroNiveau, FNiveau);
  // 28 on both links, though the MEFs hold 10 and 20: the number comes from the class and is not
  // shared out as 14 and 14.
  EXPECT_EQ(Liens.EffectifDe(A, FMEF1), 28u);
  EXPECT_EQ(Liens.EffectifDe(A, FMEF2), 28u);
  EXPECT_EQ(Liens.MEFsDeClassePrev(B), TCardinalDynArray{FMEF1});
  // The link is shown to exist before its head-count is read, so the 0 expected next cannot be
  // mistaken for a missing link.
  EXPECT_NE(Liens.ChercherParClassePrevEtMEF(B, FMEF1), 0u);
  EXPECT_EQ(Liens.EffectifDe(B, FMEF1), 0u);
  EXPECT_EQ(Liens.Lire(LienDeja).Effectif, 5u);
  // Each new link derived the class's forecast from its MEF's curriculum lines.
  EXPECT_EQ(ServicesDeClasse(A, R1).size(), 1u);
  EXPECT_EQ(ServicesDeClasse(A, R2).size(), 1u);
  EXPECT_EQ(ServicesDeClasse(B, R1).size(), 1u);
  EXPECT_TRUE(ServicesDeClasse(B, R2).empty());
  // This class's link was there before the call, and only a new link derives services, so the
  // class gets none even though R1 exists.
  EXPECT_TRUE(ServicesDeClasse(Deja, R1).empty());
  EXPECT_TRUE(Lignes().empty());

  // Again: nothing new, nothing changed.
  const Integer NombreClasses = Classes.NombreArticles(), NombreLiens = Liens.NombreArticles();
  // Counted as well as the classes and links, so that a second run deriving the same services
  // again would be caught.
  const Cardinal Services = NombreServices();
  Service()->CreerAPartirDesClasses();
  EXPECT_EQ(Classes.NombreArticles(), NombreClasses);
  EXPECT_EQ(Liens.NombreArticles(), NombreLiens);
  EXPECT_EQ(NombreServices(), Services);
  EXPECT_EQ(Liens.EffectifDe(A, FMEF1), 28u);
  EXPECT_TRUE(Lignes().empty());
}

// The class totals 10 + 20 = 30. One service matches its MEF's share, one matches the total, and
// one matches neither.
TEST_F(ClassesPrev, UnEffectifChangeVaAuxServicesAutomatiquesEtAuTotalDeLaClasseSeulement) {
  const Cardinal P = ClassePrev(u"3A");
  const Cardinal L1 = LienPrev(P, FMEF1, 10);
  LienPrev(P, FMEF2, 20);
  const Cardinal Automatique = Pere(P, {Relation(FMEF1)}, 10);
  const Cardinal AuTotal = Pere(P, {}, 30);
  // 7 is neither the share of 10 nor the total of 30, so it counts as a number of its own and must
  // survive the change.
  const Cardinal Fixe = Pere(P, {}, 7);

  ServiceLiens()->ModifierEffectif(L1, 15);
  EXPECT_EQ(Table<TXiRelationClassePrevMEF>().Lire(L1).Effectif, 15u);
  EXPECT_EQ(EffectifDe(Automatique), 15u);
  // The new total: 15 for the changed link plus 20 for the other.
  EXPECT_EQ(EffectifDe(AuTotal), 35u);
  EXPECT_EQ(EffectifDe(Fixe), 7u);
}

TEST_F(ClassesPrev, UnLienSupprimeRetireLesServicesDuMEFEtRecalculeLesEffectifsAutomatiques) {
  const Cardinal P = ClassePrev(u"3A");
  const Cardinal L1 = LienPrev(P, FMEF1, 10);
  LienPrev(P, FMEF2, 20);
  const Cardinal R1 = Relation(FMEF1), R2 = Relation(FMEF2);
  const Cardinal DuMEFSeul = Pere(P, {R1}, 10);
  const Cardinal SansRelation = Pere(P, {}, 3);
  // 30 is the sum of the two shares, so this head-count follows the links and is computed again
  // when one goes.
  const Cardinal DesDeux = Pere(P, {R1, R2}, 30);
  const Cardinal DeLAutre = Pere(P, {R2}, 20);

  ServiceLiens()->Supprimer(L1);
  auto& Services = Table<TXiServicePrevisionnel>();
  auto& LiensServices = Table<TXiRelationServicePrevisionnelMatiereMEF>();
  EXPECT_FALSE(Table<TXiRelationClassePrevMEF>().ArticleExiste(L1));
  EXPECT_FALSE(Services.ArticleExiste(DuMEFSeul));
  // A service without any relation goes too, although it never referred to the MEF that was
  // removed.
  EXPECT_FALSE(Services.ArticleExiste(SansRelation));
  ASSERT_TRUE(Services.ArticleExiste(DesDeux));
  EXPECT_EQ(LiensServices.RelationsDeService(DesDeux), TCardinalDynArray{R2});
  // Its head-count was computed: now the class's in the one MEF left.
  EXPECT_EQ(EffectifDe(DesDeux), 20u);
  // Linked only to the MEF that stays, so neither its relation nor its head-count moves.
  EXPECT_EQ(LiensServices.RelationsDeService(DeLAutre), TCardinalDynArray{R2});
  EXPECT_EQ(EffectifDe(DeLAutre), 20u);
}

// Two kinds of course are followed: one attached directly to a service, and one attached to an
// alignment that two classes share.
TEST_F(ClassesPrev, UnNiveauChangeDetacheLesServicesDeLaClasseEtDeplaceLeursCours) {
  const Cardinal P = ClassePrev(u"3A");
  const Cardinal Pere1 = Pere(P, {}, 0);
  const Cardinal Fils = Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& S) {
    S.EstPere = false;
    S.NumeroServicePere = Pere1;
    S.NumeroClassePrev = P;
    S.NumeroMatiere = FMatiere;
  });
  const Cardinal Cours = Article<TXiCoursPrevisionnel>([&](TypeCoursPrevisionnel& C) {
    C.NumeroServicePrev = Fils;
    C.NumeroNiveau = FNiveau;
  });
  // Another son of the class aligned with a son of another class of the level, on one line of an
  // alignment whose course is of that level.
  const Cardinal Q = ClassePrev(u"3B");
  const Cardinal Alignement = Article<TXiAlignementPrevisionnel>([&](TypeAlignementPrevisionnel& A) { A.NumeroMatiere = FMatiere; });
  const Cardinal Ligne = Article<TXiAlignementMatierePrevisionnel>([&](TypeAlignementMatierePrevisionnel& L) {
    L.NumeroAlignementPrev = Alignement;
    L.NumeroMatiere = FMatiere;
  });
  // This course names the alignment and no service, so it belongs to every son on the line and
  // cannot simply change level for one of them.
  const Cardinal CoursAligne = Article<TXiCoursPrevisionnel>([&](TypeCoursPrevisionnel& C) {
    C.NumeroAlignementPrev = Alignement;
    C.NumeroNiveau = FNiveau;
  });
  const auto FilsAligne = [&](Cardinal AClasse, Cardinal APere) {
    return Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& S) {
      S.EstPere = false;
      S.NumeroServicePere = APere;
      S.NumeroClassePrev = AClasse;
      S.NumeroMatiere = FMatiere;
      // The son refers to the line, not to the alignment; AlignementDe goes from the service
      // through its line to the alignment.
      S.NumeroAlignementMatiere = Ligne;
    });
  };
  const Cardinal Aligne = FilsAligne(P, Pere1), AutreAligne = FilsAligne(Q, Pere(Q, {}, 0));
  auto& Services = Table<TXiServicePrevisionnel>();

  // The same level: nothing to hand on.
  Service()->ModifierNiveau(P, FNiveau);
  // Checked before the real change: had the unchanged level already detached the son, the checks
  // that follow could not tell which call did it.
  EXPECT_EQ(Services.AlignementDe(Aligne), Alignement);

  Service()->ModifierNiveau(P, FAutreNiveau);
  EXPECT_EQ(Table<TXiClassePrev>().Lire(P).NumeroNiveau, FAutreNiveau);
  // Same course number with a new level: a course that only this class uses is changed in place,
  // not copied.
  EXPECT_EQ(Table<TXiCoursPrevisionnel>().Lire(Cours).NumeroNiveau, FAutreNiveau);
  // The aligned son left for an alignment of its own, its course a copy at the new level; the
  // other class's son keeps the former alignment, whose course keeps its level.
  const Cardinal Nouvel = Services.AlignementDe(Aligne);
  EXPECT_NE(Nouvel, 0u);
  EXPECT_NE(Nouvel, Alignement);
  EXPECT_NE(Services.Lire(Aligne).NumeroAlignementMatiere, Ligne);
  EXPECT_EQ(Services.Lire(AutreAligne).NumeroAlignementMatiere, Ligne);
  EXPECT_EQ(Table<TXiCoursPrevisionnel>().Lire(CoursAligne).NumeroNiveau, FNiveau);
  // Service 0 because an alignment's course carries no service number; it is found by its
  // alignment alone.
  const Cardinal CoursNouvel = Table<TXiCoursPrevisionnel>().ChercherParServiceEtAlignement(0, Nouvel);
  ASSERT_NE(CoursNouvel, 0u);
  EXPECT_EQ(Table<TXiCoursPrevisionnel>().Lire(CoursNouvel).NumeroNiveau, FAutreNiveau);
  // The son with no alignment stays without.
  EXPECT_EQ(Services.Lire(Fils).NumeroAlignementMatiere, 0u);
}

TEST_F(ClassesPrev, LaClasseIntegreeEtLesNomsEnDoubleSontRefusesSansRienChanger) {
  const Cardinal P = ClassePrev(u"3A");
  const Cardinal Q = ClassePrev(u"3B");
  Cardinal Cree = 0;
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
  };
  // Each lambda captures by reference and is run inside the loop, while the fixture and the
  // numbers it uses are still alive.
  for (const TCas& Cas : {TCas{"built-in renamed", [&] { Service()->ModifierNom(FDefaut, u"X"); }},
                          TCas{"built-in level", [&] { Service()->ModifierNiveau(FDefaut, FNiveau); }},
                          TCas{"built-in deleted", [&] { Service()->Supprimer(FDefaut); }},
                          TCas{"duplicate created", [&] { Service()->Creer(u"3A", Cree); }},
                          TCas{"renamed to a duplicate", [&] { Service()->ModifierNom(Q, u"3A"); }}}) {
    // Taken again for each case, so an unwanted creation or deletion is reported under its own
    // name. A rename or level change leaves the count alike, hence the reads after the loop.
    const Integer Avant = Table<TXiClassePrev>().NombreArticles();
    // Any answer but (rien) counts as a refusal; the wording itself is not checked.
    EXPECT_NE(Message(Cas.Appel), u"(rien)") << Cas.Nom;
    EXPECT_EQ(Table<TXiClassePrev>().NombreArticles(), Avant) << Cas.Nom;
  }
  EXPECT_EQ(Table<TXiClassePrev>().Lire(FDefaut).Nom, u"");
  // The refused call asked for FNiveau, so a level that got through would show here as something
  // other than 0.
  EXPECT_EQ(Table<TXiClassePrev>().Lire(FDefaut).NumeroNiveau, 0u);
  EXPECT_EQ(Table<TXiClassePrev>().Lire(P).Nom, u"3A");
  EXPECT_EQ(Table<TXiClassePrev>().Lire(Q).Nom, u"3B");
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(ClassesPrev, UneClasseSupprimeeEmporteSesLiensEtSesServicesRacines) {
  const Cardinal P = ClassePrev(u"3A");
  const Cardinal L = LienPrev(P, FMEF1, 10);
  // The relation is on FMEF2 while the class is linked only to FMEF1, and 99 matches no share: the
  // service must go because its class goes, not because of the deleted link's MEF.
  const Cardinal S = Pere(P, {Relation(FMEF2)}, 99);
  Service()->Supprimer(P);
  EXPECT_FALSE(Table<TXiClassePrev>().ArticleExiste(P));
  EXPECT_FALSE(Table<TXiRelationClassePrevMEF>().ArticleExiste(L));
  EXPECT_FALSE(Table<TXiServicePrevisionnel>().ArticleExiste(S));
  // The whole table can be counted because the service above made the only link in it.
  EXPECT_EQ(Table<TXiRelationServicePrevisionnelMatiereMEF>().NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
