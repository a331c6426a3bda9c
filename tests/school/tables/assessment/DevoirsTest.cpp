// Tests and marks over a small school: a class's co-taught service with its sub-services, a part
// service attached to a class service, a group's service; a new test's defaults, distinct
// creation dates under a frozen clock, the refusals, a student's dates, and the walk of a
// service's tests with its options, its teacher filter and closed periods.
#include "../timetable/AideRelationsCours.h"
#include "AidePeriodesNotation.h"

#include "core/base/DateHeure.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/support/school/tables/assessment/ServicesEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

using L = TCardinalDynArray;

class Devoirs : public TAideRelationsCours {
 protected:
  Devoirs() {
    FPredefinies = EnregistrerPeriodesPredefinies(FPeriodes);
    FDupont = UnProfesseur(11, u"DUPONT");
    FMartin = UnProfesseur(12, u"MARTIN");
    F6A = UneClasse(21, u"6A");
    FLatin = Article(FGroupes, 31, [](TypeGroupe& G) { G.NomVELTRAC = u"LATIN"; });
    TypeSousMatiere LAlgebre{};
    LAlgebre.NumeroMatiereMere = FMaths;
    LAlgebre.Libelle = u"Algèbre";
    const Cardinal LSousMatiere = FBase->Table<TXiSousMatiere>()->Creer(LAlgebre);
    FMaths6A = Racine(Service(GS_Matiere, FMaths, F6A, 0, FDupont, 0, true));
    FAlgebre6A = Service(GS_SousMatiere, LSousMatiere, F6A, 0, FMartin, FMaths6A);
    FLatinGroupe = Racine(Service(GS_Matiere, FFrancais, 0, FLatin, FDupont, 0));
    FLatin6A = Service(GS_Matiere, FFrancais, F6A, FLatin, FDupont, FLatinGroupe, false, FMaths6A);
    FEleve = Article(*test::TableEleves(*FBase), 41, [](TypeEleve& E) { E.Nom = u"ELEVE"; });
  }
  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf,
                   Cardinal APere, bool ACoEnseignement = false, Cardinal ARattachement = 0) {
    return test::CreerServiceEssai(FServices, AGenre, AMatiere, AClasse, AGroupe, AProf, APere, ACoEnseignement,
                                   ARattachement);
  }
  Cardinal Racine(Cardinal AService) { return test::RendreServiceRacine(FServices, AService); }
  // A test of a service as the test service makes one: prepared, dated now, its creation date
  // made distinct within the service, then linked to the service in its periods.
  Cardinal Devoir(Cardinal AService, TDateTime ADate, Cardinal APrincipale = 0, Cardinal ASecondaire = 0) {
    TypeDevoir D;
    FDevoirs.InitialiserContenu(D);
    D.NumeroService = AService;
    D.DateDevoir = ADate;
    D.DateCreation = Now();
    FDevoirs.RendreDateCreationUnique(D, 0);
    const Cardinal N = FDevoirs.Creer(D);
    TypeRelationDevoirService R;
    FLiens.InitialiserContenu(R);
    R.NumeroDevoir = N;
    R.NumeroService = AService;
    if (APrincipale) R.NumeroPeriodeNotationPrincipale = APrincipale;
    R.NumeroPeriodeNotationSecondaire = ASecondaire;
    FLiens.Creer(R);
    return N;
  }
  Cardinal Note(Cardinal ADevoir, TypeNote ANote) {
    TypeNoteDEleve N{};
    N.NumeroDevoir = ADevoir;
    N.NumeroEleve = FEleve;
    N.Note = ANote;
    return FNotes.Creer(N);
  }

  TXiPeriodeNotation& FPeriodes = *FBase->Table<TXiPeriodeNotation>();
  TXiService& FServices = *FBase->Table<TXiService>();
  TXiDevoir& FDevoirs = *FBase->Table<TXiDevoir>();
  TXiNoteDEleve& FNotes = *FBase->Table<TXiNoteDEleve>();
  TXiRelationDevoirService& FLiens = *FBase->Table<TXiRelationDevoirService>();
  TRequetesDevoir& FRequetes = *FBase->Requetes<TRequetesDevoir>();
  std::array<Cardinal, 6> FPredefinies{};
  Cardinal FDupont = 0, FMartin = 0, F6A = 0, FLatin = 0, FEleve = 0;
  Cardinal FMaths6A = 0, FAlgebre6A = 0, FLatinGroupe = 0, FLatin6A = 0;
};

