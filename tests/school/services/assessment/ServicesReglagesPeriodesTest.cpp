// The teaching services' settings per period over a school base: turning a period on or off in
// classes of trimesters, semesters and the whole year and what else it changes, the sub-services
// and the detachment it brings, a setting's deletion with its bonuses and credits; the students'
// bonuses' and period mentions' required references.
#include <gtest/gtest.h>

#include <string>

#include "core/base/Chaines.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServicesCoefficients.h"
#include "school/services/assessment/ServicesReglagesPeriodes.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// The teaching services' detachment, over the table.
class TServicesEssaiNonConstruit : public TServicesBaseTransactionnel, public virtual IServiceService {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceService, TServicesBaseTransactionnel)
};
class TServicesEssai : public TServicesEssaiNonConstruit {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceService)
 public:
  TServicesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TServicesEssaiNonConstruit(AListe, ABase) {
    Recenser<IServiceService>(cMasqueServiceServeurSeul);
  }
  void AffecterRattachement(Cardinal ANumeroService, Cardinal ANumeroServiceRattachement) override {
    TXiService* T = TableDeBase<TXiService>(BaseXi());
    TypeService S = T->Lire(ANumeroService);
    S.IdentServiceRattachement = ANumeroServiceRattachement ? T->Lire(ANumeroServiceRattachement).Ident : 0;
    T->ModifierArticleSansControle(ANumeroService, S);
  }
};

// The built-in periods in this order: the states below are a string of one digit each.
constexpr TypeGenrePeriodeNotation COrdre[] = {pnTrimestre1, pnTrimestre2, pnTrimestre3, pnSemestre1, pnSemestre2, pnAnnuelle};

