// A class's level and notation kind changed: the same level leaving all as it was, the brevet date
// of the troisième level, the meta-subjects per level deleted or kept, the groups following only
// when asked, the history and the orientation entries; the students' result lines and appraisals
// moved by the notation kind's tables, the tests moved to the period of their date, the whole
// year's orientation entries, report cards and rounding, the groups recomputed even for the same
// kind; the deletions made on the students' behalf journalled.
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceClasse.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace test {
namespace {

using GP = TypeGenrePeriodeNotation;

// The class service reading the orientation entries and appraisals the test gives, or with
// Tables those of the base's tables.
class TServiceClasseNiveauEssai : public TServiceClasse {
 public:
  using TServiceClasse::TServiceClasse;
  bool Tables = false;
  std::vector<TOrientationDEleve> Orientations;
  std::vector<TAppreciationDEleve> Appreciations;
  std::vector<TAppreciationAnnuelleNiveau> Annuelles;

 protected:
  std::vector<TOrientationDEleve> OrientationsDEleve(Cardinal E) override {
    return Tables ? TServiceClasse::OrientationsDEleve(E) : Orientations;
  }
  std::vector<TAppreciationDEleve> AppreciationsDEleve(Cardinal E) override {
    return Tables ? TServiceClasse::AppreciationsDEleve(E) : Appreciations;
  }
  std::vector<TAppreciationAnnuelleNiveau> AppreciationsAnnuelles() override {
    return Tables ? TServiceClasse::AppreciationsAnnuelles() : Annuelles;
  }
};

// The record read, changed by AChanger and written back as it is.
template <class TTable, class TChanger>
void Changer(TTable& ATable, Cardinal ANumero, TChanger&& AChanger) {
  auto R = ATable.Lire(ANumero);
  AChanger(R);
  ATable.ModifierArticleSansControle(ANumero, R);
}

constexpr TDateTime cDebutNotation = 45170, cFinNotation = 45470, cFinNotationT1 = 45260, cFinNotationT2 = 45350, cFinNotationS1 = 45320;

class ServiceClasseNiveauNotation : public ServicesEleves {
 protected:
  ServiceClasseNiveauNotation() {
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    FClasses = Creer<TServiceClasseNiveauEssai>(Liste(), nullptr, FBase.get());
    CreerReleveEtBulletinStandards();
    auto* Annee = FBase->Parametres<TParametresAnnee>();
    Annee->SetPremiereEtDerniereDate(true, cFinNotation, cDebutNotation);
    Annee->SetDateFinPeriodeNotationOfficielle(PremierTrimestre, cFinNotationT1);
    Annee->SetDateFinPeriodeNotationOfficielle(SecondTrimestre, cFinNotationT2);
    Annee->SetDateFinPeriodeNotationOfficielle(PremierSemestre, cFinNotationS1);
    for (const TypePeriodeNotationOfficielle Derniere : {TroisiemeTrimestre, SecondSemestre, PeriodeContinue})
      Annee->SetDateFinPeriodeNotationOfficielle(Derniere, cFinNotation);
    const struct {
      GP Genre;
      TypeOrigineCreationPeriodeNotation Origine;
      TypeGenreNotation Notation;
    } Officielles[] = {{pnTrimestre1, OCPN_Pre_Trimestre1, Trimestrielle}, {pnTrimestre2, OCPN_Pre_Trimestre2, Trimestrielle},
                       {pnTrimestre3, OCPN_Pre_Trimestre3, Trimestrielle}, {pnSemestre1, OCPN_Pre_Semestre1, Semestrielle},
                       {pnSemestre2, OCPN_Pre_Semestre2, Semestrielle},    {pnAnnuelle, OCPN_Pre_Annuelle, Annuelle}};
    for (const auto& O : Officielles) {
      TypePeriodeNotation P{};
      P.Ident = 7300 + Cardinal(O.Genre);
      P.Libelle = u"P" + IntToStr(Integer(P.Ident));
      P.OrigineCreation = O.Origine;
      P.InfosPeriodeNotation.GenreNotation = O.Notation;
      const Cardinal N = Periodes().CreerArticleSansControle(P);
      Periodes().SetNumeroPeriodePredefinie(N, O.Genre);
    }
    TypeNiveau L{};
    L.Ident = 300;
    L.OrigineCreation = OCN_Pre_3EME;
    L.Libelle = u"3EME";
    F3eme = Niveaux().CreerArticleSansControle(L);
    Niveaux().SetNiveauPredefini(OCN_Pre_3EME, F3eme);
    FL0 = Niveau(u"L0");
    FL1 = Niveau(u"L1");
    TypeMetaMatiere M{};
    M.Ident = 400;
    FMetaMatiere = FBase->Table<TXiMetaMatiere>()->CreerArticleSansControle(M);
    TypeMatiere S;
    FBase->Table<TXiMatiere>()->InitialiserContenu(S);
    S.Ident = 401;
    S.NumeroMetaMatiere = FMetaMatiere;
    FMatiere = FBase->Table<TXiMatiere>()->CreerArticleSansControle(S);
    FClasse = Classe(u"4A", FL0);
    FEleve = Eleve(u"Durand");
    Membre(FEleve, TypeGenreRessource::Classe, FClasse);
    FService = ServiceDeClasse(FClasse);
    FJournal.Appels.clear();
  }

  TRef<IServiceClasse> Service() { return GetServiceClasse(Liste()); }
  TXiClasse& Classes() { return *FBase->Table<TXiClasse>(); }
  TXiNiveau& Niveaux() { return *FBase->Table<TXiNiveau>(); }
  TXiPeriodeNotation& Periodes() { return *FBase->Table<TXiPeriodeNotation>(); }
  TXiRelationPeriodeNotationService& PeriodesServices() { return *FBase->Table<TXiRelationPeriodeNotationService>(); }
  Cardinal Periode(GP AGenre) { return Periodes().GetNumeroPeriodePredefinie(AGenre); }
  Cardinal Niveau(const String& ALibelle) {
    TypeNiveau L{};
    L.Ident = 310 + Niveaux().NombreArticles();
    L.Libelle = ALibelle;
    return Niveaux().CreerArticleSansControle(L);
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau) {
    Cardinal N = 0;
    Service()->Creer(ANom, false, N);
    Changer(Classes(), N, [&](TypeClasse& K) { K.NumeroNiveau = ANiveau; });
    return N;
  }
  // The student in the class or group over the whole year.
  void Membre(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationRessourceEleve R;
    FBase->Table<TXiRelationRessourceEleve>()->InitialiserContenu(R);
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    R.NumeroEleve = AEleve;
    R.DateDebut = cDebutNotation;
    R.DateFin = cFinNotation;
    FBase->Table<TXiRelationRessourceEleve>()->Creer(R);
  }
  // A subject service of the class with a relation for the year (period 0) and each built-in
  // period.
  Cardinal ServiceDeClasse(Cardinal AClasse) {
    TypeService S;
    FBase->Table<TXiService>()->InitialiserContenu(S);
    S.Ident = 500 + FBase->Table<TXiService>()->NombreArticles();
    S.NumeroMatiere = FMatiere;
    S.NumeroClasse = AClasse;
    S.IdentServicePere = S.Ident;
    const Cardinal N = FBase->Table<TXiService>()->CreerArticleSansControle(S);
    for (const Cardinal P : {Cardinal(0), Periode(pnTrimestre1), Periode(pnTrimestre2), Periode(pnTrimestre3),
                             Periode(pnSemestre1), Periode(pnSemestre2), Periode(pnAnnuelle)}) {
      TypeRelationPeriodeNotationService R;
      PeriodesServices().InitialiserContenu(R);
      R.Ident = 600 + PeriodesServices().NombreArticles();
      R.NumeroService = N;
      R.NumeroPeriodeNotation = P;
      R.Arrondi = PointSuperieur;
      PeriodesServices().CreerArticleSansControle(R);
    }
    return N;
  }
  Cardinal RelationDe(GP AGenre) { return PeriodesServices().GetNumeroRelationDeService(Periode(AGenre), FService); }
  // The journal's lines of one interface.
  std::vector<String> LignesDe(const String& AInterface) {
    std::vector<String> R;
    for (const String& L : FJournal.Lignes())
      if (L.starts_with(AInterface + u".")) R.push_back(L);
    return R;
  }
  static String N(Cardinal A) { return IntToStr(Integer(A)); }

  TJournalEssai FJournal;
  TRef<TServiceClasseNiveauEssai> FClasses;
  Cardinal F3eme = 0, FL0 = 0, FL1 = 0, FMetaMatiere = 0, FMatiere = 0, FClasse = 0, FEleve = 0, FService = 0;
};

// The class's own level changes nothing at all; the troisième level resets the brevet date to the
// default of the class's notation kind, whatever it was.
TEST_F(ServiceClasseNiveauNotation, MemeNiveauRienEtTroisiemeRemetLaDateDuBrevet) {
  Changer(Classes(), FClasse, [](TypeClasse& K) {
    K.DatePublierBrevet = 12345;
    K.GenreNotation = Semestrielle;
  });
  FClasses->Orientations = {{77, CO_DecisionConseil}};
  Service()->ModifierNiveau(FClasse, FL0, true);
  EXPECT_TRUE(FJournal.Appels.empty());
  EXPECT_EQ(Classes().Lire(FClasse).DatePublierBrevet, 12345);
  Service()->ModifierNiveau(FClasse, F3eme, false);
  EXPECT_EQ(Classes().Lire(FClasse).NumeroNiveau, F3eme);
  EXPECT_EQ(Classes().Lire(FClasse).DatePublierBrevet, cFinNotationS1 + 1);
  EXPECT_THROW(Service()->ModifierNiveau(FClasse, 98765, false), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierNiveau(98765, FL1, false), EExceptionArticleInexistant);
  EXPECT_EQ(Classes().Lire(FClasse).NumeroNiveau, F3eme);
}

// (L0, M) goes with the last class of L0 teaching M and stays while another does; (L1, M) is
// made once. The history takes the new level, every orientation entry of the students goes
// (journalled), the yearly appraisals of L0 follow.
TEST_F(ServiceClasseNiveauNotation, NiveauMetaMatieresHistoriqueOrientationsEtAppreciationsAnnuelles) {
  auto& Relations = *FBase->Table<TXiRelationNiveauMetaMatiere>();
  TypeRelationNiveauMetaMatiere R{};
  R.Ident = 700;
  R.NumeroNiveau = FL0;
  R.NumeroMetaMatiere = FMetaMatiere;
  Relations.CreerArticleSansControle(R);
  const Cardinal Autre = Classe(u"4B", FL0);
  ServiceDeClasse(Autre);
  TypeHistorique H;
  FBase->Table<TXiHistorique>()->InitialiserContenu(H);
  H.NumeroEleve = FEleve;
  H.GenreClasseHistorique = CH_Classe;
  H.NumeroClasse = FClasse;
  H.NumeroNiveau = FL0;
  const Cardinal Histoire = FBase->Table<TXiHistorique>()->Creer(H);
  FClasses->Orientations = {{71, CO_DemandeFamilleT2}, {72, CO_OrientationEffective}};
  // The one that follows is a record the service reads; the others are not looked at.
  TypeAppreciationAnnuelle AA{};
  AA.Ident = 810;
  AA.NumeroEleve = FEleve;
  AA.NumeroNiveau = FL0;
  AA.NumeroMetaMatiere = FMetaMatiere;
  const Cardinal A81 = FBase->Table<TXiAppreciationAnnuelle>()->CreerArticleSansControle(AA);
  FClasses->Annuelles = {{A81, FEleve, FL0}, {82, FEleve, FL1}, {83, 99999, FL0}};
  test::TJournauxEssaiPublies Journaux;
  FJournal.Appels.clear();

  Service()->ModifierNiveau(FClasse, FL1, false);
  EXPECT_NE(Relations.ChercherRelation(FMetaMatiere, FL0), 0u);
  EXPECT_NE(Relations.ChercherRelation(FMetaMatiere, FL1), 0u);
  EXPECT_EQ(FBase->Table<TXiHistorique>()->Lire(Histoire).NumeroNiveau, FL1);
  const std::vector<String> Attendu = {u"IServiceHistorique.ModifierNumeroNiveau " + N(Histoire) + u"," + N(FL1),
                                       u"IServiceAppreciationAnnuelle.Modifier " + N(A81) + u"," + N(FL1) + u"," + N(FMetaMatiere),
                                       u"IServiceOrientationEleve.Supprimer 71", u"IServiceOrientationEleve.Supprimer 72"};
  EXPECT_EQ(FJournal.Lignes(), Attendu);
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"élève " + N(FEleve) + u", article 71"), String::npos);

  Service()->ModifierNiveau(Autre, FL1, false);
  EXPECT_EQ(Relations.ChercherRelation(FMetaMatiere, FL0), 0u);
  EXPECT_NE(Relations.ChercherRelation(FMetaMatiere, FL1), 0u);
}

