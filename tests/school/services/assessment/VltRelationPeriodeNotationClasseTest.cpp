// The grading periods of classes and services: the official end of a period, the class
// relations' questions, a service's missing relations made with its closings and its father's
// settings, the general coefficient applying to a service, and the corrections after a load on a
// converted base and on a current one.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <tuple>

#include "core/base/Chaines.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/services/assessment/VltRelationPeriodeNotationClasse.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/teaching/VltService.h"
#include "school/services/assessment/ServicesCoefficients.h"
#include "school/services/assessment/ServiceBulletin.h"
#include "school/services/assessment/ServicesPeriodesNotation.h"
#include "school/services/assessment/ServicesDevoirs.h"
#include "school/services/assessment/ServicesReglagesPeriodes.h"
#include "school/services/communication/ServicesParametres.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {
namespace test {
namespace {

// The year from cPremierJour to cDernierJour; official ends cFins[0] to cFins[5] (the trimesters, the semesters, the year).
constexpr TDateTime cPremierJour = 45170, cDernierJour = 45471;
constexpr TDateTime cFins[6] = {45260, 45360, cDernierJour, 45320, cDernierJour - 1, cDernierJour - 2};

// A base with the six built-in periods (made in reverse order, so that no number stands for a
// kind), a report-card header, the standard report card and the stand-ins of the period links,
// report cards, coefficients and tests.
class PeriodesNotationEssai : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TParametresAnnee& A = *FBase->Parametres<TParametresAnnee>();
    A.SetPremiereEtDerniereDate(true, cDernierJour, cPremierJour);
    for (Integer I = 0; I < 6; ++I) A.SetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(I), cFins[I]);
    const TypePeriodeDeNotation Infos[6] = {{Trimestrielle, Trimestre1}, {Trimestrielle, Trimestre2},
                                            {Trimestrielle, Trimestre3}, {Semestrielle, Trimestre1, Semestre1},
                                            {Semestrielle, Trimestre1, Semestre2}, {Annuelle}};
    const char16_t* Libelles[6] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                   u"Semestre 1",  u"Semestre 2",  u"Année continue"};
    for (Integer G = pnAnnuelle; G >= pnTrimestre1; --G) {
      FP[G] = Periode(static_cast<TypeOrigineCreationPeriodeNotation>(OCPN_Pre_Trimestre1 + G), Libelles[G], Infos[G]);
      Periodes().AjouterPeriodePredefinie(FP[G]);
      Periodes().SetNumeroPeriodePredefinie(FP[G], static_cast<TypeGenrePeriodeNotation>(G));
    }
    TypeEnteteCP E{};
    E.Ident = 90;
    FEntete = FBase->Table<TXiEntete>()->CreerArticleSansControle(E);
    FStandard = Bulletin(u"Standard");
    FBase->Table<TXiBulletin>()->SetNumeroBulletinStandard(FStandard);
    Creer<TServiceRelationPeriodeNotationClasse>(Liste(), FBase);
    Creer<TServiceBulletin>(Liste(), FBase);
    Creer<TServiceParametresConfiguration>(Liste(), FBase);
    Creer<TServiceCoefficientGeneral>(Liste(), FBase);
    Creer<TServiceRelationPeriodeNotationService>(Liste(), FBase);
    Creer<TServiceDevoir>(Liste(), FBase);
    Creer<TServiceRelationDevoirService>(Liste(), FBase);
    Creer<TServiceNoteDEleve>(Liste(), FBase);
  }
  TXiPeriodeNotation& Periodes() { return *FBase->Table<TXiPeriodeNotation>(); }
  TXiService& Services() { return *FBase->Table<TXiService>(); }
  TXiRelationPeriodeNotationClasse& LiensClasses() { return *FBase->Table<TXiRelationPeriodeNotationClasse>(); }
  TXiRelationPeriodeNotationService& LiensServices() { return *FBase->Table<TXiRelationPeriodeNotationService>(); }
  Cardinal Periode(TypeOrigineCreationPeriodeNotation AOrigine, const char16_t* ALibelle, TypePeriodeDeNotation AInfos) {
    TypePeriodeNotation P;
    Periodes().InitialiserContenu(P);
    P.Ident = 300 + Periodes().NombreArticles();
    P.OrigineCreation = AOrigine;
    P.Libelle = ALibelle;
    P.InfosPeriodeNotation = AInfos;
    return Periodes().CreerArticleSansControle(P);
  }
  Cardinal Bulletin(const String& ANom, const String& AAFPS = u"") {
    TXiBulletin& T = *FBase->Table<TXiBulletin>();
    TypeBulletin B;
    T.InitialiserContenu(B);
    B.Ident = 200 + T.NombreArticles();
    B.Nom = ANom;
    B.NumeroEntete = FEntete;
    B.AFPS.IntituleBulletin = AAFPS;
    return T.CreerArticleSansControle(B);
  }
  Cardinal Classe(TypeGenreNotation AGenre, const String& ANom) {
    TypeClasse K{};
    K.Ident = 100 + FBase->Table<TXiClasse>()->NombreArticles();
    K.Nom = ANom;
    K.GenreNotation = AGenre;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  }
  Cardinal Matiere(const String& ALibelle) {
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Ident = 150 + FBase->Table<TXiMatiere>()->NombreArticles();
    M.Libelle = ALibelle;
    return FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
  }
  // A class's relation with a period, on the standard report card unless told.
  Cardinal LienClasse(Cardinal AClasse, Cardinal APeriode, bool ANoteCloturee = false, TDateTime ACloture = 0,
                      Cardinal ABulletin = 0) {
    TypeRelationPeriodeNotationClasse R;
    LiensClasses().InitialiserContenu(R);
    R.Ident = 400 + LiensClasses().NombreArticles();
    R.NumeroClasse = AClasse;
    R.NumeroPeriodeNotation = APeriode;
    R.NoteCloturee = ANoteCloturee;
    R.DateClotureVS = ACloture;
    if (ABulletin) R.NumeroBulletin = ABulletin;
    return LiensClasses().CreerArticleSansControle(R);
  }
  Cardinal LienService(Cardinal APeriode, Cardinal AService, bool AActive = true, bool ASupA10 = false) {
    TypeRelationPeriodeNotationService R;
    LiensServices().InitialiserContenu(R);
    R.Ident = 500 + LiensServices().NombreArticles();
    R.NumeroPeriodeNotation = APeriode;
    R.NumeroService = AService;
    R.PeriodeActive = AActive;
    R.UniquementNotesSupA10 = ASupA10;
    return LiensServices().CreerArticleSansControle(R);
  }

  Cardinal FP[6]{};
  Cardinal FEntete = 0, FStandard = 0;
};

