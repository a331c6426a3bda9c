// The school year's settings service over a school base whose year runs from Monday 31 August
// 2026 to Friday 2 July 2027, ten places a day, weeks from Monday: the dates' setter recording
// nothing for the same dates unless forced, a last date cut to 363 days; the notation range kept
// ordered; the closing dates following an official period's end (not the continuous period's);
// the year moved by its first or last date carrying absences, lateness, exclusions, memberships
// and exemptions along, an open absence staying open, the example base's dated tables
// untouched; an absence that can never be placed refusing the whole call.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "school/services/communication/ServiceParametresAnnee.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceCoursVlt.interface.h"
#include "school/services/life/ServiceDispense.interface.h"
#include "school/services/core/ServiceJourFerie.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationClasse.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/school/tables/core/AideParametresEnregistres.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace annee {

constexpr Cardinal cOuverte = TXiAbsenceEleve::cPlaceFinOuverte;

// The called services acting on their tables; an absence of FRefusees refuses its rewrite (for
// FEchecs rewrites, every one when negative).
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceAbsenceEleve)
class TAbsencesAnnee : public TIServiceAbsenceEleveNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceAbsenceEleve)
 public:
  TAbsencesAnnee(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TIServiceAbsenceEleveNonConstruit(AListe, ABase) {
    Recenser<IServiceAbsenceEleve>(cMasqueServiceServeurSeul);
  }
  void Modifier(Cardinal N, const TypeAbsenceEleve& A) override {
    if (FRefusees.count(N) && FEchecs != 0) {
      if (FEchecs > 0) --FEchecs;
      throw Exception(u"place occupée");
    }
    TableDeBase<TXiAbsenceEleve>(BaseXi())->Modifier(N, A);
  }
  void Supprimer(Cardinal N) override { SupprimerArticleVerifie(TableDeBase<TXiAbsenceEleve>(BaseXi()), N); }
  std::set<Cardinal> FRefusees;
  Integer FEchecs = -1;
};
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceRetard)
class TRetardsAnnee : public TIServiceRetardNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceRetard)
 public:
  TRetardsAnnee(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TIServiceRetardNonConstruit(AListe, ABase) {
    Recenser<IServiceRetard>(cMasqueServiceServeurSeul);
  }
  void ModifierPlace(Cardinal N, Cardinal APlace) override {
    ModifierChampEnregistre(u"ModifierPlace", TableDeBase<TXiRetard>(BaseXi()), N, &TypeRetard::Place, APlace);
  }
  void Supprimer(Cardinal N) override { SupprimerArticleVerifie(TableDeBase<TXiRetard>(BaseXi()), N); }
};
QV_ENREGISTREUR_NON_CONSTRUIT_(IServicePunition)
class TPunitionsAnnee : public TIServicePunitionNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServicePunition)
 public:
  TPunitionsAnnee(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TIServicePunitionNonConstruit(AListe, ABase) {
    Recenser<IServicePunition>(cMasqueServiceServeurSeul);
  }
  void ModifierPlaceExclusion(Cardinal N, Cardinal APlace) override {
    ModifierChampEnregistre(u"ModifierPlaceExclusion", TableDeBase<TXiPunition>(BaseXi()), N,
                            &TypePunition::PlaceExclusion, APlace);
  }
  void Supprimer(Cardinal N) override { SupprimerArticleVerifie(TableDeBase<TXiPunition>(BaseXi()), N); }
};
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceDispense)
class TDispensesAnnee : public TIServiceDispenseNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceDispense)
 public:
  TDispensesAnnee(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TIServiceDispenseNonConstruit(AListe, ABase) {
    Recenser<IServiceDispense>(cMasqueServiceServeurSeul);
  }
  void Modifier(Cardinal N, const TypeDispense& D) override { TableDeBase<TXiDispense>(BaseXi())->Modifier(N, D); }
  void Supprimer(Cardinal N) override { SupprimerArticleVerifie(TableDeBase<TXiDispense>(BaseXi()), N); }
};
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceRelationPeriodeNotationClasse)
class TCloturesAnnee : public TIServiceRelationPeriodeNotationClasseNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationPeriodeNotationClasse)
 public:
  TCloturesAnnee(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TIServiceRelationPeriodeNotationClasseNonConstruit(AListe, ABase) {
    Recenser<IServiceRelationPeriodeNotationClasse>(cMasqueServiceServeurSeul);
  }
  void ModifierDateClotureVS(Cardinal N, TDateTime ADate) override {
    ModifierChampEnregistre(u"ModifierDateClotureVS", TableDeBase<TXiRelationPeriodeNotationClasse>(BaseXi()), N,
                            &TypeRelationPeriodeNotationClasse::DateClotureVS, ADate);
  }
};
// The memberships, the courses and the holidays: each call recorded.
QV_SERVICE_ENREGISTREUR_(IServiceRelationRessourceEleve)
QV_DEFINIR_CLASSE(TIServiceRelationRessourceEleveProvisoire, TServiceEnregistreur)
QV_SERVICE_ENREGISTREUR_(IServiceCoursVlt)
QV_DEFINIR_CLASSE(TIServiceCoursVltProvisoire, TServiceEnregistreur)
QV_SERVICE_ENREGISTREUR_(IServiceJourFerie)
QV_DEFINIR_CLASSE(TIServiceJourFerieProvisoire, TServiceEnregistreur)