// The groups sharing students with the class follow its level only when asked, and only from
// the former level.
TEST_F(ServiceClasseNiveauNotation, LesGroupesSuiventSeulementSurDemande) {
  Cardinal Groupe = 0, Ailleurs = 0;
  GetServiceGroupe(Liste())->Creer(u"G1", false, false, Groupe);
  GetServiceGroupe(Liste())->Creer(u"G2", false, false, Ailleurs);
  for (const Cardinal Gr : {Groupe, Ailleurs}) {
    Changer(*FBase->Table<TXiGroupe>(), Gr, [&](TypeGroupe& X) { X.NumeroNiveau = Gr == Groupe ? FL0 : F3eme; });
    Membre(FEleve, TypeGenreRessource::Groupe, Gr);
  }
  Service()->ModifierNiveau(FClasse, FL1, false);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(Groupe).NumeroNiveau, FL0);
  Service()->ModifierNiveau(FClasse, FL0, false);
  Service()->ModifierNiveau(FClasse, FL1, true);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(Groupe).NumeroNiveau, FL1);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(Ailleurs).NumeroNiveau, F3eme);
}

// The result lines by kind and period: moved to the first period, copied with their bonus into
// the others, deleted (journalled) or left.
TEST_F(ServiceClasseNiveauNotation, LignesDeResultatSelonLeGenre) {
  struct TCas {
    TypeGenreNotation Genre;
    GP Periode;
    std::vector<GP> Vers;  // moved to the first, added in the others
    bool Supprimee;
  };
  const TCas Cas[] = {
      {Trimestrielle, pnSemestre1, {pnTrimestre1}, false},
      {Trimestrielle, pnSemestre2, {pnTrimestre2, pnTrimestre3}, false},
      {Trimestrielle, pnAnnuelle, {pnTrimestre1, pnTrimestre2, pnTrimestre3}, false},
      {Trimestrielle, pnTrimestre2, {}, false},
      {Semestrielle, pnTrimestre1, {pnSemestre1}, false},
      {Semestrielle, pnTrimestre2, {pnSemestre2}, false},
      {Semestrielle, pnTrimestre3, {}, true},
      {Semestrielle, pnAnnuelle, {pnSemestre1, pnSemestre2}, false},
      {Annuelle, pnTrimestre1, {pnAnnuelle}, false},
      {Annuelle, pnTrimestre2, {}, true},
      {Annuelle, pnTrimestre3, {}, true},
      {Annuelle, pnSemestre1, {pnAnnuelle}, false},
      {Annuelle, pnSemestre2, {}, true},
      {Multiple, pnTrimestre3, {}, false},
      {TypeGenreNotation::Aucun, pnAnnuelle, {}, false},
  };
  auto& Lignes = *FBase->Table<TXiRelationEleveService>();
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(u"genre " + N(C.Genre) + u", période " + N(C.Periode)));
    TypeRelationEleveService L{};
    L.Ident = 800 + Lignes.NombreArticles();
    L.NumeroEleve = FEleve;
    L.NumeroRelationPeriodeNotationService = RelationDe(C.Periode);
    L.Bonus = 3;
    const Cardinal Ligne = Lignes.CreerArticleSansControle(L);
    FJournal.Appels.clear();
    test::TJournauxEssaiPublies Journaux;
    Service()->ModifierGenreNotation(FClasse, C.Genre);
    std::vector<String> Attendu;
    if (C.Supprimee) Attendu.push_back(u"IServiceRelationEleveService.Supprimer " + N(Ligne));
    for (size_t I = 0; I < C.Vers.size(); ++I)
      Attendu.push_back(I == 0 ? u"IServiceRelationEleveService.ModifierRelationPeriodeNotationService " + N(Ligne) +
                                     u"," + N(RelationDe(C.Vers[0]))
                               : u"IServiceRelationEleveService.Creer " + N(FEleve) + u"," + N(RelationDe(C.Vers[I])) + u",3");
    EXPECT_EQ(LignesDe(u"IServiceRelationEleveService"), Attendu);
    EXPECT_EQ(Journaux->FEntrees.size(), C.Supprimee ? 1u : 0u);
    Lignes.Supprimer(Ligne);
  }
}

