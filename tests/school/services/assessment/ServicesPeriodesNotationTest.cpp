// The grading periods over a school base: a creation's kinds and the links and settings it gives
// the classes and services, the built-in periods kept, a deletion's cascade (all or nothing) and
// the council dates of the classes' links.
#include <gtest/gtest.h>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceAppreciation.h"
#include "school/services/assessment/ServicesCoefficients.h"
#include "school/services/assessment/ServicesDevoirs.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/assessment/ServicesPeriodesNotation.h"
#include "school/services/assessment/ServicesReglagesPeriodes.h"
#include "school/services/assessment/ServicesSessionsConseil.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"

namespace qv {
namespace test {
namespace {

// The teaching services' settings per period, as their service makes, sets and deletes them: over
// the table.
class TReglagesEssaiNonConstruit : public TServicesBaseTransactionnel, public virtual IServiceRelationPeriodeNotationService {
  // The class body is this macro alone, so the constructor that TReglagesEssai calls with the list
  // and the base comes from it. Keeping it in a base class of its own lets TReglagesEssai override
  // the four operations below.
  QV_OPERATIONS_NON_CONSTRUITES(IServiceRelationPeriodeNotationService, TServicesBaseTransactionnel)
};
class TReglagesEssai : public TReglagesEssaiNonConstruit {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationPeriodeNotationService)
 public:
  TReglagesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TReglagesEssaiNonConstruit(AListe, ABase) {
    // Puts this object in the service list under its interface, so that code holding the list can
    // reach these settings operations without knowing the test class.
    Recenser<IServiceRelationPeriodeNotationService>(cMasqueServiceServeurSeul);
  }
  void Creer(Cardinal APeriode, Cardinal AService, Cardinal& ANumeroCree) override {
    // The period goes first and the service second, the order Reglage uses for GetNumeroRelation
    // on this table. Both are Cardinal, so the compiler would accept them swapped.
    ANumeroCree = CreerLien(Table(), &TypeRelationPeriodeNotationService::NumeroPeriodeNotation, APeriode,
                            &TypeRelationPeriodeNotationService::NumeroService, AService);
  }
  void ModifierPeriodeActive(Cardinal ANumero, Boolean AValeur) override {
    ModifierChampVerifie(Table(), ANumero, &TypeRelationPeriodeNotationService::PeriodeActive, AValeur);
  }
  void ModifierUniquementNotesSupA10(Cardinal ANumero, Boolean AValeur) override {
    ModifierChampVerifie(Table(), ANumero, &TypeRelationPeriodeNotationService::UniquementNotesSupA10, AValeur);
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    // The lambda deletes one setting; SupprimerTableauArticles applies it to the numbers given and
    // receives AOption, which governs what an error does to the rest of the array.
    return SupprimerTableauArticles(this, Table(), ANumeros, AOption, [&](Cardinal N) { SupprimerArticleVerifie(Table(), N); });
  }