// A built-in period's end comes from its kind, whatever its label; another period's label is
// compared exactly with the six stored names.
TEST_F(PeriodesNotationEssai, DateFinOfficielleEtQuestionsDesClasses) {
  const Cardinal Annuelle = Periode(OCPN_Utilisateur, u"Annuelle", {Aucun});
  const Cardinal Stage = Periode(OCPN_Utilisateur, u"Stage", {Aucun});
  Periodes().Modifier(FP[pnTrimestre3], [&] {
    TypePeriodeNotation P = Periodes().Lire(FP[pnTrimestre3]);
    P.Libelle = u"Fin d'année";
    return P;
  }());
  const std::tuple<Cardinal, TDateTime> Cas[] = {
      {FP[0], cFins[0]}, {FP[1], cFins[1]}, {FP[2], cFins[2]}, {FP[3], cFins[3]}, {FP[4], cFins[4]}, {FP[5], cFins[5]},
      {Annuelle, cFins[5]}, {Stage, 0}, {0, 0}, {9999, 0},
  };
  for (const auto& [P, Fin] : Cas) EXPECT_EQ(DateFinOfficielleDePeriode(P), Fin) << P;
  const std::tuple<const char16_t*, TDateTime> Libelles[] = {
      {u"Trimestre 2", cFins[1]}, {u"Semestre 1", cFins[3]}, {u"Annuelle", cFins[5]},
      {u"trimestre 1", 0},        {u"Année continue", 0},    {u"Trimestre 1 ", 0},
  };
  for (const auto& [L, Fin] : Libelles) EXPECT_EQ(DateFinOfficielleDeLibelle(L), Fin) << StringVersUtf8(L);

  const Cardinal K = Classe(Trimestrielle, u"6A"), K2 = Classe(Trimestrielle, u"6B");
  const Cardinal L = LienClasse(K, FP[0], true);
  LiensClasses().Modifier(L, [&] {
    TypeRelationPeriodeNotationClasse R = LiensClasses().Lire(L);
    R.Coefficient = 512;
    R.AppCloturee = true;
    return R;
  }());
  EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(FP[0], K), L);
  EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(FP[1], K), 0u);
  EXPECT_EQ(CoefficientPeriodeDeClasse(K, FP[0]), 512);
  EXPECT_EQ(CoefficientPeriodeDeClasse(K, FP[1]), 256);
  EXPECT_TRUE(ApprClotureeDeClasse(FP[0], K));
  EXPECT_FALSE(ApprClotureeDeClasse(FP[1], K));
  // A group's service is closed when one of its class parts' classes is.
  const Cardinal M = Matiere(u"MATHS"), G = 1;
  const Cardinal Groupe = Service(GS_Matiere, M, 0, G, 0);
  Service(GS_Matiere, M, K2, G, 0, Groupe);
  const Cardinal PartieK = Service(GS_Matiere, M, K, G, 0, Groupe);
  EXPECT_TRUE(NotationServiceCloturee(FP[0], PartieK));
  EXPECT_TRUE(NotationServiceCloturee(FP[0], Groupe));
  EXPECT_FALSE(NotationServiceCloturee(FP[1], Groupe));
  // Reopening through the walk and the twins.
  ParcourirRelationsPeriodeNotationClasse(&RouvrirRelationClasseCourante, nullptr);
  EXPECT_FALSE(LiensClasses().Lire(L).NoteCloturee);
  EXPECT_FALSE(ApprClotureeDeClasse(FP[0], K));
}