// The appraisals by kind and period: moved to the target, the one already there for the same
// class, service and rank deleted first (journalled); others stay.
TEST_F(ServiceClasseNiveauNotation, AppreciationsSelonLeGenre) {
  struct TCas {
    TypeGenreNotation Genre;
    GP Periode;
    std::optional<GP> Cible;
  };
  const TCas Cas[] = {
      {Trimestrielle, pnSemestre1, pnTrimestre1}, {Trimestrielle, pnAnnuelle, pnTrimestre1},
      {Trimestrielle, pnSemestre2, pnTrimestre2}, {Trimestrielle, pnTrimestre3, std::nullopt},
      {Semestrielle, pnTrimestre1, pnSemestre1},  {Semestrielle, pnAnnuelle, pnSemestre1},
      {Semestrielle, pnTrimestre2, pnSemestre2},  {Semestrielle, pnTrimestre3, std::nullopt},
      {Annuelle, pnTrimestre1, pnAnnuelle},       {Annuelle, pnSemestre1, pnAnnuelle},
      {Annuelle, pnSemestre2, std::nullopt},      {Multiple, pnSemestre1, std::nullopt},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(u"genre " + N(C.Genre) + u", période " + N(C.Periode)));
    const Cardinal Cible = C.Cible ? Periode(*C.Cible) : 0;
    // The record is moved; 92 waits in the target for the same class, service and rank; 93 has another rank.
    TypeAppreciation AP{};
    AP.Ident = 910;
    AP.NumeroClasse = FClasse;
    AP.NumeroService = FService;
    AP.NumeroPeriodeNotation = Periode(C.Periode);
    AP.Rang = 1;
    const Cardinal A91 = FBase->Table<TXiAppreciation>()->CreerArticleSansControle(AP);
    FClasses->Appreciations = {{A91, FClasse, FService, Periode(C.Periode), 1},
                               {92, FClasse, FService, Cible, 1},
                               {93, FClasse, FService, Cible, 2}};
    FJournal.Appels.clear();
    Service()->ModifierGenreNotation(FClasse, C.Genre);
    std::vector<String> Attendu;
    if (C.Cible) Attendu = {u"IServiceAppreciation.Supprimer 92", u"IServiceAppreciation.Modifier " + N(A91) + u"," + N(Cible)};
    EXPECT_EQ(LignesDe(u"IServiceAppreciation"), Attendu);
    FBase->Table<TXiAppreciation>()->Supprimer(A91);
  }
}