TEST_F(Devoirs, UnNouveauDevoirEtSesDatesDeCreation) {
  TypeDevoir D;
  FDevoirs.InitialiserContenu(D);
  EXPECT_NE(D.IdentifiantGUID, TGUID{});
  EXPECT_EQ(D.Moyenne, 0xFFFEu);
  EXPECT_TRUE(D.EstExtraitListe && D.EstExtraitPeriode);
  EXPECT_EQ(D.EcartSup + D.EcartInf + D.Coefficient + D.Bareme, 0);
  TypeDevoir LAutre;
  FDevoirs.InitialiserContenu(LAutre);
  EXPECT_NE(LAutre.IdentifiantGUID, D.IdentifiantGUID);

  // A frozen clock: three tests of one service get three creation dates at once, another
  // service's test keeps the frozen one.
  const TDateTime LFige = 46000.5;
  const THorloge LAncienne = DefinirHorloge([LFige] { return LFige; });
  const Cardinal A = Devoir(FMaths6A, 46001), B = Devoir(FMaths6A, 46001), C = Devoir(FMaths6A, 46000);
  const Cardinal LAutreService = Devoir(FAlgebre6A, 46001);
  DefinirHorloge(LAncienne);
  const TDateTime DA = FDevoirs.Lire(A).DateCreation, DB = FDevoirs.Lire(B).DateCreation, DC = FDevoirs.Lire(C).DateCreation;
  EXPECT_EQ(DA, LFige);
  EXPECT_TRUE(DA < DB && DB < DC);
  EXPECT_EQ(FDevoirs.Lire(LAutreService).DateCreation, LFige);
  EXPECT_EQ(FDevoirs.GetNumeroDevoirDeCreation(FMaths6A, DB), B);
  // A test keeps its own date when made unique again.
  TypeDevoir LB = FDevoirs.Lire(B);
  FDevoirs.RendreDateCreationUnique(LB, B);
  EXPECT_EQ(LB.DateCreation, DB);

  // By date, then by number; the sub-service's tests count for its subject service.
  EXPECT_EQ(FDevoirs.GetListeDevoirsDeService(FMaths6A), (L{C, A, B}));
  EXPECT_EQ(FDevoirs.GetDateDevoir(C), 46000);
  EXPECT_EQ(FDevoirs.GetDateDevoir(999), 0);
  EXPECT_TRUE(FDevoirs.ServiceADesDevoirs(FMaths6A));
  EXPECT_FALSE(FDevoirs.ServiceADesDevoirs(FLatin6A));
  EXPECT_FALSE(FDevoirs.ServiceADesDevoirs(999));
}

TEST_F(Devoirs, LesRefusNeChangentRien) {
  const Cardinal A = Devoir(FMaths6A, 46001);
  Note(A, 0x0C32);
  TypeDevoir D;
  FDevoirs.InitialiserContenu(D);
  D.NumeroService = 0;
  EXPECT_ANY_THROW(FDevoirs.Creer(D));  // on service 0
  D.NumeroService = FMaths6A;
  D.IdentifiantGUID = FDevoirs.Lire(A).IdentifiantGUID;
  EXPECT_THROW(FDevoirs.Creer(D), EExceptionCreationImpossible);  // a second GUID
  EXPECT_THROW(Note(A, 0x1400), EExceptionCreationImpossible);    // a second mark
  EXPECT_EQ(FDevoirs.NombreArticles(), 1u);
  EXPECT_EQ(FNotes.NombreArticles(), 1u);
  EXPECT_EQ(FNotes.Lire(FNotes.GetListeNotesDeDevoir(A)[0]).Note, 0x0C32);
  // A test that marks and links still name does not go.
  EXPECT_ANY_THROW(FDevoirs.Supprimer(A));
}