 private:
  TXiRelationPeriodeNotationService* Table() { return TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()); }
};

// A school base with two classes, one service in the first of them and a built-in year. The
// records are written straight into the tables, while the periods under test are created through
// the service, so that its links and settings come with them.
class ServicesPeriodesNotation : public ::testing::Test {
 protected:
  ServicesPeriodesNotation() {
    // Each service is created over the same list and the same base, so one service's call to
    // another through the list works on the same tables. TServiceJeuCoefficient is left out on
    // purpose: SuppressionEnCascadeToutOuRien needs its absence for a deletion that fails, then
    // adds it.
    Creer<TServicePeriodeNotation>(Liste(), FBase.get());
    Creer<TServiceRelationPeriodeNotationClasse>(Liste(), FBase.get());
    Creer<TServiceRelationNiveauPeriodeNotation>(Liste(), FBase.get());
    Creer<TReglagesEssai>(Liste(), FBase.get());
    Creer<TServiceAppreciation>(Liste(), FBase.get());
    Creer<TServiceDevoir>(Liste(), FBase.get());
    Creer<TServiceNoteDEleve>(Liste(), FBase.get());
    Creer<TServiceRelationDevoirService>(Liste(), FBase.get());
    Creer<TServiceCoefficientGeneral>(Liste(), FBase.get());
    Creer<TServiceRelationEleveJeuCoefficient>(Liste(), FBase.get());
    Creer<TServiceRelationPeriodeNotationEleve>(Liste(), FBase.get());
    Creer<TServiceSessionConseil>(Liste(), nullptr, FBase.get());
    FStandard = Article<TXiBulletin>([](TypeBulletin& B) { B.Nom = u"Standard"; });
    // The standard report card must be known to the table before a period is created: the links
    // made by the creation are expected to carry this number.
    Table<TXiBulletin>().SetNumeroBulletinStandard(FStandard);
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"6e"; });
    FClasse = Article<TXiClasse>([&](TypeClasse& C) { C.Nom = u"6A"; });
    FAutreClasse = Article<TXiClasse>([&](TypeClasse& C) { C.Nom = u"6B"; });
    FService = Article<TXiService>([&](TypeService& S) { S.NumeroClasse = FClasse; });
    FAnnee = Article<TXiPeriodeNotation>([](TypePeriodeNotation& P) {
      P.Libelle = u"Année";
      P.OrigineCreation = OCPN_Pre_Annuelle;
    });
    // The year needs both marks, as the annual built-in period and as a locked one. The tests
    // count on them for the refusals to rename or delete it, and for finding it as the new period
    // of a deleted period's sessions.
    Table<TXiPeriodeNotation>().SetNumeroPeriodePredefinie(FAnnee, pnAnnuelle);
    Table<TXiPeriodeNotation>().AjouterPeriodeVerrouillee(FAnnee);
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  // Writes a record of table T, filled in by AChanger, and returns its number. FIdent is handed to
  // each call, so one counter serves the records of all the tables.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServicePeriodeNotation> Periodes() { return GetServicePeriodeNotation(Liste()); }
  TRef<IServiceRelationPeriodeNotationClasse> LiensClasses() { return GetServiceRelationPeriodeNotationClasse(Liste()); }
  // Goes through the service, so the classes and services already in the base get their link and
  // setting. What a test writes into the tables afterwards has none for this period.
  Cardinal Periode(const String& ALibelle = u"Bac blanc") {
    Cardinal N = 0;
    Periodes()->Creer(ALibelle, u"BB", Annuelle, Trimestre1, Semestre1, true, N);
    return N;
  }
  // For a pair known to have a setting. GetNumeroRelation gives 0 when there is none, so the tests
  // that expect no setting compare that number themselves instead of reading the record.
  TypeRelationPeriodeNotationService Reglage(Cardinal APeriode, Cardinal AService) {
    auto& T = Table<TXiRelationPeriodeNotationService>();
    return T.Lire(T.GetNumeroRelation(APeriode, AService));
  }

  // Must stay declared before FEnvironnement, whose initialiser takes this pointer. Members are
  // destroyed in reverse order, so the base also outlives the environment and its list.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FIdent = 0, FNiveau = 0, FClasse = 0, FAutreClasse = 0, FService = 0, FAnnee = 0, FStandard = 0;
};