// Read from their tables: the student's yearly appraisal of the old level goes to the new level,
// another student's and another level's stay; his appraisal of the first term goes to the first
// semester when the class becomes semestrial.
TEST_F(ServiceClasseNiveauNotation, AppreciationsLuesDansLeursTables) {
  FClasses->Tables = true;
  const auto Annuelle = [&](Cardinal AIdent, Cardinal AEleve, Cardinal ANiveau) {
    TypeAppreciationAnnuelle AA{};
    AA.Ident = AIdent;
    AA.NumeroEleve = AEleve;
    AA.NumeroNiveau = ANiveau;
    AA.NumeroMetaMatiere = FMetaMatiere;
    return FBase->Table<TXiAppreciationAnnuelle>()->CreerArticleSansControle(AA);
  };
  const Cardinal Sienne = Annuelle(811, FEleve, FL0);
  Annuelle(812, FEleve, FL1);
  FJournal.Appels.clear();
  Service()->ModifierNiveau(FClasse, FL1, false);
  EXPECT_EQ(LignesDe(u"IServiceAppreciationAnnuelle"),
            (std::vector<String>{u"IServiceAppreciationAnnuelle.Modifier " + N(Sienne) + u"," + N(FL1) + u"," + N(FMetaMatiere)}));

  TypeAppreciation AP{};
  AP.Ident = 911;
  AP.NumeroEleve = FEleve;
  AP.NumeroClasse = FClasse;
  AP.NumeroService = FService;
  AP.NumeroPeriodeNotation = Periode(pnTrimestre1);
  AP.Rang = 1;
  const Cardinal A = FBase->Table<TXiAppreciation>()->CreerArticleSansControle(AP);
  FJournal.Appels.clear();
  Service()->ModifierGenreNotation(FClasse, Semestrielle);
  EXPECT_EQ(LignesDe(u"IServiceAppreciation"),
            (std::vector<String>{u"IServiceAppreciation.Modifier " + N(A) + u"," + N(Periode(pnSemestre1))}));
}