const TDateTime F = EncodeDate(2026, 8, 31);
const TDateTime L = EncodeDate(2027, 7, 2);

class ServiceParametresAnnee : public testing::Test {
 protected:
  ServiceParametresAnnee() {
    Natures();
    TParametresGrille& G = *FBase->Parametres<TParametresGrille>();
    G.SetPremierJourSemaine(2);
    G.SetJoursOuvres({true, true, true, true, true, false, false});
    G.SetSequencesParJour(10);
    G.SetPlacesParSequence(1);
    Annee().SetPremiereEtDerniereDate(true, L, F);
    Annee().SetDateNotationDebut(F);
    Annee().SetDateNotationFin(L);
    FService = Creer<TServiceParametresAnnee>(Liste(), FBase.get());
    FAbsences = Creer<TAbsencesAnnee>(Liste(), FBase.get());
    Creer<TRetardsAnnee>(Liste(), FBase.get());
    Creer<TPunitionsAnnee>(Liste(), FBase.get());
    Creer<TDispensesAnnee>(Liste(), FBase.get());
    Creer<TCloturesAnnee>(Liste(), FBase.get());
    FRelations = Creer<TIServiceRelationRessourceEleveProvisoire>(Liste(), FBase.get());
    FCours = Creer<TIServiceCoursVltProvisoire>(Liste(), FBase.get());
    FJoursFeries = Creer<TIServiceJourFerieProvisoire>(Liste(), FBase.get());
  }
  // How many times the holidays were brought into the year.
  size_t VerificationsJoursFeries() {
    size_t N = 0;
    for (const auto& Appel : FJoursFeries->Appels()) N += Appel.Operation == u"VerifierPourAnnee";
    return N;
  }
  // The tables emptied and the year's dates set again.
  void Vider() {
    FBase->ViderBase();
    Annee().SetPremiereEtDerniereDate(true, L, F);
    Natures();
  }
  void Natures() {
    FExclusion = ArticleEssai<TXiNaturePunition>(*FBase, FIdent, [](auto& N) { N.GenrePunition = GP_ExclusionCours; N.Libelle = u"Exclusion"; });
    FRetenue = ArticleEssai<TXiNaturePunition>(*FBase, FIdent, [](auto& N) { N.GenrePunition = GP_Retenues; N.Libelle = u"Retenue"; });
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  TParametresAnnee& Annee() { return *FBase->Parametres<TParametresAnnee>(); }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }

  Cardinal Absence(Cardinal ADebut, Cardinal AFin) {
    return ArticleEssai<TXiAbsenceEleve>(*FBase, FIdent, [&](auto& A) { A.PlaceDebut = ADebut; A.PlaceFin = AFin; });
  }
  Cardinal Retard(Cardinal APlace) {
    return ArticleEssai<TXiRetard>(*FBase, FIdent, [&](auto& R) { R.Place = APlace; });
  }
  Cardinal Punition(Cardinal ANature, TDateTime ADate, Cardinal APlace) {
    return ArticleEssai<TXiPunition>(*FBase, FIdent, [&](auto& P) {
      P.NumeroNaturePunition = ANature;
      P.DateDemande = ADate;
      P.PlaceExclusion = APlace;
    });
  }
  Cardinal Dispense(TDateTime ADebut, TDateTime AFin) {
    return ArticleEssai<TXiDispense>(*FBase, FIdent, [&](auto& D) { D.DateDebut = ADebut; D.DateFin = AFin; });
  }
  // A student in a class and a group over the whole year.
  void EleveAffecte(Cardinal& AEleve, Cardinal& AGroupe) {
    AEleve = ArticleEssai<TXiEleve>(*FBase, FIdent, [](auto&) {});
    const Cardinal NumeroClasse = ArticleEssai<TXiClasse>(*FBase, FIdent, [](auto&) {});
    AGroupe = ArticleEssai<TXiGroupe>(*FBase, FIdent, [](auto&) {});
    for (const auto& Ressource : {std::pair{Classe, NumeroClasse}, std::pair{Groupe, AGroupe}})
      ArticleEssai<TXiRelationRessourceEleve>(*FBase, FIdent, [&](auto& R) {
        R.GenreRessource = Ressource.first;
        R.NumeroRessource = Ressource.second;
        R.NumeroEleve = AEleve;
        R.DateDebut = F;
        R.DateFin = L;
      });
  }
  // Absences' places, or nothing for a deleted one.
  std::optional<std::pair<Cardinal, Cardinal>> Places(Cardinal N) {
    if (!Table<TXiAbsenceEleve>().ArticleExiste(N)) return std::nullopt;
    const TypeAbsenceEleve A = Table<TXiAbsenceEleve>().Lire(N);
    return std::pair{A.PlaceDebut, A.PlaceFin};
  }
  template <class T, class C>
  std::optional<C> Champ(Cardinal N, C T::TEnregistrement::*AChamp) {
    if (!Table<T>().ArticleExiste(N)) return std::nullopt;
    return Table<T>().Lire(N).*AChamp;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FIdent = 1000;
  Cardinal FExclusion = 0;
  Cardinal FRetenue = 0;
  TRef<TServiceParametresAnnee> FService;
  TRef<TAbsencesAnnee> FAbsences;
  TRef<TIServiceRelationRessourceEleveProvisoire> FRelations;
  TRef<TIServiceCoursVltProvisoire> FCours;
  TRef<TIServiceJourFerieProvisoire> FJoursFeries;
};

using Plage = std::optional<std::pair<Cardinal, Cardinal>>;

TEST_F(ServiceParametresAnnee, LesMemesDatesNEnregistrentRienSaufForcees) {
  TPersistanceEnregistree* E = Enregistrer(Annee());
  FService->ModifierPremiereEtDerniereDate(F, L, false);
  EXPECT_TRUE(E->FCommandes.empty());
  FService->ModifierPremiereEtDerniereDate(F, L, true);
  ASSERT_EQ(E->FCommandes.size(), 1u);
  EXPECT_EQ(E->FCommandes[0].Operation, TParametresAnnee::cOperationPremiereEtDerniereDate);
}

TEST_F(ServiceParametresAnnee, UneDerniereDateTropLointaineEstCoupeeA363Jours) {
  FService->ModifierPremiereEtDerniereDate(F, F + 400, false);
  EXPECT_EQ(Annee().GetDerniereDate(), F + 363);
  // The notation range and the last official periods follow the new end.
  EXPECT_EQ(Annee().GetDateNotationFin(), F + 363);
  EXPECT_EQ(Annee().GetDateFinPeriodeNotationOfficielle(PeriodeContinue), F + 363);
}

TEST_F(ServiceParametresAnnee, LaPlageDeNotationResteOrdonnee) {
  const struct {
    const char* Nom;
    std::function<void()> Appel;
    TDateTime Debut, Fin;
  } Cas[] = {
      {"début après la fin", [&] { FService->ModifierDateNotationDebut(L + 5); }, L, L + 5},
      {"fin avant le début", [&] { FService->ModifierDateNotationFin(F - 5); }, F - 5, F},
      {"début dans la plage", [&] { FService->ModifierDateNotationDebut(F + 10); }, F + 10, L},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Annee().SetDateNotationDebut(F);
    Annee().SetDateNotationFin(L);
    C.Appel();
    EXPECT_EQ(Annee().GetDateNotationDebut(), C.Debut);
    EXPECT_EQ(Annee().GetDateNotationFin(), C.Fin);
  }
}

TEST_F(ServiceParametresAnnee, LesCloturesSuiventLaPeriodeOfficielleMaisPasLaPeriodeContinue) {
  auto& Periodes = Table<TXiPeriodeNotation>();
  const TDateTime FinT1 = Annee().GetDateFinPeriodeNotationOfficielle(PremierTrimestre);
  const TDateTime FinAnnee = Annee().GetDateFinPeriodeNotationOfficielle(PeriodeContinue);
  const auto Periode = [&](TypeGenrePeriodeNotation AGenre, const char16_t* ALibelle, TDateTime ACloture,
                           TDateTime AAutre) {
    const Cardinal P = ArticleEssai<TXiPeriodeNotation>(*FBase, FIdent, [&](auto& X) { X.Libelle = ALibelle; });
    Periodes.SetNumeroPeriodePredefinie(P, AGenre);
    const auto Relation = [&](TDateTime ADate) {
      return ArticleEssai<TXiRelationPeriodeNotationClasse>(*FBase, FIdent, [&](auto& R) {
        R.NumeroPeriodeNotation = P;
        R.NumeroClasse = FIdent;
        R.DateClotureVS = ADate;
      });
    };
    return std::pair{Relation(ACloture + 0.5), Relation(AAutre)};
  };
  const auto [T1Egale, T1Autre] = Periode(pnTrimestre1, u"T1", FinT1, FinT1 - 3);
  const auto [AnEgale, AnAutre] = Periode(pnAnnuelle, u"Année", FinAnnee, FinAnnee - 3);
  FService->ModifierDateFinPeriodeNotationOfficielle(PremierTrimestre, FinT1 + 7);
  FService->ModifierDateFinPeriodeNotationOfficielle(PeriodeContinue, FinAnnee - 7);
  const auto Cloture = [&](Cardinal N) { return Table<TXiRelationPeriodeNotationClasse>().Lire(N).DateClotureVS; };
  EXPECT_EQ(Cloture(T1Egale), FinT1 + 7);
  EXPECT_EQ(Cloture(T1Autre), FinT1 - 3);
  EXPECT_EQ(Cloture(AnEgale), FinAnnee + 0.5);
  EXPECT_EQ(Cloture(AnAutre), FinAnnee - 3);
  EXPECT_EQ(Annee().GetDateFinPeriodeNotationOfficielle(PeriodeContinue), FinAnnee - 7);
}

TEST_F(ServiceParametresAnnee, UneDerniereDateAvantLaPremiereRameneLaPremiere) {
  FService->AffecterDerniereDate(F - 10);  // Friday 21 August 2026, its week ending on Sunday 23
  EXPECT_EQ(Annee().GetDerniereDate(), F - 10);
  EXPECT_EQ(Annee().GetPremiereDate(), F - 8 - 363);
}

// The same first date moves nothing but still deletes what lies outside the year.
TEST_F(ServiceParametresAnnee, LaMemePremiereDateSupprimeCeQuiEstHorsDeLAnnee) {
  const Cardinal Dedans = Retard(100), Dehors = Retard(3100);
  const Cardinal ExclusionDedans = Punition(FExclusion, F + 10, 100);
  const Cardinal ExclusionDehors = Punition(FExclusion, F + 10, 3100);
  const Cardinal Ouverte = Absence(3000, cOuverte);
  FService->AffecterPremiereDate(F, false, false, false, false);
  EXPECT_EQ(Annee().GetPremiereDate(), F);
  EXPECT_EQ(Annee().GetDerniereDate(), L);
  EXPECT_TRUE(Table<TXiRetard>().ArticleExiste(Dedans));
  EXPECT_FALSE(Table<TXiRetard>().ArticleExiste(Dehors));
  EXPECT_TRUE(Table<TXiPunition>().ArticleExiste(ExclusionDedans));
  EXPECT_FALSE(Table<TXiPunition>().ArticleExiste(ExclusionDehors));
  EXPECT_EQ(Places(Ouverte), Plage(std::pair{3000u, cOuverte}));
  EXPECT_TRUE(FRelations->Appels().empty());
  EXPECT_TRUE(FCours->Appels().empty());
  EXPECT_EQ(VerificationsJoursFeries(), 0u);
}

// A year starting a week later (70 places) or ending a week earlier (its last place 2989).
TEST_F(ServiceParametresAnnee, LAnneeDeplaceeEmporteSesTablesDatees) {
  const struct {
    const char* Nom;
    std::function<void(IServiceParametresAnnee&)> Appel;
    // Absences [30, 50], [100, 200], [2900, 3050], [3000, open], [500, open].
    Plage Absences[5];
    // Lateness at 50, 500, 3000; exclusions at 50, 3000; a detention asked for a week after the
    // start and one two days before the old end.
    bool RetardsGardes[3];
    Cardinal PlaceRetard500;
    bool ExclusionsGardees[2];
    bool RetenuesGardees[2];
    // Exemptions [F, F+3], [F+3, F+20], [L-3, L], [L-20, L].
    std::optional<std::pair<TDateTime, TDateTime>> Dispenses[4];
    std::vector<TAppelEnregistre> Affectations;
    std::vector<TAppelEnregistre> Cours;
  } Cas[] = {
      {"une semaine plus tard",
       [](IServiceParametresAnnee& S) { S.AffecterPremiereDate(F + 7, false, false, false, false); },
       {std::nullopt, std::pair{30u, 130u}, std::pair{2830u, 2980u}, std::pair{2930u, cOuverte}, std::pair{430u, cOuverte}},
       {false, true, true},
       430,
       {false, true},
       {true, true},
       {std::nullopt, std::pair{F + 7, F + 20}, std::pair{L - 3, L}, std::pair{L - 20, L}},
       {{u"SupprimerEleveDuGroupe", {0, 0, F, F + 6}}, {u"AffecterEleveALaClasse", {0, 0, F, F + 6}}},
       {{u"DecalerTousCoursPourAnneeScolaire", {-1}}}},
      {"une semaine plus tôt",
       [](IServiceParametresAnnee& S) { S.AffecterDerniereDate(L - 7); },
       {std::pair{30u, 50u}, std::pair{100u, 200u}, std::pair{2900u, 2989u}, std::pair{3000u, cOuverte},
        std::pair{500u, cOuverte}},
       {true, true, false},
       500,
       {true, false},
       {true, false},
       {std::pair{F, F + 3}, std::pair{F + 3, F + 20}, std::nullopt, std::pair{L - 20, L - 7}},
       {{u"SupprimerEleveDuGroupe", {0, 0, L - 6, L}}, {u"AffecterEleveALaClasse", {0, 0, L - 6, L}}},
       {{u"DecalerTousCoursPourAnneeScolaire", {0}}}},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Vider();
    Cardinal Eleve = 0, Groupe = 0;
    EleveAffecte(Eleve, Groupe);
    const Cardinal A[] = {Absence(30, 50), Absence(100, 200), Absence(2900, 3050), Absence(3000, cOuverte),
                          Absence(500, cOuverte)};
    const Cardinal R[] = {Retard(50), Retard(500), Retard(3000)};
    const Cardinal X[] = {Punition(FExclusion, F + 10, 50), Punition(FExclusion, F + 10, 3000)};
    const Cardinal T[] = {Punition(FRetenue, F + 7, 0), Punition(FRetenue, L - 2, 0)};
    const Cardinal D[] = {Dispense(F, F + 3), Dispense(F + 3, F + 20), Dispense(L - 3, L), Dispense(L - 20, L)};
    const size_t AppelsAvant = FRelations->Appels().size(), CoursAvant = FCours->Appels().size();
    const size_t VerificationsAvant = VerificationsJoursFeries();
    C.Appel(*FService);
    EXPECT_EQ(VerificationsJoursFeries(), VerificationsAvant + 1);
    for (size_t I = 0; I < 5; ++I) EXPECT_EQ(Places(A[I]), C.Absences[I]) << "absence " << I;
    for (size_t I = 0; I < 3; ++I) EXPECT_EQ(Table<TXiRetard>().ArticleExiste(R[I]), C.RetardsGardes[I]) << "retard " << I;
    EXPECT_EQ(Champ<TXiRetard>(R[1], &TypeRetard::Place), C.PlaceRetard500);
    for (size_t I = 0; I < 2; ++I) {
      EXPECT_EQ(Table<TXiPunition>().ArticleExiste(X[I]), C.ExclusionsGardees[I]) << "exclusion " << I;
      EXPECT_EQ(Table<TXiPunition>().ArticleExiste(T[I]), C.RetenuesGardees[I]) << "retenue " << I;
    }
    for (size_t I = 0; I < 4; ++I) {
      std::optional<std::pair<TDateTime, TDateTime>> Dates;
      if (Table<TXiDispense>().ArticleExiste(D[I]))
        Dates = std::pair{Table<TXiDispense>().Lire(D[I]).DateDebut, Table<TXiDispense>().Lire(D[I]).DateFin};
      EXPECT_EQ(Dates, C.Dispenses[I]) << "dispense " << I;
    }
    std::vector<TAppelEnregistre> Affectations(FRelations->Appels().begin() + static_cast<std::ptrdiff_t>(AppelsAvant),
                                               FRelations->Appels().end());
    std::vector<TAppelEnregistre> Attendues = C.Affectations;
    for (auto& Appel : Attendues) {
      Appel.Arguments[0] = Eleve;
      Appel.Arguments[1] = Appel.Operation == u"SupprimerEleveDuGroupe" ? Groupe : 0;
    }
    EXPECT_EQ(Affectations, Attendues);
    ASSERT_EQ(FCours->Appels().size(), CoursAvant + 1);
    EXPECT_EQ(FCours->Appels().back().Operation, C.Cours[0].Operation);
    EXPECT_EQ(FCours->Appels().back().Arguments.at(0), C.Cours[0].Arguments[0]);
  }
}

// The example base's construction moves the dates, the holidays, the exemptions and the notation
// dates only.
TEST_F(ServiceParametresAnnee, LaBaseExempleNeToucheNiTablesDateesNiAffectations) {
  Cardinal Eleve = 0, Groupe = 0;
  EleveAffecte(Eleve, Groupe);
  const Cardinal A = Absence(30, 50), R = Retard(50);
  const Cardinal D = Dispense(F + 3, F + 20);
  FService->AffecterPremiereDate(F + 7, false, false, true, false);
  EXPECT_EQ(Annee().GetPremiereDate(), F + 7);
  EXPECT_EQ(Places(A), Plage(std::pair{30u, 50u}));
  EXPECT_EQ(Champ<TXiRetard>(R, &TypeRetard::Place), 50u);
  EXPECT_TRUE(FRelations->Appels().empty());
  EXPECT_TRUE(FCours->Appels().empty());
  EXPECT_EQ(Table<TXiDispense>().Lire(D).DateDebut, F + 7);
  EXPECT_EQ(VerificationsJoursFeries(), 1u);
  EXPECT_EQ(Annee().GetDateNotationDebut(), F + 7);
}

// An absence refused once is placed in the next round; one refused every time refuses the call
// with its number, every change undone.
TEST_F(ServiceParametresAnnee, UneAbsenceJamaisPlaceeRefuseLAppel) {
  const Cardinal Refusee = Absence(300, 400);
  FAbsences->FRefusees = {Refusee};
  FAbsences->FEchecs = 1;
  FService->AffecterPremiereDate(F + 7, false, false, false, false);
  EXPECT_EQ(Places(Refusee), Plage(std::pair{230u, 330u}));

  Vider();
  const Cardinal Autre2 = Absence(100, 200), Refusee2 = Absence(300, 400), R2 = Retard(500);
  const Cardinal D = Dispense(F, F + 3);
  FAbsences->FRefusees = {Refusee2};
  FAbsences->FEchecs = -1;
  try {
    FService->AffecterPremiereDate(F + 7, false, false, false, false);
    ADD_FAILURE() << "l'appel aurait dû être refusé";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find(u"L'absence " + IntToStr(static_cast<Int64>(Refusee2))), String::npos)
        << StringVersUtf8(E.Message());
  }
  // The tables' changes are undone with the call's level (the year's own values are kept by the
  // served base's parameter persistence, which this base has not).
  EXPECT_EQ(Places(Autre2), Plage(std::pair{100u, 200u}));
  EXPECT_EQ(Places(Refusee2), Plage(std::pair{300u, 400u}));
  EXPECT_EQ(Champ<TXiRetard>(R2, &TypeRetard::Place), 500u);
  EXPECT_TRUE(Table<TXiDispense>().ArticleExiste(D));
}

TEST_F(ServiceParametresAnnee, EstRecensePourLesClientsDeMasque10) {
  EXPECT_EQ(Liste()->GetProxy(IServiceParametresAnnee::IID)->GetMasqueTypeClient(), 10);
}

}  // namespace annee
}  // namespace test
}  // namespace qv