TEST_F(Devoirs, LesDatesDesDevoirsDUnEleve) {
  const Cardinal D1 = Devoir(FMaths6A, 46010), D2 = Devoir(FMaths6A, 46020), D3 = Devoir(FAlgebre6A, 46030);
  const Cardinal N1 = Note(D1, 0x0A00), N2 = Note(D2, 0xFFFC), N3 = Note(D3, 0xFFFD);  // exempt, absent
  EXPECT_EQ(FNotes.GetListeNotesDEleve(FEleve), (L{N1, N2, N3}));
  EXPECT_EQ(FNotes.GetListeDevoirsNotesDEleve(FEleve), (L{D1, D2, D3}));
  EXPECT_EQ(FNotes.GetListeElevesNotesDeDevoir(D2), L{FEleve});
  EXPECT_EQ(FNotes.GetDateDernierDevoirAvant(FEleve, 46025), 46020);
  EXPECT_EQ(FNotes.GetDateDernierDevoirAvant(FEleve, 46000), 0);
  // The only mark after 46025 is the absent mark; an exempt mark counts.
  EXPECT_EQ(FNotes.GetDateDernierDevoirNonAbsentApres(FEleve, 46025), 0);
  EXPECT_EQ(FNotes.GetDateDernierDevoirNonAbsentApres(FEleve, 46015), 46020);
  EXPECT_EQ(FNotes.GetDateDernierDevoirEntre(FEleve, 46005, 46025), 46020);
  EXPECT_EQ(FNotes.GetListeNotesDEleveEntre(FEleve, 46015, 46030), (L{N2, N3}));
  EXPECT_TRUE(FNotes.GetListeNotesDEleveEntre(FEleve, 0, 0).empty());
}

TEST_F(Devoirs, LeParcoursDesDevoirsDUnService) {
  const Cardinal T1 = FPredefinies[pnTrimestre1], T2 = FPredefinies[pnTrimestre2];
  const Cardinal LPropre = Devoir(FMaths6A, 46001, T1);
  const Cardinal LSecondaireClose = Devoir(FMaths6A, 46002, T1, T2);
  const Cardinal LSous = Devoir(FAlgebre6A, 46003);
  const Cardinal LRattache = Devoir(FLatin6A, 46004);
  const Cardinal LDuGroupe = Devoir(FLatinGroupe, 46005);
  // The second trimester's marks are closed for 6A, where the service is active.
  TXiRelationPeriodeNotationService& LPeriodesService = *FBase->Table<TXiRelationPeriodeNotationService>();
  TypeRelationPeriodeNotationService LActif;
  LPeriodesService.InitialiserContenu(LActif);
  LActif.NumeroPeriodeNotation = T2;
  LActif.NumeroService = FMaths6A;
  LPeriodesService.Creer(LActif);
  TXiEntete& LEntetes = *FBase->Table<TXiEntete>();
  TypeEnteteCP E{};
  E.Ident = 1;
  LEntetes.SetNumeroEntetePrincipal(LEntetes.CreerArticleSansControle(E));
  TXiBulletin& LBulletins = *FBase->Table<TXiBulletin>();
  TypeBulletin B;
  LBulletins.InitialiserContenu(B);
  B.Nom = u"Standard";
  LBulletins.SetNumeroBulletinStandard(LBulletins.Creer(B));
  TXiRelationPeriodeNotationClasse& LClasses = *FBase->Table<TXiRelationPeriodeNotationClasse>();
  TypeRelationPeriodeNotationClasse R;
  LClasses.InitialiserContenu(R);
  EXPECT_EQ(R.NumeroBulletin, LBulletins.NumeroBulletinStandard());
  EXPECT_EQ(R.Coefficient, 0x0100);
  EXPECT_TRUE(R.BulletinPublie && R.RelevePublie);
  R.NumeroClasse = F6A;
  R.NumeroPeriodeNotation = T2;
  R.NoteCloturee = true;
  LClasses.Creer(R);
  EXPECT_TRUE(LClasses.EstNoteCloturee(T2, F6A));
  EXPECT_FALSE(LClasses.EstNoteCloturee(T1, F6A));
  EXPECT_FALSE(LClasses.EstAppCloturee(T2, F6A));

  const TypeOptionsDevoirsDeService LTout{AvecSousServices, AvecServicesRattaches};
  struct {
    L Obtenu, Attendu;
  } const Cas[] = {
      {FRequetes.GetListeDevoirsDeService(FMaths6A, {}), {LPropre, LSecondaireClose}},
      {FRequetes.GetListeDevoirsDeService(FMaths6A, LTout), {LPropre, LSecondaireClose, LSous, LRattache}},
      {FRequetes.GetListeDevoirsDeService(FMaths6A, {AvecSousServices, SansPeriodesCloturees}), {LPropre, LSous}},
      // A filter naming none of the teachers of the service or of its sub-services keeps nothing;
      // naming a co-teacher keeps the service's own tests and its sub-service's.
      {FRequetes.GetListeDevoirsDeService(FMaths6A, {AvecSousServices}, {999}), {}},
      {FRequetes.GetListeDevoirsDeService(FMaths6A, {AvecSousServices}, {FMartin}), {LPropre, LSecondaireClose, LSous}},
      // A group's service walks its class-level children, never its own tests.
      {FRequetes.GetListeDevoirsDeService(FLatinGroupe, {}), {LRattache}},
      {FRequetes.GetListeDevoirsDeGroupe(FLatin), {LRattache}},
  };
  for (const auto& C : Cas) EXPECT_EQ(C.Obtenu, C.Attendu);
  EXPECT_EQ(FRequetes.GetListeRelationsDevoirsDeService(FAlgebre6A, {}), FLiens.GetListeRelationsDeDevoir(LSous));
  EXPECT_EQ(FLiens.GetServiceDeDevoir(LDuGroupe), FLatinGroupe);
  EXPECT_EQ(FLiens.Lire(FLiens.GetListeRelationsDeDevoir(LSous)[0]).NumeroPeriodeNotationPrincipale, T1);
  EXPECT_THROW(FRequetes.GetListeDevoirsDeService(999, {}), EExceptionArticleInexistant);
  EXPECT_FALSE(FRequetes.ServiceSansDevoir(FMaths6A));
  // Without sub-services, the attached services' tests are not looked at.
  const Cardinal LSeul = Racine(Service(GS_Matiere, FFrancais, F6A, 0, FMartin, 0));
  Devoir(Service(GS_Matiere, FFrancais, F6A, FLatin, FMartin, 0, false, LSeul), 46006);
  EXPECT_TRUE(FRequetes.ServiceSansDevoir(LSeul));
}