// Only the kind's own rank is kept; the new period gives every class its link (the table's empty
// link: standard report card, 1.00, both publications) and every service its setting, a service
// of both a class and a group none.
TEST_F(ServicesPeriodesNotation, CreationSelonLeGenreEtSesLiens) {
  // Each case passes a rank of both sorts and gives the one expected to be stored. A half-yearly
  // period given Trimestre3 and Semestre2 keeps Semestre2, and its term falls back to Trimestre1;
  // a yearly one falls back to the first rank of both.
  const struct {
    TypeGenreNotation Genre;
    TypeNotationTrimestrielle Trimestre, TrimestreGarde;
    TypeNotationSemestrielle Semestre, SemestreGarde;
  } Cas[] = {{Semestrielle, Trimestre3, Trimestre1, Semestre2, Semestre2},
             {Trimestrielle, Trimestre3, Trimestre3, Semestre2, Semestre1},
             {Annuelle, Trimestre2, Trimestre1, Semestre2, Semestre1}};
  // Written before the loop so that each creation meets it. Group 7 has no record here; the number
  // being other than 0 is what makes the service one of a group as well.
  const Cardinal ClasseEtGroupe = Article<TXiService>([&](TypeService& S) {
    S.NumeroClasse = FClasse;
    S.NumeroGroupe = 7;
  });
  int I = 0;
  for (const auto& C : Cas) {
    SCOPED_TRACE(int(C.Genre));
    Cardinal N = 0;
    // I++ gives the three periods different labels: Pa, Pb and Pc.
    Periodes()->Creer(String(u"P") + String(1, char16_t(u'a' + I++)), u"A", C.Genre, C.Trimestre, C.Semestre, false, N);
    const TypePeriodeNotation P = Table<TXiPeriodeNotation>().Lire(N);
    EXPECT_EQ(P.InfosPeriodeNotation.GenreNotation, C.Genre);
    EXPECT_EQ(P.InfosPeriodeNotation.NotationTrimestrielle, C.TrimestreGarde);
    EXPECT_EQ(P.InfosPeriodeNotation.NotationSemestrielle, C.SemestreGarde);
    EXPECT_FALSE(P.Modifiable);
    for (const Cardinal Classe : {FClasse, FAutreClasse}) {
      auto& T = Table<TXiRelationPeriodeNotationClasse>();
      // On this table the class comes first and the period second, the reverse of the services'
      // settings table.
      const Cardinal L = T.GetNumeroRelation(Classe, N);
      ASSERT_NE(L, 0u);
      const TypeRelationPeriodeNotationClasse R = T.Lire(L);
      EXPECT_EQ(R.NumeroBulletin, FStandard);
      // Coefficients are held in 256ths: 256 stands for 1.00.
      EXPECT_EQ(R.Coefficient, 256);
      EXPECT_TRUE(R.BulletinPublie && R.RelevePublie);
    }
    EXPECT_TRUE(Reglage(N, FService).PeriodeActive);
    EXPECT_EQ(Table<TXiRelationPeriodeNotationService>().GetNumeroRelation(N, ClasseEtGroupe), 0u);
  }
}