// A subject service's relations: the whole year's and one per period, inactive where its class
// is closed; a sub-subject service's: none for the year, inactive where closed or where its
// father is, with its father's marks-above-10; a class part gets none.
TEST_F(PeriodesNotationEssai, RelationsCompleteesDuService) {
  const Cardinal K = Classe(Trimestrielle, u"6A"), M = Matiere(u"MATHS");
  LienClasse(K, FP[pnTrimestre2], true);
  const Cardinal S = Service(GS_Matiere, M, K, 0, 0);
  const Cardinal Sous = Service(GS_SousMatiere, M, K, 0, 0, S);
  const Cardinal Partie = Service(GS_Matiere, M, K, 7, 0, Service(GS_Matiere, M, 0, 7, 0));
  LienService(FP[pnTrimestre3], S, false);
  LienService(FP[pnTrimestre1], S, true, true);
  Services().Courant().Acceder(Partie);
  EXPECT_TRUE(CompleterRelationsPeriodeNotationDuService(S));
  EXPECT_TRUE(CompleterRelationsPeriodeNotationDuService(Sous));
  EXPECT_TRUE(CompleterRelationsPeriodeNotationDuService(Partie));
  EXPECT_EQ(Services().Courant().NumeroArticleCourant(), Partie);
  const auto Lien = [&](Cardinal P, Cardinal Service) { return LiensServices().GetNumeroRelation(P, Service); };
  EXPECT_NE(Lien(0, S), 0u);
  EXPECT_EQ(Lien(0, Sous), 0u);
  EXPECT_TRUE(LiensServices().GetListeRelationsDeService(Partie).empty());
  // For each period: the subject service's activity, the sub-service's activity and marks-above-10.
  const std::tuple<Integer, bool, bool, bool> Cas[] = {
      {pnTrimestre1, true, true, true},  {pnTrimestre2, false, false, false}, {pnTrimestre3, false, false, false},
      {pnSemestre1, true, true, false},  {pnAnnuelle, true, true, false},
  };
  for (const auto& [G, ActifS, ActifSous, SupA10] : Cas) {
    SCOPED_TRACE(G);
    ASSERT_NE(Lien(FP[G], S), 0u);
    ASSERT_NE(Lien(FP[G], Sous), 0u);
    EXPECT_EQ(LiensServices().Lire(Lien(FP[G], S)).PeriodeActive, ActifS);
    EXPECT_EQ(LiensServices().Lire(Lien(FP[G], Sous)).PeriodeActive, ActifSous);
    EXPECT_EQ(LiensServices().Lire(Lien(FP[G], Sous)).UniquementNotesSupA10, SupA10);
  }
  // Done twice, nothing more is made.
  const Integer Avant = LiensServices().NombreArticles();
  CompleterRelationsPeriodeNotationDuService(S);
  EXPECT_EQ(LiensServices().NombreArticles(), Avant);
}