// The settings of services in periods: a new one's defaults, a period of 0, a group's part
// within a class sharing the group's own service's relation (none when the group has no service
// of its own), the credits' conversions; the students' bonuses, one per student and relation;
// the levels' periods, one mock exam of each built-in origin.
TEST_F(Devoirs, LesReglagesDesServicesEtDesNiveauxParPeriode) {
  TXiRelationPeriodeNotationService& LReglages = *FBase->Table<TXiRelationPeriodeNotationService>();
  const auto Reglage = [&](Cardinal AService, Cardinal APeriode) {
    TypeRelationPeriodeNotationService R;
    LReglages.InitialiserContenu(R);
    R.NumeroService = AService;
    R.NumeroPeriodeNotation = APeriode;
    return LReglages.Creer(R);
  };
  TypeRelationPeriodeNotationService LDefauts;
  LReglages.InitialiserContenu(LDefauts);
  EXPECT_TRUE(LDefauts.PeriodeActive);
  EXPECT_FALSE(LDefauts.AvecBonus);
  EXPECT_EQ(LDefauts.CoefficientService, 0x0100);
  EXPECT_EQ(LDefauts.CoefficientNoteHaute, 0x0100);
  EXPECT_EQ(LDefauts.CoefficientNoteBasse, 0x0100);
  EXPECT_EQ(LDefauts.Arrondi, PasDArrondi);
  const Cardinal T1 = FPredefinies[pnTrimestre1], T2 = FPredefinies[pnTrimestre2];
  const Cardinal LGroupeT1 = Reglage(FLatinGroupe, T1), LAnnee = Reglage(FMaths6A, 0);
  EXPECT_NE(LAnnee, 0u);
  Reglage(FMaths6A, T2);
  EXPECT_THROW(Reglage(FMaths6A, T2), EExceptionCreationImpossible);
  EXPECT_EQ(LReglages.GetListePeriodesDeService(FMaths6A), (L{0, T2}));
  EXPECT_EQ(LReglages.GetNumeroRelationDeService(T1, FLatin6A), LGroupeT1);
  EXPECT_EQ(LReglages.GetNumeroRelationDeService(T1, FLatinGroupe), LGroupeT1);
  EXPECT_EQ(LReglages.GetNumeroRelationDeService(T2, FLatin6A), 0u);
  // A part of a group that has no service of its own has no settings, even when the part has.
  const Cardinal LGrec = Article(FGroupes, 32, [](TypeGroupe& G) { G.NomVELTRAC = G.NomKRT = u"GREC"; });
  const Cardinal LGrec6A = Service(GS_Matiere, FFrancais, F6A, LGrec, FDupont, 0);
  Reglage(LGrec6A, T1);
  EXPECT_EQ(LReglages.GetNumeroRelationDeService(T1, LGrec6A), 0u);
  EXPECT_EQ(TXiRelationPeriodeNotationService::ReelEnNombreECTS(2.5), 2500);
  EXPECT_EQ(TXiRelationPeriodeNotationService::ReelEnNombreECTS(0.0025), 2);  // halves to even
  EXPECT_EQ(TXiRelationPeriodeNotationService::NombreECTSEnReel(2500), 2.5);

  TXiRelationEleveService& LBonus = *FBase->Table<TXiRelationEleveService>();
  TypeRelationEleveService B{};
  B.NumeroEleve = FEleve;
  B.NumeroRelationPeriodeNotationService = LGroupeT1;
  B.Bonus = 0x8000 | 0x0100;  // one point off
  const Cardinal LUnBonus = LBonus.Creer(B);
  EXPECT_THROW(LBonus.Creer(B), EExceptionCreationImpossible);
  B.NumeroRelationPeriodeNotationService = 0;
  EXPECT_ANY_THROW(LBonus.Creer(B));  // the relation is required
  EXPECT_EQ(LBonus.GetListeRelationsDEleve(FEleve), L{LUnBonus});
  EXPECT_EQ(LBonus.GetListeRelationsDeRelationPeriodeService(LGroupeT1), L{LUnBonus});

  TXiNiveau& LNiveaux = *FBase->Table<TXiNiveau>();
  const Cardinal L3e = Article(LNiveaux, 51, [](TypeNiveau& N) { N.Libelle = u"3EME"; }),
                 L4e = Article(LNiveaux, 52, [](TypeNiveau& N) { N.Libelle = u"4EME"; });
  struct {
    TypeOrigineCreationNiveau Niveau;
    TypeOrigineCreationPeriodeNotation Periode;
    TypeOrigineCreationRelationNiveauperiodeNotation Attendue;
  } const Origines[] = {
      {OCN_Pre_3EME, OCPN_Expl_BrevetBlanc, OCRNPN_Expl_3iemeBrevetBlanc},
      {OCN_Pre_TERMINALE, OCPN_Expl_BacBlanc, OCRNPN_Expl_TerminaleBacBlanc},
      {OCN_Pre_3EME, OCPN_Expl_BacBlanc, OCRNPN_Utilisateur},
      {OCN_Pre_TERMINALE, OCPN_Expl_BrevetBlanc, OCRNPN_Utilisateur},
      {OCN_Utilisateur, OCPN_Pre_Trimestre1, OCRNPN_Utilisateur},
  };
  for (const auto& C : Origines)
    EXPECT_EQ(TXiRelationNiveauPeriodeNotation::OrigineCreationDeRelation(C.Niveau, C.Periode), C.Attendue);
  TXiRelationNiveauPeriodeNotation& LPeriodesNiveau = *FBase->Table<TXiRelationNiveauPeriodeNotation>();
  const auto PeriodeDeNiveau = [&](Cardinal ANiveau, Cardinal APeriode, TypeOrigineCreationRelationNiveauperiodeNotation AOrigine) {
    TypeRelationNiveauPeriodeNotation R;
    LPeriodesNiveau.InitialiserContenu(R);
    EXPECT_EQ(R.OrigineCreation, OCRNPN_Utilisateur);
    R.NumeroNiveau = ANiveau;
    R.NumeroPeriodeNotation = APeriode;
    R.OrigineCreation = AOrigine;
    return LPeriodesNiveau.Creer(R);
  };
  const Cardinal LBrevetBlanc = PeriodeDeNiveau(L3e, T1, OCRNPN_Expl_3iemeBrevetBlanc);
  EXPECT_THROW(PeriodeDeNiveau(L4e, T1, OCRNPN_Expl_3iemeBrevetBlanc), EExceptionCreationImpossible);
  const Cardinal L4eT1 = PeriodeDeNiveau(L4e, T1, OCRNPN_Utilisateur), L4eT2 = PeriodeDeNiveau(L4e, T2, OCRNPN_Utilisateur);
  EXPECT_EQ(LPeriodesNiveau.GetNumeroRelation(T1, L3e), LBrevetBlanc);
  EXPECT_EQ(LPeriodesNiveau.GetListeRelationsDeNiveau(L4e), (L{L4eT1, L4eT2}));
  EXPECT_EQ(LPeriodesNiveau.GetListeRelationsDePeriode(T1), (L{LBrevetBlanc, L4eT1}));
  EXPECT_TRUE(LPeriodesNiveau.EstModifiable(LBrevetBlanc) && LPeriodesNiveau.EstSupprimable(LBrevetBlanc));
  EXPECT_FALSE(LPeriodesNiveau.EstModifiable(999) || LPeriodesNiveau.EstSupprimable(999));
}

}  // namespace
}  // namespace qv