// A class whose marks are closed in the period makes its service's setting inactive; a
// sub-subject service follows its parent's activity and "marks above 10 only".
TEST_F(ServicesPeriodesNotation, ReglageInactifSousClotureOuSousPereInactif) {
  // The period comes before the services below, so its creation gives them no setting. They get
  // theirs from the explicit calls further down, once the class's marks are closed.
  const Cardinal P = Periode();
  // Closes the marks of FClasse alone. FAutreClasse stays open, which lets Ouvert serve as the
  // contrary case with the same period.
  LiensClasses()->ModifierNoteCloture(Table<TXiRelationPeriodeNotationClasse>().GetNumeroRelation(FClasse, P), true);
  const Cardinal Ferme = Article<TXiService>([&](TypeService& S) { S.NumeroClasse = FClasse; S.NumeroMatiere = 2; });
  const Cardinal Ouvert = Article<TXiService>([&](TypeService& S) { S.NumeroClasse = FAutreClasse; S.NumeroMatiere = 3; });
  // A sub-subject service refers to its parent by the Ident field of the parent's record, not by
  // the number Article returns, so the record has to be read back.
  const Cardinal Pere = Table<TXiService>().Lire(Ouvert).Ident;
  const Cardinal Fils = Article<TXiService>([&](TypeService& S) {
    S.NumeroClasse = FAutreClasse;
    S.GenreService = GS_SousMatiere;
    S.IdentServicePere = Pere;
  });
  for (const Cardinal S : {Ferme, Ouvert}) CreerRelationPeriodeNotationServiceSiAbsente(Liste(), FBase.get(), P, S);
  EXPECT_FALSE(Reglage(P, Ferme).PeriodeActive);
  EXPECT_TRUE(Reglage(P, Ouvert).PeriodeActive);
  auto& T = Table<TXiRelationPeriodeNotationService>();
  TypeRelationPeriodeNotationService R = Reglage(P, Ouvert);
  R.PeriodeActive = false;
  R.UniquementNotesSupA10 = true;
  // The parent's setting is changed in the table before the sub-service has one. The class of both
  // is open for the period, so an inactive setting for Fils can come from the parent and not from
  // a closed class.
  T.Modifier(T.GetNumeroRelation(P, Ouvert), R);
  CreerRelationPeriodeNotationServiceSiAbsente(Liste(), FBase.get(), P, Fils);
  EXPECT_FALSE(Reglage(P, Fils).PeriodeActive);
  EXPECT_TRUE(Reglage(P, Fils).UniquementNotesSupA10);
  // Made once: a second call leaves the setting as it is.
  const Integer Avant = T.NombreArticles();
  CreerRelationPeriodeNotationServiceSiAbsente(Liste(), FBase.get(), P, Fils);
  EXPECT_EQ(T.NombreArticles(), Avant);
  // A service number without a record is refused with an exception; it is not passed over in
  // silence as an existing setting is.
  EXPECT_THROW(CreerRelationPeriodeNotationServiceSiAbsente(Liste(), FBase.get(), P, 9999), EExceptionArticleInexistant);
}

// The built-in period's label, abbreviation and existence are kept; its dates may change.
TEST_F(ServicesPeriodesNotation, PeriodePredefinieGardee) {
  EXPECT_ANY_THROW(Periodes()->ModifierLibelle(FAnnee, u"Autre"));
  EXPECT_ANY_THROW(Periodes()->ModifierAbreviation(FAnnee, u"X"));
  EXPECT_ANY_THROW(Periodes()->Supprimer(FAnnee));
  EXPECT_TRUE(Table<TXiPeriodeNotation>().ArticleExiste(FAnnee));
  // Read back after the refusals: an exception alone would not show that the label was left
  // unwritten.
  EXPECT_EQ(Table<TXiPeriodeNotation>().Lire(FAnnee).Libelle, u"Année");
  Periodes()->ModifierDateDebut(FAnnee, 45000);
  EXPECT_EQ(Table<TXiPeriodeNotation>().Lire(FAnnee).DateDebut, 45000);
  // The counterpart: an ordinary period accepts the same label change, so the refusals above come
  // from the period being built in, not from the operation.
  const Cardinal P = Periode();
  Periodes()->ModifierLibelle(P, u"Brevet blanc");
  EXPECT_EQ(Table<TXiPeriodeNotation>().Lire(P).Libelle, u"Brevet blanc");
  EXPECT_THROW(Periodes()->Supprimer(9999), EExceptionArticleInexistant);
}