class ServicesReglagesPeriodes : public ::testing::Test {
 protected:
  ServicesReglagesPeriodes() {
    Creer<TServiceRelationPeriodeNotationService>(Liste(), FBase.get());
    Creer<TServiceRelationEleveService>(Liste(), FBase.get());
    Creer<TServiceRelationPeriodeNotationEleve>(Liste(), FBase.get());
    Creer<TServiceECTSEleve>(Liste(), FBase.get());
    Creer<TServicesEssai>(Liste(), FBase.get());
    const TypeGenreNotation Genres[] = {Trimestrielle, Trimestrielle, Trimestrielle, Semestrielle, Semestrielle, Annuelle};
    for (int G = 0; G < 6; ++G) {
      FPeriodes[G] = Article<TXiPeriodeNotation>([&](TypePeriodeNotation& P) {
        P.Libelle = u"P" + IntToStr(G);
        P.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(OCPN_Pre_Trimestre1 + G);
        P.InfosPeriodeNotation.GenreNotation = Genres[G];
      });
      Table<TXiPeriodeNotation>().SetNumeroPeriodePredefinie(FPeriodes[G], COrdre[G]);
    }
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServiceRelationPeriodeNotationService> Reglages() { return GetServiceRelationPeriodeNotationService(Liste()); }

  Cardinal Classe(TypeGenreNotation AGenre) {
    return Article<TXiClasse>([&](TypeClasse& C) {
      C.Nom = u"C" + IntToStr(FIdent);
      C.GenreNotation = AGenre;
    });
  }
  // A service, its own parent unless APere is given, with a setting of each built-in period
  // as AEtats says.
  Cardinal Service(Cardinal AClasse, Cardinal AGroupe, const std::string& AEtats, Cardinal APere = 0,
                   TypeGenreService AGenre = GS_Matiere, Cardinal ARattachement = 0) {
    const Cardinal Ident = FIdent + 1;
    const Cardinal S = Article<TXiService>([&](TypeService& R) {
      R.NumeroClasse = AClasse;
      R.NumeroGroupe = AGroupe;
      R.NumeroMatiere = Ident;
      R.GenreService = AGenre;
      R.IdentServicePere = APere ? Table<TXiService>().Lire(APere).Ident : Ident;
      R.IdentServiceRattachement = ARattachement ? Table<TXiService>().Lire(ARattachement).Ident : 0;
    });
    for (int G = 0; G < 6; ++G)
      Article<TXiRelationPeriodeNotationService>([&](TypeRelationPeriodeNotationService& R) {
        R.NumeroService = S;
        R.NumeroPeriodeNotation = FPeriodes[G];
        R.PeriodeActive = AEtats[G] == '1';
      });
    return S;
  }
  Cardinal Reglage(Cardinal AService, int APeriode) {
    return Table<TXiRelationPeriodeNotationService>().GetNumeroRelation(FPeriodes[APeriode], AService);
  }
  std::string Etats(Cardinal AService) {
    std::string R;
    for (int G = 0; G < 6; ++G) R += Table<TXiRelationPeriodeNotationService>().Lire(Reglage(AService, G)).PeriodeActive ? '1' : '0';
    return R;
  }
  // The class's appraisals closed in the period.
  void Cloturer(Cardinal AClasse, int APeriode) {
    Article<TXiRelationPeriodeNotationClasse>([&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = AClasse;
      R.NumeroPeriodeNotation = FPeriodes[APeriode];
      R.AppCloturee = true;
    });
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FIdent = 0;
  Cardinal FPeriodes[6] = {};
};

// Periods as T1 T2 T3 S1 S2 Y. The class's own kind spreads the change: the trimesters' last
// active one taken off takes the year and the semesters with it, one put on brings them back
// (a closed one kept); the year in a class of the whole year carries over to every trimester and
// semester; a period of another kind than the class's changes nothing else.
TEST_F(ServicesReglagesPeriodes, InversionSelonLeGenreDeLaClasse) {
  const struct {
    TypeGenreNotation Genre;
    const char* Avant;
    int Periode;
    int Close;  // -1: none
    const char* Apres;
  } Cas[] = {
      {Trimestrielle, "100111", 0, -1, "000000"},
      {Trimestrielle, "110111", 0, -1, "010111"},
      {Trimestrielle, "000000", 1, -1, "010111"},
      {Trimestrielle, "000000", 1, 4, "010101"},
      {Trimestrielle, "000000", 1, 5, "010110"},
      {Trimestrielle, "111111", 5, -1, "111110"},
      {Trimestrielle, "111111", 3, -1, "111011"},
      {Semestrielle, "111101", 3, -1, "000000"},
      {Semestrielle, "000000", 4, -1, "111011"},
      {Semestrielle, "000000", 0, -1, "100000"},
      {Annuelle, "111111", 5, -1, "000000"},
      {Annuelle, "000000", 5, 3, "111011"},
      {Annuelle, "000001", 1, -1, "010001"},
  };
  for (const auto& C : Cas) {
    const Cardinal K = Classe(C.Genre);
    if (C.Close >= 0) Cloturer(K, C.Close);
    const Cardinal S = Service(K, 0, C.Avant);
    Reglages()->InverserActivitePeriode(Reglage(S, C.Periode));
    EXPECT_EQ(Etats(S), C.Apres) << TypeGenreNotation(C.Genre) << " " << C.Avant << " " << C.Periode;
  }
}

// A group of classes of several kinds: a trimester put on brings the year and, the group holding
// no semester class, the semesters; taken off while another trimester stays, nothing else; the
// year carries over to every trimester and semester.
TEST_F(ServicesReglagesPeriodes, InversionDUnGroupeMultiple) {
  const Cardinal G = Article<TXiGroupe>([](TypeGroupe& AG) {
    AG.NomKRT = AG.NomVELTRAC = u"G";
    AG.GenreNotation = Multiple;
  });
  const struct {
    const char* Avant;
    int Periode;
    const char* Apres;
  } Cas[] = {{"000000", 0, "100111"}, {"110111", 0, "010111"}, {"000000", 5, "111111"}, {"111111", 5, "000000"}};
  for (const auto& C : Cas) {
    const Cardinal S = Service(0, G, C.Avant);
    Reglages()->InverserActivitePeriode(Reglage(S, C.Periode));
    EXPECT_EQ(Etats(S), C.Apres) << C.Avant << " " << C.Periode;
  }
}

// A subject service's period taken off takes its sub-subject services' with it and, for the
// services attached to it, their parents'; the attached part left with no period active on
// both sides is detached, one that keeps T2 stays attached.
TEST_F(ServicesReglagesPeriodes, SousServicesEtRattachements) {
  const struct {
    const char* Classe;
    bool Detache;
  } Cas[] = {{"100111", true}, {"110111", false}};
  for (const auto& C : Cas) {
    const Cardinal K = Classe(Trimestrielle);
    const Cardinal Gr = Article<TXiGroupe>([&](TypeGroupe& AG) {
      AG.NomKRT = AG.NomVELTRAC = u"G" + IntToStr(FIdent);
      AG.GenreNotation = Trimestrielle;
    });
    const Cardinal Entier = Service(K, 0, C.Classe);
    const Cardinal Sous = Service(K, 0, C.Classe, Entier, GS_SousMatiere);
    const Cardinal DuGroupe = Service(0, Gr, "111111");
    const Cardinal Partie = Service(K, Gr, "111111", DuGroupe, GS_Matiere, Entier);
    Reglages()->InverserActivitePeriode(Reglage(Entier, 0));
    EXPECT_EQ(Etats(Sous), Etats(Entier)) << C.Classe;
    EXPECT_EQ(Etats(DuGroupe), "011111") << C.Classe;
    EXPECT_EQ(Table<TXiService>().GetNumeroServiceRattachement(Partie) == 0, C.Detache) << C.Classe;
  }
}

// A service with neither class nor group: the class read raises.
TEST_F(ServicesReglagesPeriodes, ServiceSansClasseNiGroupe) {
  const Cardinal S = Service(0, 0, "111111");
  EXPECT_THROW(Reglages()->InverserActivitePeriode(Reglage(S, 0)), EExceptionArticleInexistant);
  EXPECT_THROW(Reglages()->InverserActivitePeriode(0), EExceptionArticleInexistant);
}

// A creation starts from the table's defaults (a missing period refused, 0 accepted); a
// deletion takes the students' bonuses and credits of the setting first, the others stay.
TEST_F(ServicesReglagesPeriodes, CreationEtSuppressionAvecBonusEtCredits) {
  const Cardinal K = Classe(Trimestrielle);
  const Cardinal S = Service(K, 0, "111111");
  Cardinal N = 0;
  EXPECT_THROW(Reglages()->Creer(9999, S, N), EExceptionArticleInexistant);
  Reglages()->Creer(0, S, N);
  const TypeRelationPeriodeNotationService R = Table<TXiRelationPeriodeNotationService>().Lire(N);
  EXPECT_TRUE(R.PeriodeActive);
  EXPECT_EQ(R.CoefficientService, 256);
  EXPECT_EQ(R.Arrondi, PasDArrondi);
  EXPECT_EQ(R.NumeroService, S);

  const Cardinal E = Article<TXiEleve>([](TypeEleve& AE) { AE.Nom = u"Martin"; });
  const TRef<IServiceRelationEleveService> Bonus = GetServiceRelationEleveService(Liste());
  Cardinal B1 = 0, B2 = 0;
  Bonus->Creer(E, Reglage(S, 0), 128, B1);
  Bonus->Creer(E, Reglage(S, 1), 64, B2);
  const Cardinal Credit = Article<TXiECTSEleve>([&](TypeECTSEleve& AC) {
    AC.NumeroEleve = E;
    AC.NumeroRelationPeriodeNotationService = Reglage(S, 0);
    AC.NbECTS = 3;
  });
  const Cardinal T1 = Reglage(S, 0);
  Reglages()->Supprimer(T1);
  EXPECT_FALSE(Table<TXiRelationPeriodeNotationService>().ArticleExiste(T1));
  EXPECT_FALSE(Table<TXiRelationEleveService>().ArticleExiste(B1));
  EXPECT_FALSE(Table<TXiECTSEleve>().ArticleExiste(Credit));
  EXPECT_EQ(Table<TXiRelationEleveService>().Lire(B2).Bonus, 64);
  EXPECT_THROW(Reglages()->Supprimer(0), Exception);
}

// The students' bonuses and period mentions refuse a missing or zero reference, nothing made.
TEST_F(ServicesReglagesPeriodes, BonusEtMentionsReferencesRequises) {
  const Cardinal S = Service(Classe(Trimestrielle), 0, "111111");
  const Cardinal E = Article<TXiEleve>([](TypeEleve& AE) { AE.Nom = u"Martin"; });
  const Cardinal M = Article<TXiMention>([](TypeMention& AM) { AM.Libelle = u"Félicitations"; });
  const TRef<IServiceRelationEleveService> Bonus = GetServiceRelationEleveService(Liste());
  const TRef<IServiceRelationPeriodeNotationEleve> Mentions = GetServiceRelationPeriodeNotationEleve(Liste());
  Cardinal N = 0;
  const std::function<void()> Refus[] = {
      [&] { Bonus->Creer(0, Reglage(S, 0), 1, N); },
      [&] { Bonus->Creer(E, 0, 1, N); },
      [&] { Mentions->Creer(0, FPeriodes[0], M, N); },
      [&] { Mentions->Creer(E, 0, M, N); },
      [&] { Mentions->Creer(E, FPeriodes[0], 0, N); },
  };
  for (const auto& Appel : Refus) EXPECT_THROW(Appel(), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiRelationEleveService>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiRelationPeriodeNotationEleve>().NombreArticles(), 0);

  Bonus->Creer(E, Reglage(S, 0), 1, N);
  EXPECT_THROW(Bonus->ModifierRelationPeriodeNotationService(N, 0), EExceptionArticleInexistant);
  Bonus->ModifierRelationPeriodeNotationService(N, Reglage(S, 2));
  Bonus->ModifierBonus(N, 300);
  EXPECT_EQ(Table<TXiRelationEleveService>().Lire(N).NumeroRelationPeriodeNotationService, Reglage(S, 2));
  EXPECT_EQ(Table<TXiRelationEleveService>().Lire(N).Bonus, 300);
  Mentions->Creer(E, FPeriodes[0], M, N);
  EXPECT_THROW(Mentions->ModifierMention(N, 0), EExceptionArticleInexistant);
  Mentions->ModifierCommentaire(N, u"Bon trimestre");
  Mentions->ModifierPeriodeNotation(N, FPeriodes[1]);
  const TypeRelationPeriodeNotationEleve R = Table<TXiRelationPeriodeNotationEleve>().Lire(N);
  EXPECT_EQ(R.Commentaire, u"Bon trimestre");
  EXPECT_EQ(R.NumeroPeriodeNotation, FPeriodes[1]);
}

}  // namespace
}  // namespace test
}  // namespace qv