// The questions over the services' relations: the current period and the service's rhythm (a
// group of several rhythms through its students' classes), activity in a period of its class's
// rhythm, the average by sub-subject under the base's criteria, the relation the criteria name.
TEST_F(PeriodesNotationEssai, QuestionsDesRelationsDeService) {
  const Cardinal KT = Classe(Trimestrielle, u"6A"), KS = Classe(Semestrielle, u"6B"), M = Matiere(u"MATHS");
  const Cardinal Libre = Periode(OCPN_Utilisateur, u"Stage", {Aucun});
  TypeGroupe G{};
  G.Ident = 170;
  G.GenreNotation = Multiple;
  const Cardinal Groupe = FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
  const Cardinal E = Eleve(u"Alpha");
  Membre(E, qv::Groupe, Groupe, cPremierJour, cDernierJour);
  Membre(E, qv::Classe, KS, cPremierJour, cDernierJour);
  const Cardinal SK = Service(GS_Matiere, M, KT, 0, 0), SG = Service(GS_Matiere, M, 0, Groupe, 0);
  const std::tuple<Cardinal, Integer, bool> Convient[] = {
      {SK, pnTrimestre1, true}, {SK, pnSemestre1, false}, {SK, -1, true},
      {SG, pnSemestre2, true},  {SG, pnTrimestre2, false}, {SG, pnAnnuelle, false},
  };
  for (const auto& [S, P, Attendu] : Convient) {
    Services().Courant().Acceder(S);
    Periodes().Courant().Acceder(P < 0 ? Libre : FP[P]);
    EXPECT_EQ(PeriodeCouranteConvientAuServiceCourant(), Attendu) << S << " " << P;
  }
  // Active in a period of its class's rhythm only.
  Services().Courant().Acceder(SK);
  EXPECT_FALSE(ServiceActifDansUnePeriodeDeSaClasse(SK));
  LienService(FP[pnSemestre1], SK);
  EXPECT_FALSE(ServiceActifDansUnePeriodeDeSaClasse(SK));
  const Cardinal T2 = LienService(FP[pnTrimestre2], SK, true, true);
  EXPECT_TRUE(ServiceActifDansUnePeriodeDeSaClasse(SK));
  // The father's relation: active without one, marks above 10 only with it.
  const Cardinal Sous = Service(GS_SousMatiere, M, KT, 0, 0, SK);
  Services().Courant().Acceder(Sous);
  Periodes().Courant().Acceder(FP[pnTrimestre2]);
  EXPECT_TRUE(PeriodeActiveDuServicePrincipal());
  EXPECT_TRUE(NotesSupA10DuServicePrincipal());
  Periodes().Courant().Acceder(FP[pnTrimestre3]);
  EXPECT_TRUE(PeriodeActiveDuServicePrincipal());
  EXPECT_FALSE(NotesSupA10DuServicePrincipal());
  // By sub-subject under the base's criteria; the criteria's relation made current.
  LiensServices().Modifier(T2, [&] {
    TypeRelationPeriodeNotationService R = LiensServices().Lire(T2);
    R.MoyenneParSousMatiere = true;
    return R;
  }());
  const TContexteNotationSauve Sauve;
  for (const auto& [Choix, P, Attendu] : std::initializer_list<std::tuple<TypeChoixNotation, Cardinal, bool>>{
           {ParPeriode, FP[pnTrimestre2], true}, {ParPeriode, FP[pnTrimestre3], false}, {TousLesDevoirs, FP[pnTrimestre2], false}}) {
    TypePeriodeNotationCalcul C;
    C.ChoixNotation = Choix;
    C.NumeroPeriodeNotation = P;
    ContexteNotation()->SetCriteresPeriodeNotation(C);
    Services().Courant().Acceder(Sous);
    EXPECT_EQ(MoyenneParSousMatiereDuServiceCourant(), P == FP[pnTrimestre2]) << P;
    EXPECT_EQ(MoyenneParSousMatiereServiceCourant(), P == FP[pnTrimestre2]) << P;
    EXPECT_EQ(AccederARelationServiceSelonCriteres(C, SK), Attendu) << P;
    if (Attendu) {
      EXPECT_EQ(LiensServices().Courant().NumeroArticleCourant(), T2);
    }
  }
}