// A test is moved to the period of the new kind holding its date; a period of no kind stays.
// The whole year drops the second-term family requests and the council opinions, gives the
// foreign periods the default report card and takes every rounding off; the groups are
// recomputed even when the kind stays.
TEST_F(ServiceClasseNiveauNotation, DevoirsBulletinsArrondisOrientationsEtGroupes) {
  TypeDevoir D{};
  D.Ident = 900;
  D.NumeroService = FService;
  D.DateDevoir = cFinNotationS1 + 5;  // in T2 and S2
  const Cardinal Devoir = FBase->Table<TXiDevoir>()->CreerArticleSansControle(D);
  TypeRelationDevoirService R{};
  R.Ident = 901;
  R.NumeroDevoir = Devoir;
  R.NumeroService = FService;
  R.NumeroPeriodeNotationPrincipale = Periode(pnTrimestre2);
  R.NumeroPeriodeNotationSecondaire = Periode(pnTrimestre1);
  const Cardinal Relation = FBase->Table<TXiRelationDevoirService>()->CreerArticleSansControle(R);
  Service()->ModifierGenreNotation(FClasse, Semestrielle);
  EXPECT_EQ(FBase->Table<TXiRelationDevoirService>()->Lire(Relation).NumeroPeriodeNotationPrincipale, Periode(pnSemestre2));
  // The secondary period's correspondent is the new principal one, which the links' service refuses
  // as secondary: it stays.
  EXPECT_EQ(FBase->Table<TXiRelationDevoirService>()->Lire(Relation).NumeroPeriodeNotationSecondaire, Periode(pnTrimestre1));
  EXPECT_EQ(Classes().Lire(FClasse).GenreNotation, Semestrielle);

  auto& PeriodesClasse = *FBase->Table<TXiRelationPeriodeNotationClasse>();
  const TCardinalDynArray LiensClasse = PeriodesClasse.GetListeRelationsDeClasse(FClasse);
  for (const Cardinal L : LiensClasse)
    Changer(PeriodesClasse, L, [](TypeRelationPeriodeNotationClasse& X) {
      X.NumeroBulletin = 0;
      X.Arrondi = PointSuperieur;
    });
  Cardinal Groupe = 0;
  GetServiceGroupe(Liste())->Creer(u"G1", false, false, Groupe);
  Membre(FEleve, TypeGenreRessource::Groupe, Groupe);
  Changer(*FBase->Table<TXiGroupe>(), Groupe, [](TypeGroupe& X) { X.GenreNotation = Multiple; });
  FClasses->Orientations = {{71, CO_DemandeFamilleT2}, {72, CO_DemandeFamilleT3}, {73, CO_AvisConseil}};
  FJournal.Appels.clear();
  Service()->ModifierGenreNotation(FClasse, Annuelle);
  const std::vector<String> Orientations = {u"IServiceOrientationEleve.Supprimer 71", u"IServiceOrientationEleve.Supprimer 73"};
  EXPECT_EQ(LignesDe(u"IServiceOrientationEleve"), Orientations);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(Groupe).GenreNotation, Annuelle);
  const Cardinal Standard = FBase->Table<TXiBulletin>()->NumeroBulletinStandard();
  for (const Cardinal L : LiensClasse) {
    const TypeRelationPeriodeNotationClasse X = PeriodesClasse.Lire(L);
    const bool Etrangere = X.NumeroPeriodeNotation != 0 && X.NumeroPeriodeNotation != Periode(pnAnnuelle);
    EXPECT_EQ(X.NumeroBulletin, Etrangere ? Standard : 0u) << X.NumeroPeriodeNotation;
    EXPECT_EQ(X.Arrondi, PasDArrondi);
  }
  EXPECT_EQ(PeriodesServices().Lire(PeriodesServices().GetNumeroRelationDeService(0, FService)).Arrondi, PasDArrondi);
  EXPECT_EQ(PeriodesServices().Lire(RelationDe(pnTrimestre1)).Arrondi, PointSuperieur);

  // The same kind again: the group is recomputed all the same.
  Changer(*FBase->Table<TXiGroupe>(), Groupe, [](TypeGroupe& X) { X.GenreNotation = Multiple; });
  Service()->ModifierGenreNotation(FClasse, Annuelle);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(Groupe).GenreNotation, Annuelle);
}

// The array forms count the classes done; the empty class's notation kind is refused.
TEST_F(ServiceClasseNiveauNotation, FormesTableauEtClasseVide) {
  const Cardinal Autre = Classe(u"4B", FL0);
  const TRef<IResultat> R = Service()->ModifierNiveauTableau({FClasse, 98765, Autre}, FL1, false, OOT_ContinuerSiErreur);
  EXPECT_EQ(Classes().Lire(FClasse).NumeroNiveau, FL1);
  EXPECT_EQ(Classes().Lire(Autre).NumeroNiveau, FL1);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
  ASSERT_TRUE(Partiel);
  EXPECT_EQ(Partiel->NbErreurs(), 1);
  Cardinal Vide = 0;
  Service()->Creer(String(), true, Vide);
  Classes().SetNumeroClasseVide(Vide);
  EXPECT_ANY_THROW(Service()->ModifierGenreNotation(Vide, Annuelle));
  EXPECT_NE(Classes().Lire(Vide).GenreNotation, Annuelle);
}

}  // namespace
}  // namespace test
}  // namespace qv