// The deletion takes the period's appraisals, the tests' links whose principal period it is, its
// settings, class and level links; clears it as a secondary period; moves its sessions to the
// year. A failing step leaves everything.
TEST_F(ServicesPeriodesNotation, SuppressionEnCascadeToutOuRien) {
  // Autre is there to be the principal period of the second test's link, where P is the secondary
  // one. That link must outlive P, while the first test's link, with P as its principal period,
  // must go.
  const Cardinal P = Periode(), Autre = Periode(u"Autre");
  Cardinal Appreciation = 0, Devoir = 0, LienPrincipal = 0, LienSecondaire = 0, Niveau = 0;
  GetServiceAppreciation(Liste())->Creer(0, FClasse, 0, 1, P, u"Bien", Appreciation);
  GetServiceDevoir(Liste())->CreerSimple(FService, 45600, 256, false, false, false, u"", 20, true, 0, Devoir);
  auto Liens = GetServiceRelationDevoirService(Liste());
  // The period is followed by the secondary period, 0 for none. The second test's link below
  // passes Autre and then P.
  Liens->AffecterDevoirAuService(Devoir, FService, P, 0, LienPrincipal);
  Cardinal Devoir2 = 0;
  GetServiceDevoir(Liste())->CreerSimple(FService, 45601, 256, false, false, false, u"", 20, true, 0, Devoir2);
  Liens->AffecterDevoirAuService(Devoir2, FService, Autre, P, LienSecondaire);
  GetServiceRelationNiveauPeriodeNotation(Liste())->Creer(P, FNiveau, Niveau);
  const Cardinal Session = Article<TXiSessionConseil>([&](TypeSessionConseil& S) {
    S.Libelle = u"Conseils";
    S.NumeroPeriodeNotation = P;
  });
  // Gathers what the deletion would remove or change into one answer, asked before the failing
  // deletion and again after it. The first call guards the second: it proves that the records and
  // links were there to lose.
  const auto Present = [&] {
    return Table<TXiPeriodeNotation>().ArticleExiste(P) && Table<TXiAppreciation>().ArticleExiste(Appreciation) &&
           Table<TXiRelationDevoirService>().ArticleExiste(LienPrincipal) &&
           Table<TXiRelationDevoirService>().Lire(LienSecondaire).NumeroPeriodeNotationSecondaire == P &&
           Table<TXiRelationNiveauPeriodeNotation>().ArticleExiste(Niveau) &&
           Table<TXiRelationPeriodeNotationClasse>().GetNumeroRelation(FClasse, P) != 0 &&
           Table<TXiRelationPeriodeNotationService>().GetNumeroRelation(P, FService) != 0 &&
           Table<TXiSessionConseil>().Lire(Session).NumeroPeriodeNotation == P;
  };
  ASSERT_TRUE(Present());
  // A coefficient set of the period whose service is not in the list: the cascade fails at it.
  const Cardinal Jeu = Article<TXiJeuCoefficient>([&](TypeJeuCoefficient& J) {
    J.NumeroClasse = FClasse;
    J.NumeroPeriodeNotation = P;
    J.Libelle = u"J";
  });
  EXPECT_ANY_THROW(Periodes()->Supprimer(P));
  EXPECT_TRUE(Present());
  // With the coefficient sets' service now in the list, the same deletion goes through to the end,
  // which shows that its absence was what stopped the first one.
  Creer<TServiceJeuCoefficient>(Liste(), FBase.get());
  Periodes()->Supprimer(P);
  EXPECT_FALSE(Table<TXiPeriodeNotation>().ArticleExiste(P));
  EXPECT_FALSE(Table<TXiJeuCoefficient>().ArticleExiste(Jeu));
  EXPECT_FALSE(Table<TXiAppreciation>().ArticleExiste(Appreciation));
  EXPECT_FALSE(Table<TXiRelationDevoirService>().ArticleExiste(LienPrincipal));
  // The link goes but the test itself stays, even though this was the link made for it here.
  EXPECT_TRUE(Table<TXiDevoir>().ArticleExiste(Devoir));
  EXPECT_EQ(Table<TXiRelationDevoirService>().Lire(LienSecondaire).NumeroPeriodeNotationSecondaire, 0u);
  EXPECT_FALSE(Table<TXiRelationNiveauPeriodeNotation>().ArticleExiste(Niveau));
  EXPECT_EQ(Table<TXiRelationPeriodeNotationClasse>().GetNumeroRelation(FClasse, P), 0u);
  EXPECT_EQ(Table<TXiRelationPeriodeNotationService>().GetNumeroRelation(P, FService), 0u);
  EXPECT_EQ(Table<TXiSessionConseil>().Lire(Session).NumeroPeriodeNotation, FAnnee);
}