// The general coefficient of the current service: a simulation's whatever the class; a set's and
// the ordinary ones of the service's class (every built-in period standing for the first
// trimester); a group's service only when its class parts agree.
TEST_F(PeriodesNotationEssai, CoefficientGeneralDuServiceCourant) {
  const Cardinal K1 = Classe(Trimestrielle, u"6A"), K2 = Classe(Trimestrielle, u"6B"), M = Matiere(u"MATHS");
  const Cardinal Stage = Periode(OCPN_Utilisateur, u"Stage", {Aucun});
  TXiCoefficientGeneral& T = *FBase->Table<TXiCoefficientGeneral>();
  const auto Coefficient = [&](Cardinal ASimulation, Cardinal AJeu, Cardinal AClasse, Cardinal APeriode) {
    TypeCoefficientGeneral C{};
    C.Ident = 600 + T.NombreArticles();
    C.NumeroMatiere = M;
    C.NumeroSimulation = ASimulation;
    C.NumeroJeuCoefficient = AJeu;
    C.NumeroClasse = AClasse;
    C.NumeroPeriodeNotation = APeriode;
    C.Coefficient = 256;
    return T.CreerArticleSansControle(C);
  };
  const Cardinal Simulation = Coefficient(3, 0, K2, FP[0]), Jeu = Coefficient(0, 5, K1, FP[0]);
  const Cardinal Ordinaire = Coefficient(0, 0, K1, FP[0]), DeK2 = Coefficient(0, 0, K2, FP[0]);
  const Cardinal DuStage = Coefficient(0, 0, K1, Stage);
  const Cardinal S1 = Service(GS_Matiere, M, K1, 0, 0);
  const Cardinal Groupe = Service(GS_Matiere, M, 0, 4, 0);
  Service(GS_Matiere, M, K1, 4, 0, Groupe);
  Service(GS_Matiere, M, K2, 4, 0, Groupe);
  const Cardinal Accord = Service(GS_Matiere, M, 0, 5, 0);
  Service(GS_Matiere, M, K1, 5, 0, Accord);
  const struct {
    const char* Cas;
    Cardinal Service, Simulation, Jeu, Periode, Attendu;
  } Cas[] = {
      {"simulation", S1, 3, 0, FP[0], Simulation},      {"jeu", S1, 0, 5, FP[0], Jeu},
      {"classe", S1, 0, 0, FP[0], Ordinaire},           {"periode predefinie", S1, 0, 0, FP[pnSemestre2], Ordinaire},
      {"periode du stage", S1, 0, 0, Stage, DuStage},   {"jeu d'un groupe", Groupe, 0, 5, FP[0], 0},
      {"parties en desaccord", Groupe, 0, 0, FP[0], 0}, {"parties d'accord", Accord, 0, 0, FP[0], Ordinaire},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Cas);
    T.Courant().Acceder(DeK2);
    Services().Courant().Acceder(C.Service);
    EXPECT_EQ(AccederAuCoefficientGeneralDuServiceCourant(C.Simulation, C.Jeu, C.Periode), C.Attendu != 0);
    EXPECT_EQ(T.Courant().NumeroArticleCourant(), C.Attendu ? C.Attendu : DeK2);
    EXPECT_EQ(Services().Courant().NumeroArticleCourant(), C.Service);
  }
}