// The council date moves the closing date only when it stood on the previous council's day and
// the call asks for it; a class without a link for the period changes nothing; the array form by
// the council date leaves a link without one and counts it done.
TEST_F(ServicesPeriodesNotation, DatesDeConseil) {
  const Cardinal P = Periode();
  auto& T = Table<TXiRelationPeriodeNotationClasse>();
  const Cardinal L = T.GetNumeroRelation(FClasse, P);
  // A date's whole part is the day and its fraction the time. Closing at 45600.75 with a council
  // on 45600 is the same day, so it moves to 45610 and loses its time of day; without Suivre it
  // stays. Closing at 45601 is another day, so it stays even though Suivre is true.
  const struct {
    TDateTime Cloture, Conseil;
    bool Suivre;
    TDateTime ClotureApres;
  } Cas[] = {{45600.75, 45600, true, 45610}, {45600.75, 45600, false, 45600.75}, {45601, 45600, true, 45601}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Cloture);
    TypeRelationPeriodeNotationClasse R = T.Lire(L);
    // Both dates are set again for each case, since the previous one left the council at 45610 and
    // perhaps moved the closing date.
    R.DateClotureVS = C.Cloture;
    R.DateConseilSaisie = C.Conseil;
    T.Modifier(L, R);
    LiensClasses()->ModifierDateConseilClasse(FClasse, 45610, P, C.Suivre);
    EXPECT_EQ(T.Lire(L).DateClotureVS, C.ClotureApres);
    // The council date is written in all three cases, including those where the closing date
    // stays.
    EXPECT_EQ(T.Lire(L).DateConseilSaisie, 45610);
  }
  // Written into the table after the period's creation, so this class has no link to it. The call
  // below must neither throw nor make one, whereas class 0 is refused.
  const Cardinal Sans = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"6C"; });
  LiensClasses()->ModifierDateConseilClasse(Sans, 45620, P, true);
  EXPECT_EQ(T.GetNumeroRelation(Sans, P), 0u);
  EXPECT_THROW(LiensClasses()->ModifierDateConseilClasse(0, 45620, P, true), EExceptionArticleInexistant);

  const Cardinal SansConseil = T.GetNumeroRelation(FAutreClasse, P);
  // The council date of this link was not set by the test, so its closing date is kept to be
  // compared after the array call.
  const TDateTime ClotureSansConseil = T.Lire(SansConseil).DateClotureVS;
  const TRef<IResultat> R =
      LiensClasses()->ModifierDateClotureVSDuTableauParLaDateConseil({L, SansConseil}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(R);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R.get())->NbSucces(), 2);
  // The last case left this link closing on 45601 with its council on 45610. The array form takes
  // the council date without comparing it to the former closing day, hence 45610.
  EXPECT_EQ(T.Lire(L).DateClotureVS, 45610);
  EXPECT_EQ(T.Lire(SansConseil).DateClotureVS, ClotureSansConseil);
}

// A closed link keeps its report card; an open one takes it; a missing card is refused.
TEST_F(ServicesPeriodesNotation, BulletinDUnLienClos) {
  const Cardinal P = Periode();
  auto& T = Table<TXiRelationPeriodeNotationClasse>();
  const Cardinal Clos = T.GetNumeroRelation(FClasse, P), Ouvert = T.GetNumeroRelation(FAutreClasse, P);
  const Cardinal Carte = Article<TXiBulletin>([](TypeBulletin& B) { B.Nom = u"Carte"; });
  LiensClasses()->ModifierApprCloture(Clos, true);
  const Cardinal Avant = T.Lire(Clos).NumeroBulletin;
  // The option cancels on error, yet the open link is changed in the same call as the closed one.
  // A closed link is therefore skipped and does not count as an error.
  LiensClasses()->ModifierBulletinDuTableau({Clos, Ouvert}, Carte, OOT_AnnulerSiErreur);
  EXPECT_EQ(T.Lire(Clos).NumeroBulletin, Avant);
  EXPECT_EQ(T.Lire(Ouvert).NumeroBulletin, Carte);
  EXPECT_THROW(LiensClasses()->ModifierBulletin(Ouvert, 0), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