// The corrections after a load, on a converted base and on a current one: the report card of a
// relation whose period the class's rhythm does not grade, the whole year's closings, the year
// period's closing date, the relation of period 0 of every class, a closing date outside the
// year (every load), the coefficients of high and low marks; the first-aid title below
// 10.0.0.8 only.
TEST_F(PeriodesNotationEssai, CorrectionsApresChargement) {
  InstallerCorrectionsPeriodesNotationEtDevoirs();
  const String Ancien = u"Titulaire de l'Attestation de Formation aux Premiers Secours";
  const String Nouveau = u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"";
  const Cardinal M = Matiere(u"MATHS");
  FBase->Table<TXiBulletin>()->AjouterBulletinVerrouille(FStandard);
  for (bool Conversion : {false, true}) {
    FBase->Table<TXiBulletin>()->ModifierArticleSansControle(FStandard, [&] {
      TypeBulletin B = FBase->Table<TXiBulletin>()->Lire(FStandard);
      B.AFPS.IntituleBulletin = Ancien;
      return B;
    }());
    SCOPED_TRACE(Conversion);
    const Cardinal Autre = Bulletin(Conversion ? u"Autre 2" : u"Autre 1", Ancien);
    const Cardinal K = Classe(Trimestrielle, Conversion ? u"T2" : u"T1");
    const Cardinal SansPeriodeZero = Classe(Semestrielle, Conversion ? u"S2" : u"S1");
    const Cardinal HorsRythme = LienClasse(K, FP[pnSemestre2], false, 0, Autre);
    const Cardinal DuRythme = LienClasse(K, FP[pnTrimestre2], false, 0, Autre);
    const Cardinal Zero = LienClasse(K, 0, true, 0, Autre);
    const Cardinal DeLAnnee = LienClasse(K, FP[pnAnnuelle]);
    const Cardinal HorsAnnee = LienClasse(K, FP[pnTrimestre1], false, cPremierJour - 5);
    const Cardinal DansLAnnee = LienClasse(K, FP[pnTrimestre3], false, cPremierJour + 5);
    const Cardinal Coefficients = LienService(FP[0], Service(GS_Matiere, M, K, 0, 0));
    LiensServices().Modifier(Coefficients, [&] {
      TypeRelationPeriodeNotationService R = LiensServices().Lire(Coefficients);
      R.CoefficientNoteHaute = 65535;
      R.CoefficientNoteBasse = 65534;
      return R;
    }());
    if (Conversion) FNetBase->AjouterEtat(EB_Conversion);
    CorrigerApresChargement(CreerVersion({Byte(Conversion ? 9 : 10), 0, 0, Byte(Conversion ? 0 : 8)}), *FNetBase);
    FNetBase->RetirerEtat(EB_Conversion);
    EXPECT_EQ(LiensClasses().Lire(HorsRythme).NumeroBulletin, Conversion ? FStandard : Autre);
    EXPECT_EQ(LiensClasses().Lire(DuRythme).NumeroBulletin, Autre);
    EXPECT_EQ(LiensClasses().Lire(Zero).NumeroBulletin, Conversion ? FStandard : Autre);
    EXPECT_EQ(LiensClasses().Lire(Zero).NoteCloturee, !Conversion);
    EXPECT_EQ(LiensClasses().Lire(DeLAnnee).DateClotureVS, Conversion ? cFins[pnAnnuelle] : 0);
    EXPECT_EQ(LiensClasses().Lire(HorsAnnee).DateClotureVS, cFins[0]);
    EXPECT_EQ(LiensClasses().Lire(DansLAnnee).DateClotureVS, cPremierJour + 5);
    EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(0, SansPeriodeZero) != 0, Conversion);
    EXPECT_EQ(LiensServices().Lire(Coefficients).CoefficientNoteHaute, Conversion ? 256 : 65535);
    EXPECT_EQ(LiensServices().Lire(Coefficients).CoefficientNoteBasse, Conversion ? 256 : 65534);
    EXPECT_EQ(FBase->Table<TXiBulletin>()->Lire(Autre).AFPS.IntituleBulletin, Conversion ? Nouveau : Ancien);
    EXPECT_EQ(FBase->Table<TXiBulletin>()->Lire(FStandard).AFPS.IntituleBulletin, Conversion ? Nouveau : Ancien);
  }
  for (const TypeEtapeCorrection E : {ECC_AttestationsBulletins, ECC_PeriodesDesClasses, ECC_PeriodesDesClassesSuite,
                                      ECC_Periodes, ECC_PeriodesSuite, ECC_LiensClassesSansPeriode})
    DefinirEtapeCorrection(E, {});
}


// The configuration's ECTS switch turned off takes the credits off every report-card layout that
// prints them, through the layouts' own service.
TEST_F(PeriodesNotationEssai, SansECTSAucunBulletinNAfficheDeCredits) {
  TXiBulletin& T = *FBase->Table<TXiBulletin>();
  const Cardinal A = Bulletin(u"A"), B = Bulletin(u"B"), C = Bulletin(u"C");
  for (const Cardinal N : {A, B}) {
    TypeBulletin Avec = T.Lire(N);
    Avec.AfficherECTS = true;
    T.Modifier(N, Avec);
  }
  FBase->Parametres<TParametresConfiguration>()->SetGestionECTS(true);
  DansTransaction(FBase, [&] { GetServiceParametresConfiguration(Liste())->ModifierGestionECTS(false); });
  EXPECT_FALSE(FBase->Parametres<TParametresConfiguration>()->GetGestionECTS());
  EXPECT_FALSE(T.Lire(A).AfficherECTS || T.Lire(B).AfficherECTS || T.Lire(C).AfficherECTS);
}

}  // namespace
}  // namespace test
}  // namespace qv
