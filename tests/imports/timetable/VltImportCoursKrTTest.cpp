// The timetable product's courses brought into a small base with the course services: ignored
// and parent courses, child places, one course per teacher or one for co-teachers, the teaching
// services' question, an empty-weeks base course reused, a refused creation left unlinked, an
// interruption rolled back by the caller; the calendar refusals and the place shift.
#include "imports/timetable/VltImportCoursKrT.h"

#include <cmath>
#include <set>

#include "imports/timetable/VltImportKrT.h"
#include "school/services/teaching/ServiceCours.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/teaching/ServicesCoursDirect.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "tables/I_TransactionBase.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

namespace qv {
namespace test {
namespace {

// A course service whose creation of a course at place 99 is refused.
class TCoursDirectRefusant : public TServiceCoursDirect {
 public:
  using TServiceCoursDirect::TServiceCoursDirect;
  void CreerSurModele(TypeCours& AContenuCours, Cardinal& ANumeroCree) override {
    if (AContenuCours.Place == 99) throw Exception(u"Création refusée");
    TServiceCoursDirect::CreerSurModele(AContenuCours, ANumeroCree);
  }
};

class ImportCoursKrT : public ImportKrTEssai {
 protected:
  void SetUp() override {
    ImportKrTEssai::SetUp();
    PreparerAnnee(*FBase);
    Creer<TServiceCoursVlt>(Liste(), nullptr, FBase);
    Creer<TServiceRelationCoursRessource>(Liste(), nullptr, FBase);
    Creer<TCoursDirectRefusant>(Liste(), nullptr, FBase);
    Creer<TServiceRessourceCoursDirect>(Liste(), nullptr, FBase);
    Creer<TAPICoursNormal>(Liste(), nullptr, FBase);
    FMaths = ArticleEssai<TXiMatiere>(*FBase, FIdent, [](TypeMatiere& M) {
      M.Libelle = u"Maths";
      M.Code = u"MATHS";
    });
    TypePonderation P{};
    P.Numerateur = P.Denominateur = 1;
    FBase->Table<TXiPonderation>()->SetNumeroPonderationPrincipale(FBase->Table<TXiPonderation>()->Creer(P));
    TypeAlternance A{};
    FBase->Table<TXiAlternance>()->InitialiserContenu(A);
    A.OrigineCreation = OCA_Vide;
    FBase->Table<TXiAlternance>()->SetNumeroParOrigine(OCA_Vide, FBase->Table<TXiAlternance>()->Creer(A));
    TypeModalite LModalite{};
    FBase->Table<TXiModalite>()->InitialiserContenu(LModalite);
    LModalite.Code = u"CG";
    LModalite.OrigineCreation = OCMod_Pre_CG;
    FBase->Table<TXiModalite>()->SetNumeroModaliteCG(FBase->Table<TXiModalite>()->Creer(LModalite));
    TypeSite S{};
    FBase->Table<TXiSite>()->InitialiserContenu(S);
    S.Nom = u"Principal";
    FBase->Table<TXiSite>()->SetNumeroSitePrincipal(FBase->Table<TXiSite>()->Creer(S));

    FClasse = ClasseBase(u"6A");
    FMartin = ProfesseurBase(u"MARTIN", u"Paul");
    FDupont = ProfesseurBase(u"DUPONT", u"Anne");
    TypeMatiereKrT MK{};
    MK.Ident = 1;
    MK.IdentMatiereVLT = Matieres().IdentDeNumero(FMaths);
    FTables.XiMatiereKrT->Creer(MK);
    TypeClasseKrT CK{};
    CK.Ident = 10;
    CK.IdentClasseVLT = Classes().IdentDeNumero(FClasse);
    FTables.XiClasseKrT->Creer(CK);
    ProfesseurKrT(3, u"MARTIN", u"Paul", Professeurs().IdentDeNumero(FMartin));
    ProfesseurKrT(4, u"DUPONT", u"Anne", Professeurs().IdentDeNumero(FDupont));
    InstallerImporteursKrT(*FContexte);
    FContexte->Genre = cGenreImportConstructionKRT;
    FContexte->Donnees = {I_KRT_Cours};
  }

  TXiMatiere& Matieres() { return *FBase->Table<TXiMatiere>(); }
  TXiCours& Cours() { return *FBase->Table<TXiCours>(); }
  TXiService& Services() { return *FBase->Table<TXiService>(); }

  // A product course of the class on weeks 1 to 10, with links to those teachers.
  Cardinal CoursKrT(Cardinal AIdent, Cardinal APlace, std::initializer_list<Cardinal> AProfesseurs,
                    bool ACoEnseignement = false, TypeParenteCours AParente = CoursSimple, Cardinal APere = 0,
                    TypeImportCoursKrT AImport = TI_ImporterCours) {
    TypeCoursKrT C{};
    C.Ident = AIdent;
    C.Place = APlace;
    C.Duree = 2;
    C.IdentMatiereKrT = 1;
    C.IdentCoursKRT = AIdent + 1000;
    C.Periode = SemaineAB;
    C.Parente = AParente;
    C.IdentPereKrT = APere;
    C.DomaineCours.InclureIntervalle(1, 10);
    C.EstUnCoursEnCoEnseignement = ACoEnseignement;
    C.TypeImport = AImport;
    const Cardinal N = FTables.XiCoursKrT->Creer(C);
    Lien(AIdent, TypeGenreRessource::Classe, 10);
    for (const Cardinal P : AProfesseurs) Lien(AIdent, Professeur, P);
    return N;
  }
  void Lien(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationCoursKrT L{};
    L.Ident = ++FIdentLien;
    L.IdentCoursKrT = ACours;
    L.GenreRessource = AGenre;
    L.IdentRessourceKrT = ARessource;
    FTables.XiRelationCoursKrT->Creer(L);
  }
  Cardinal CoursBaseDe(Cardinal ANumeroKrT) {
    const Cardinal Ident = FTables.XiCoursKrT->Lire(ANumeroKrT).IdentVLT;
    return Ident ? Cours().NumeroDeIdent(Ident) : 0;
  }
  std::set<Cardinal> ProfesseursDe(Cardinal ACours) {
    std::set<Cardinal> R;
    TypeParcoursXi Parcours;
    const TXiRelationCoursRessource& Liens = *FBase->Table<TXiRelationCoursRessource>();
    Liens.InitialiserParcours(Parcours);
    TypeRelationCoursRessource L;
    while (Liens.SuivantEtLire(Parcours, L))
      if (L.NumeroCours == ACours && L.GenreRessource == Professeur) R.insert(L.NumeroRessource);
    return R;
  }

  Cardinal FMaths = 0, FClasse = 0, FMartin = 0, FDupont = 0, FIdentLien = 100;
};

TEST_F(ImportCoursKrT, IgnoresPeresEtFils) {
  const Cardinal Ignore = CoursKrT(1, 4, {3}, false, CoursSimple, 0, TI_Ignorer);
  const Cardinal Pere = CoursKrT(2, 20, {3}, false, CoursPere);
  const Cardinal Fils = CoursKrT(3, 2, {3}, false, CoursFils, 2);
  EXPECT_FALSE(CreerCoursKrT(*FContexte));
  EXPECT_EQ(CoursBaseDe(Ignore), 0u);
  EXPECT_EQ(CoursBaseDe(Pere), 0u);
  const Cardinal B = CoursBaseDe(Fils);
  ASSERT_NE(B, 0u);
  EXPECT_EQ(Cours().Lire(B).Place, 22u);  // its own place plus its parent's
  EXPECT_EQ(Cours().Lire(B).IdentKrT, 1003u);
  EXPECT_EQ(Cours().NombreArticles(), 1);
}

TEST_F(ImportCoursKrT, UnCoursParProfesseurOuUnPourLeCoEnseignement) {
  // Two teachers not co-teaching, each of them for one of the course's two classes (a
  // precision of his link leaves the other out): one base course each.
  const Cardinal Classe6B = ClasseBase(u"6B");
  TypeClasseKrT CK{};
  CK.Ident = 11;
  CK.IdentClasseVLT = Classes().IdentDeNumero(Classe6B);
  FTables.XiClasseKrT->Creer(CK);
  CoursKrT(1, 4, {});
  Lien(1, TypeGenreRessource::Classe, 11);
  const Cardinal LienMartin = FIdentLien + 1, LienDupont = FIdentLien + 2;
  Lien(1, Professeur, 3);
  Lien(1, Professeur, 4);
  for (const auto& [LienProf, Exclue] : {std::pair{LienMartin, 11u}, std::pair{LienDupont, 10u}}) {
    TypePrecisionKrT P{};
    P.Ident = LienProf * 10;
    P.IdentRelationCoursKrT = LienProf;
    P.GenreRessource = TypeGenreRessource::Classe;
    P.IdentRessourceKrT = Exclue;
    FTables.XiPrecisionKrT->Creer(P);
  }
  const Cardinal Co = CoursKrT(2, 8, {3, 4}, true);
  EXPECT_FALSE(CreerCoursKrT(*FContexte));

  std::multiset<std::pair<Cardinal, std::set<Cardinal>>> En4;  // (class, teachers)
  TypeParcoursXi Parcours;
  const TXiRelationCoursRessource& Liens = *FBase->Table<TXiRelationCoursRessource>();
  Liens.InitialiserParcours(Parcours);
  TypeRelationCoursRessource L;
  while (Liens.SuivantEtLire(Parcours, L))
    if (L.GenreRessource == TypeGenreRessource::Classe && Cours().Lire(L.NumeroCours).Place == 4)
      En4.insert({L.NumeroRessource, ProfesseursDe(L.NumeroCours)});
  EXPECT_EQ(En4, (std::multiset<std::pair<Cardinal, std::set<Cardinal>>>{{FClasse, {FMartin}}, {Classe6B, {FDupont}}}));
  // Co-teaching: one course carrying both.
  const Cardinal B = CoursBaseDe(Co);
  ASSERT_NE(B, 0u);
  EXPECT_EQ(ProfesseursDe(B), (std::set<Cardinal>{FMartin, FDupont}));
}

struct CasServices {
  const char* Nom;
  Byte Genre;
  bool BaseAvecService;
  Integer Questions;
  bool ServicesCrees;
};

class QuestionServicesKrT : public ImportCoursKrT, public ::testing::WithParamInterface<CasServices> {};

TEST_P(QuestionServicesKrT, AuPlusUneFoisEnRecuperation) {
  const CasServices& X = GetParam();
  if (X.BaseAvecService) Service(GS_Matiere, FMaths, 0, 0, FMartin);
  const Cardinal Avant = Services().NombreArticles();
  FContexte->Genre = X.Genre;
  Integer Questions = 0;
  FContexte->PoserQuestion = [&](const String&) {
    ++Questions;
    return false;
  };
  CoursKrT(1, 4, {4}, false, CoursSimple, 0, TI_Aucun);
  CoursKrT(2, 8, {3, 4}, false, CoursSimple, 0, TI_Aucun);
  CreerCoursKrT(*FContexte);
  EXPECT_EQ(Questions, X.Questions);
  EXPECT_EQ(Services().NombreArticles() > Avant, X.ServicesCrees);
}

INSTANTIATE_TEST_SUITE_P(
    Genres, QuestionServicesKrT,
    ::testing::Values(CasServices{"recovery with services: asked once, no", cGenreImportRecuperationKRT, true, 1, false},
                      CasServices{"recovery from ZQ likewise", cGenreImportRecuperationZQ, true, 1, false},
                      CasServices{"recovery without any service: created", cGenreImportRecuperationKRT, false, 0, true},
                      CasServices{"building: not asked, created", cGenreImportConstructionKRT, true, 0, true}));

TEST_F(ImportCoursKrT, CoursSansSemainesReutilise) {
  // A base course of the class without weeks, with both teachers, at the product course's place.
  TypeCours C;
  Cours().InitialiserContenu(C);
  C.Place = 4;
  C.Duree = 2;
  C.Periode = SemaineAB;
  C.NumeroMatiere = FMaths;
  C.Etat = Pose;
  Cardinal Base = 0;
  GetServiceCoursDirect(Liste())->CreerSurModele(C, Base);
  CreerRelationsDepuisTableau(Base, Professeur, {FMartin, FDupont});
  CreerRelationsDepuisTableau(Base, TypeGenreRessource::Classe, {FClasse});
  const Cardinal K = CoursKrT(1, 4, {3});
  EXPECT_FALSE(CreerCoursKrT(*FContexte));
  EXPECT_EQ(CoursBaseDe(K), Base);
  TypeDomaine Attendu;
  Attendu.InclureIntervalle(1, 10);
  EXPECT_EQ(Cours().Lire(Base).DomaineCours, Attendu);
  // The weeks it may have, none before, now hold those it has.
  EXPECT_EQ(Cours().Lire(Base).DomainePotentiel, Attendu);
}

TEST_F(ImportCoursKrT, UnCoursCreeAReellementSesSemainesDansLAnnee) {
  // The year runs from Tuesday 1 September 2026 to Wednesday 30 June 2027: weeks 1 to 44 from
  // Monday 31 August. A product course of weeks 40 to 52 is made on weeks 40 to 44, and may take
  // place in those weeks.
  const Cardinal K = CoursKrT(1, 4, {3});
  TypeCoursKrT C = FTables.XiCoursKrT->Lire(K);
  C.DomaineCours = TypeDomaine{};
  C.DomaineCours.InclureIntervalle(40, 52);
  FTables.XiCoursKrT->Modifier(K, C);
  EXPECT_FALSE(CreerCoursKrT(*FContexte));
  const Cardinal Base = CoursBaseDe(K);
  ASSERT_NE(Base, 0u);
  TypeDomaine Attendu;
  Attendu.InclureIntervalle(40, 44);
  EXPECT_EQ(Cours().Lire(Base).DomaineCours, Attendu);
  EXPECT_EQ(Cours().Lire(Base).DomainePotentiel, Attendu);
}

TEST_F(ImportCoursKrT, CreationRefuseeResteNonLiee) {
  const Cardinal Refuse = CoursKrT(1, 99, {3});
  const Cardinal Suivant = CoursKrT(2, 4, {3});
  EXPECT_FALSE(CreerCoursKrT(*FContexte));
  EXPECT_EQ(FTables.XiCoursKrT->Lire(Refuse).IdentVLT, 0u);
  EXPECT_NE(CoursBaseDe(Suivant), 0u);
}

TEST_F(ImportCoursKrT, InterruptionAnnuleeParLAppelant) {
  CoursKrT(1, 4, {3});
  CoursKrT(2, 8, {3});
  Integer Demandes = 0;
  FContexte->InterruptionDemandee = [&] { return ++Demandes == 2; };
  const Integer Avant = Cours().NombreArticles();
  const TRef<ITransactionBase> T = FBase->GestionnaireTransactions()->DebuterTransaction(cModeTransactionNormal);
  EXPECT_TRUE(CreerCoursKrT(*FContexte));
  EXPECT_EQ(Cours().NombreArticles(), Avant + 1);  // the first course was made before the stop
  T->Annuler();
  EXPECT_EQ(Cours().NombreArticles(), Avant);
}

TEST_F(ImportCoursKrT, RefusParCalendrier) {
  const TDateTime Lundi = std::floor(FBase->Parametres<TParametresAnnee>()->GetPremiereDateSemaine());
  const Integer Places = FBase->Parametres<TParametresGrille>()->PlacesParJour();
  struct Cas {
    const char* Nom;
    Byte Genre;
    TDateTime Debut;
    Integer PlacesSauvees;
    Integer Semaines;
    bool Refuse;
  };
  const Cas LCas[] = {
      {"no product date", cGenreImportRecuperationKRT, 0, Places, 0, false},
      {"52 weeks: refused", cGenreImportRecuperationKRT, Lundi - 52 * 7, Places, 52, true},
      {"52 weeks: refused automatically too", cGenreImportMAJAutoCoursKRT, Lundi + 52 * 7 + 3, Places, 52, true},
      {"1 week: interactive goes on to its question", cGenreImportRecuperationKRT, Lundi + 7, Places, 1, false},
      {"51 weeks: automatic refused", cGenreImportMAJAutoCoursZQ, Lundi - 51 * 7, Places, 51, true},
      {"same week, other places per day: automatic refused", cGenreImportMAJAutoCoursKRT, Lundi, Places + 2, 0, true},
      {"same week and grid: automatic goes on", cGenreImportMAJAutoCoursKRT, Lundi + 6, Places, 0, false},
  };
  for (const Cas& X : LCas) {
    FContexte->Genre = X.Genre;
    FContexte->DebutPremiereSemaineKrT = X.Debut;
    EXPECT_EQ(SemainesEcartCalendrierKrT(*FContexte), X.Semaines) << X.Nom;
    EXPECT_EQ(ImportCoursRefuseParCalendrierKrT(*FContexte, X.PlacesSauvees), X.Refuse) << X.Nom;
  }
}

TEST(DecalerPlaceKrT, ResteDansLaJournee) {
  // 10 places a day; day 2 starts at place 20.
  struct Cas {
    Integer Place, Ecart;
    bool Fin;
    Integer Attendu;
  };
  const Cas LCas[] = {
      {23, 2, false, 25},  {23, 7, false, 30},  {23, 8, false, 30}, {23, 7, true, 30},
      {23, -2, false, 21}, {23, -3, false, 20}, {23, -4, false, 20}, {23, -4, true, 19},
      {23, -5, true, 19},  {20, 0, false, 20},  {0, -1, true, -1},
  };
  for (const Cas& X : LCas)
    EXPECT_EQ(DecalerPlaceKrT(X.Place, X.Ecart, 10, X.Fin), X.Attendu)
        << X.Place << " by " << X.Ecart << (X.Fin ? " (end)" : " (start)");
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(ImportCoursKrT, RecuperationEtCalendrier) {
  CoursKrT(1, 4, {3});
  const TDateTime Lundi = std::floor(FBase->Parametres<TParametresAnnee>()->GetPremiereDateSemaine());
  struct Cas {
    const char* Nom;
    Byte Genre;
    Integer Semaines;
    bool Reponse;
    bool Echec;
    const char16_t* Message;   // the start of what was shown, or nothing
    const char16_t* Question;  // the start of what was asked, or nothing
  };
  const Cas LCas[] = {
      {"52 weeks: refused with its message", cGenreImportRecuperationKRT, 52, true, true,
       u"la base KRT depuis laquelle vous importez", nullptr},
      {"1 week asked, no", cGenreImportRecuperationKRT, 1, false, true, nullptr, u"Le premier lundi du calendrier importé ("},
      {"1 week asked, yes: the courses come in", cGenreImportRecuperationZQ, 1, true, false, nullptr,
       u"Le premier lundi du calendrier importé ("},
      {"1 week, automatic: refused, nothing asked", cGenreImportMAJAutoCoursKRT, 1, true, true, nullptr, nullptr},
      {"52 weeks, automatic: refused", cGenreImportMAJAutoCoursZQ, 52, true, true, nullptr, nullptr},
  };
  for (const Cas& X : LCas) {
    FContexte->Genre = X.Genre;
    FContexte->Donnees = {I_KRT_Cours};
    FContexte->DebutPremiereSemaineKrT = Lundi + 7.0 * X.Semaines;
    String Message, Question;
    FContexte->AfficherMessage = [&](const String& M) { Message = M; };
    FContexte->PoserQuestion = [&](const String& Q) {
      Question = Q;
      return X.Reponse;
    };
    const TRef<ITransactionBase> T = FBase->GestionnaireTransactions()->DebuterTransaction(cModeTransactionNormal);
    const bool Echec = RecupererDonneesKrT(*FContexte);
    EXPECT_EQ(Echec, X.Echec) << X.Nom;
    EXPECT_EQ(Message.rfind(X.Message ? X.Message : u"", 0) == 0 && (X.Message || Message.empty()), true) << X.Nom;
    EXPECT_EQ(Question.rfind(X.Question ? X.Question : u"", 0) == 0 && (X.Question || Question.empty()), true)
        << X.Nom;
    EXPECT_EQ(FTables.XiCoursKrT->Lire(1).IdentVLT != 0, !X.Echec) << X.Nom;
    T->Annuler();
    TypeCoursKrT K = FTables.XiCoursKrT->Lire(1);
    K.IdentVLT = 0;
    FTables.XiCoursKrT->Modifier(1, K);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST(DecalerPassageInfirmerieKrT, AuNouveauDebutDeJournee) {
  // The day now starts at 8:30 and its last place ends at 17:00; day 100.
  const TDateTime Debut = 8.5 / 24, Fin = 17.0 / 24, H = 1.0 / 24;
  struct Cas {
    const char* Nom;
    TDateTime Depart, Retour;
    TDecalagePassageKrT Action;
    TDateTime NouveauDepart, NouveauRetour;
  };
  const Cas LCas[] = {
      {"within the day: kept", 100 + 9 * H, 100 + 10 * H, TDecalagePassageKrT::Inchange, 100 + 9 * H, 100 + 10 * H},
      {"leaves before the start: moved to it", 100 + 8 * H, 100 + 9 * H, TDecalagePassageKrT::Modifie, 100 + Debut,
       100 + 9 * H},
      {"wholly before the start: deleted", 100 + 7 * H, 100 + 8 * H, TDecalagePassageKrT::Supprime, 0, 0},
      {"after the last place: deleted", 100 + 17.5 * H, 100 + 18 * H, TDecalagePassageKrT::Supprime, 0, 0},
      {"returns the next morning before the start", 100 + 16 * H, 101 + 8 * H, TDecalagePassageKrT::Modifie,
       100 + 16 * H, 101 + Debut},
  };
  for (const Cas& X : LCas) {
    TDateTime Depart = X.Depart, Retour = X.Retour;
    EXPECT_EQ(DecalerPassageInfirmerieKrT(Depart, Retour, Debut, Fin), X.Action) << X.Nom;
    if (X.Action == TDecalagePassageKrT::Supprime) continue;
    EXPECT_DOUBLE_EQ(Depart, X.NouveauDepart) << X.Nom;
    EXPECT_DOUBLE_EQ(Retour, X.NouveauRetour) << X.Nom;
  }
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

// A recovery whose product starts the day an hour earlier (its labels read over the defaults)
// shifts the absences two places on; an automatic one refuses it with its alert, nothing moved.
TEST_F(ImportCoursKrT, RecuperationAvecUnAutreDebutDeJournee) {
  ASSERT_EQ(FBase->Parametres<TParametresGrille>()->PlacesParJour(), 20);
  const TDateTime H = 1.0 / 24;
  TParametresLibelle& L = *FBase->Parametres<TParametresLibelle>();
  const auto LibellesDepuis = [&](TDateTime AHeure) {
    L.ReinitialiserLibellesHoraires();
    L.RemplirLibelleHeures(0, H_Debut, false, false, AHeure);
  };
  const Cardinal E = Eleve(u"ABSENT");
  const Cardinal A = ArticleEssai<TXiAbsenceEleve>(*FBase, FIdent, [&](TypeAbsenceEleve& X) {
    X.NumeroEleve = E;
    X.PlaceDebut = 3;
    X.PlaceFin = 5;
  });
  struct Cas {
    const char* Nom;
    Byte Genre;
    bool Echec;
    Cardinal Debut, Fin;
  };
  const Cas LCas[] = {
      {"by hand: shifted", cGenreImportRecuperationKRT, false, 5, 7},
      {"automatic: refused", cGenreImportMAJAutoCoursKRT, true, 3, 5},
  };
  for (const Cas& X : LCas) {
    DansTransaction(FBase, [&] { LibellesDepuis(8 * H); });
    FContexte->Genre = X.Genre;
    FContexte->Donnees = {I_KRT_Cours};
    FContexte->LireFichiersKrT = [&] { LibellesDepuis(7 * H); };
    const TRef<ITransactionBase> T = FBase->GestionnaireTransactions()->DebuterTransaction(cModeTransactionNormal);
    EXPECT_EQ(RecupererDonneesKrT(*FContexte), X.Echec) << X.Nom;
    const TypeAbsenceEleve Absence = FBase->Table<TXiAbsenceEleve>()->Lire(A);
    EXPECT_EQ(Absence.PlaceDebut, X.Debut) << X.Nom;
    EXPECT_EQ(Absence.PlaceFin, X.Fin) << X.Nom;
    EXPECT_EQ(FBase->Parametres<TParametresTachesAuto>()->GetParametresLectureAutoKrT().MessagesDAlerte.Contient(
                  MessageIA_LibellesHeure),
              X.Echec)
        << X.Nom;
    T->Annuler();
  }
}

TEST_F(ImportCoursKrT, VieScolaireAuNouveauDebut) {
  // 20 places of 30 minutes a day.
  ASSERT_EQ(FBase->Parametres<TParametresGrille>()->PlacesParJour(), 20);
  const TDateTime H = 1.0 / 24;
  EXPECT_EQ(EcartPlacesKrT(8 * H, 7 * H, 30), 2);
  EXPECT_EQ(EcartPlacesKrT(8 * H, 9.25 * H, 30), -2);  // 75 minutes: two places, toward zero
  const Cardinal E = Eleve(u"ABSENT");
  const auto Absence = [&](Cardinal ADebut, Cardinal AFin) {
    return ArticleEssai<TXiAbsenceEleve>(*FBase, FIdent, [&](TypeAbsenceEleve& A) {
      A.NumeroEleve = E;
      A.PlaceDebut = ADebut;
      A.PlaceFin = AFin;
    });
  };
  TXiAbsenceEleve& Absences = *FBase->Table<TXiAbsenceEleve>();
  const auto Places = [&](Cardinal N) {
    const TypeAbsenceEleve A = Absences.Lire(N);
    return std::pair{A.PlaceDebut, A.PlaceFin};
  };
  const Cardinal A = Absence(3, 5), B = Absence(19, 19);
  const Cardinal Passage = ArticleEssai<TXiPassageInfirmerie>(*FBase, FIdent, [&](TypePassageInfirmerie& P) {
    P.NumeroEleve = E;
    P.HeureDepart = 100 + 7.5 * H;
    P.HeureRetour = 100 + 8.5 * H;
  });
  const Cardinal Long = ArticleEssai<TXiPassageInfirmerie>(*FBase, FIdent, [&](TypePassageInfirmerie& P) {
    P.NumeroEleve = E;
    P.HeureDepart = 100 + 8 * H;
    P.HeureRetour = 100 + 10 * H;
  });

  // The day starts an hour earlier: two places later in the day, kept within it.
  DecalerPlacesVieScolaireKrT(8 * H, 7 * H);
  EXPECT_EQ(Places(A), (std::pair<Cardinal, Cardinal>{5, 7}));
  EXPECT_EQ(Places(B), (std::pair<Cardinal, Cardinal>{20, 20}));
  EXPECT_DOUBLE_EQ(FBase->Table<TXiPassageInfirmerie>()->Lire(Passage).HeureDepart, 100 + 7.5 * H);

  // Then it starts at 9:00, two hours later: back four places; an absence pushed before its day's
  // start ends before it starts and goes (B, at the next day's first place, and C); the visit
  // back at 8:30 lies wholly before the day and goes, the one leaving at 8:00 leaves at 9:00.
  const Cardinal C = Absence(1, 1);
  DecalerPlacesVieScolaireKrT(7 * H, 9 * H);
  EXPECT_EQ(Places(A), (std::pair<Cardinal, Cardinal>{1, 3}));
  EXPECT_FALSE(Absences.ArticleExiste(B));
  EXPECT_FALSE(Absences.ArticleExiste(C));
  EXPECT_FALSE(FBase->Table<TXiPassageInfirmerie>()->ArticleExiste(Passage));
  EXPECT_DOUBLE_EQ(FBase->Table<TXiPassageInfirmerie>()->Lire(Long).HeureDepart, 100 + 9 * H);
  EXPECT_DOUBLE_EQ(FBase->Table<TXiPassageInfirmerie>()->Lire(Long).HeureRetour, 100 + 10 * H);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(ImportCoursKrT, ProfesseursDePlusDeCentPersonnes) {
  ProfesseurKrT(5, u"REMPLACANTS", u"");
  TypeProfesseurKrT P = LireProfesseurKrT(3);
  P.NombreDOccurences = 101;
  ASSERT_TRUE(FTables.XiProfesseurKrT->Modifier(3, P));  // ident 5 stands for 101 people
  const Cardinal Multiple = CoursKrT(1, 4, {5});
  const Cardinal Cent = CoursKrT(2, 8, {4});
  P = LireProfesseurKrT(2);
  P.NombreDOccurences = 100;
  ASSERT_TRUE(FTables.XiProfesseurKrT->Modifier(2, P));  // DUPONT stands for 100: kept
  SupprimerCoursProfesseursMultiplesKrT(*FContexte);
  EXPECT_FALSE(FTables.XiCoursKrT->ArticleExiste(Multiple));
  EXPECT_TRUE(FTables.XiCoursKrT->ArticleExiste(Cent));
  // Course 1's class link and teacher link are gone; course 2 keeps both.
  Integer Liens1 = 0, Liens2 = 0;
  TypeParcoursXi Parcours;
  FTables.XiRelationCoursKrT->InitialiserParcours(Parcours);
  TypeRelationCoursKrT L;
  while (FTables.XiRelationCoursKrT->SuivantEtLire(Parcours, L)) (L.IdentCoursKrT == 1 ? Liens1 : Liens2) += 1;
  EXPECT_EQ(Liens1, 0);
  EXPECT_EQ(Liens2, 2);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(ImportCoursKrT, SubstitutionsSousLaNouvelleGestion) {
  // A normal course on weeks 1 to 10 and its substitute, a permanence at another place on week 3
  // only; the product says it stands in for it on weeks 3 to 4 and 20.
  FContexte->NouvelleGestionKRTDImportDesCours = true;
  const Cardinal Normal = CoursKrT(1, 4, {3});
  const Cardinal Substitut = CoursKrT(2, 8, {4});
  TypeCoursKrT S = FTables.XiCoursKrT->Lire(Substitut);
  S.StatutCours = EnseignementRemplacement;
  S.DomaineCours = TypeDomaine{};
  S.DomaineCours.Inclure(3);
  FTables.XiCoursKrT->Modifier(Substitut, S);
  TypeRelationCoursSubstitutKRT R{};
  R.Ident = 1;
  R.IdentCoursNormalKrt = 1;
  R.IdentCoursSubstitutKrt = 2;
  R.Domaine.InclureIntervalle(3, 4);
  R.Domaine.Inclure(20);
  FTables.XiRelationCoursSubstitutKRT->Creer(R);
  EXPECT_FALSE(CreerCoursKrT(*FContexte));

  const Cardinal BN = CoursBaseDe(Normal), BS = CoursBaseDe(Substitut);
  ASSERT_NE(BN, 0u);
  ASSERT_NE(BS, 0u);
  const TXiRelationCoursSubstitut& Relations = *FBase->Table<TXiRelationCoursSubstitut>();
  ASSERT_EQ(Relations.NombreArticles(), 1);
  TypeParcoursXi Parcours;
  Relations.InitialiserParcours(Parcours);
  TypeRelationCoursSubstitut L;
  ASSERT_TRUE(Relations.SuivantEtLire(Parcours, L));
  EXPECT_EQ(L.NumeroCoursNormal, BN);
  EXPECT_EQ(L.NumeroCoursSubstitut, BS);
  // The substitute gains week 4 (the normal course has it), not week 20 (it has not).
  TypeDomaine Attendu;
  Attendu.InclureIntervalle(3, 4);
  EXPECT_EQ(Cours().Lire(BS).DomaineCours, Attendu);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(ImportCoursKrT, AnnulationsEtLeursCauses) {
  FContexte->NouvelleGestionKRTDImportDesCours = true;
  const Cardinal K = CoursKrT(1, 4, {3});
  const auto Annulation = [&](Cardinal AIdent, TypeCauseAnnulationCours ACause, Integer ADebut, Integer AFin,
                              Cardinal AIdentCause = 0) {
    TypeCoursKRTAnnule A{};
    A.Ident = AIdent;
    A.IdentCoursKrt = 1;
    A.Cause = ACause;
    A.IdentCause = AIdentCause;
    A.Domaine.InclureIntervalle(ADebut, AFin);
    FTables.XiCoursKRTAnnule->Creer(A);
  };
  // Two manual ones join; a council's is manual; an untreated absence's is manual too.
  Annulation(1, cacManuelle, 2, 3);
  Annulation(2, cacManuelle, 5, 5);
  Annulation(3, cacConseilDeClasse, 7, 7);
  TypeAbsenceRessourceKrT Absence{};
  Absence.Ident = 40;
  Absence.Genre = KRT_GA_NonTraite;
  FTables.XiAbsenceRessourceKrT->Creer(Absence);
  Annulation(4, cacAbsence, 9, 9, 40);
  EXPECT_FALSE(CreerCoursKrT(*FContexte));

  const Cardinal Cours_ = CoursBaseDe(K);
  ASSERT_NE(Cours_, 0u);
  const TXiAnnulationCours& Annulations = *FBase->Table<TXiAnnulationCours>();
  ASSERT_EQ(Annulations.NombreArticles(), 1);
  TypeParcoursXi Parcours;
  Annulations.InitialiserParcours(Parcours);
  TypeAnnulationCours A;
  ASSERT_TRUE(Annulations.SuivantEtLire(Parcours, A));
  EXPECT_EQ(A.NumeroCours, Cours_);
  EXPECT_EQ(A.GenreCauseAnnulation, cacManuelle);
  EXPECT_EQ(A.NumeroCauseAnnulation, 0u);
  TypeDomaine Attendu;
  for (const Integer W : {2, 3, 5, 7, 9}) Attendu.Inclure(W);
  EXPECT_EQ(A.DomaineAnnulation, Attendu);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(ImportCoursKrT, CahiersDeTextesSansCours) {
  // A base course without weeks carries a homework-book entry: an automatic run fails on it, an
  // interactive one fails when the entries' choice is cancelled (no choice installed cancels).
  TypeCours C;
  Cours().InitialiserContenu(C);
  C.Place = 30;
  C.Duree = 2;
  C.NumeroMatiere = FMaths;
  Cardinal Base = 0;
  GetServiceCoursDirect(Liste())->CreerSurModele(C, Base);
  ASSERT_NE(Base, 0u);
  ArticleEssai<TXiCahierDeTexte>(*FBase, FIdent, [&](TypeCahierDeTexte& L) {
    L.NumeroCours = Base;
    L.Domaine.Inclure(2);
  });
  CoursKrT(1, 4, {3});
  for (const Byte Genre : {cGenreImportMAJAutoCoursKRT, cGenreImportRecuperationKRT}) {
    FContexte->Genre = Genre;
    EXPECT_TRUE(CreerCoursKrT(*FContexte)) << int(Genre);
    EXPECT_TRUE(Cours().ArticleExiste(Base)) << int(Genre);  // nothing cleaned after the failure
  }
  // Without the entry the run goes on and the course without weeks is cleaned away.
  FBase->Table<TXiCahierDeTexte>()->Vider();
  EXPECT_FALSE(CreerCoursKrT(*FContexte));
  EXPECT_FALSE(Cours().ArticleExiste(Base));
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(ImportCoursKrT, VolumesDesServicesCrees) {
  // A course the product asks to import with its service: the service is created and, once the
  // volumes are recomputed, counts the course's hour.
  CoursKrT(1, 4, {3}, false, CoursSimple, 0, TI_Importer);
  EXPECT_FALSE(CreerCoursKrT(*FContexte));
  ASSERT_EQ(Services().NombreArticles(), 1);
  EXPECT_EQ(Services().Lire(1).VolumeHoraire, 0u);
  RecalculerVolumesHorairesServices();
  EXPECT_NE(Services().Lire(1).VolumeHoraire, 0u);
  EXPECT_EQ(Services().Lire(1).NumeroProfesseur, FMartin);
  EXPECT_EQ(Services().Lire(1).NumeroClasse, FClasse);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(ImportCoursKrT, EtiquettesEtSemaines) {
  FContexte->NouvelleGestionKRTDImportDesCours = true;
  const Cardinal K = CoursKrT(1, 4, {3});
  TypeEtiquetteCoursKRT E{};
  E.Ident = 1;
  E.Raison = u"Sortie";
  E.Code = u"SO";
  E.Libelles[Professeur] = u"Sortie";
  const Cardinal NE = FTables.XiEtiquetteCoursKRT->Creer(E);
  // The course is cancelled on weeks 3 and 5, which the label names.
  TypeCoursKRTAnnule A{};
  A.Ident = 1;
  A.IdentCoursKrt = 1;
  A.Cause = cacManuelle;
  A.Domaine.Inclure(3);
  A.Domaine.Inclure(5);
  FTables.XiCoursKRTAnnule->Creer(A);
  for (const Cardinal Semaine : {3u, 5u}) {
    TypeRelationCoursEtiquetteKRT R{};
    R.Ident = Semaine;
    R.IdentCoursKrt = 1;
    R.IdentEtiquetteKrt = 1;
    R.Semaine = Semaine;
    FTables.XiRelationCoursEtiquetteKRT->Creer(R);
  }
  EXPECT_FALSE(CreerCoursKrT(*FContexte));
  TXiEtiquetteCours& Etiquettes = *FBase->Table<TXiEtiquetteCours>();
  const Cardinal Base = Etiquettes.NumeroDeIdent(FTables.XiEtiquetteCoursKRT->Lire(NE).IdentEtiquetteVLT);
  ASSERT_NE(Base, 0u);
  EXPECT_EQ(Etiquettes.Lire(Base).Code, u"SO");
  const auto Semaines = [&] {
    std::set<Cardinal> R;
    TypeParcoursXi Parcours;
    const TXiRelationCoursEtiquette& T = *FBase->Table<TXiRelationCoursEtiquette>();
    T.InitialiserParcours(Parcours);
    TypeRelationCoursEtiquette L;
    while (T.SuivantEtLire(Parcours, L))
      if (L.NumeroCours == CoursBaseDe(K) && L.NumeroEtiquetteCours == Base) R.insert(L.Semaine);
    return R;
  };
  EXPECT_EQ(Semaines(), (std::set<Cardinal>{3, 5}));

  // Again, the text differing only by case and spaces: left; then another text: set.
  struct Cas {
    const char16_t* Produit;
    const char16_t* Base;
  };
  for (const Cas& X : {Cas{u"  SORTIE ", u"Sortie"}, Cas{u"Sortie au musée", u"Sortie au musée"}}) {
    E = FTables.XiEtiquetteCoursKRT->Lire(NE);
    E.Libelles[Professeur] = X.Produit;
    FTables.XiEtiquetteCoursKRT->Modifier(NE, E);
    EXPECT_FALSE(CreerCoursKrT(*FContexte));
    EXPECT_EQ(Etiquettes.Lire(Base).Libelles[Professeur], X.Base);
    EXPECT_EQ(Semaines(), (std::set<Cardinal>{3, 5}));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(ImportCoursKrT, RemplacementDuMemeCoursNormal) {
  // In the base: the normal course A and its substitute S, both of MARTIN in 6A on weeks 1 to 10.
  FContexte->NouvelleGestionKRTDImportDesCours = true;
  const auto CoursBase = [&](Cardinal APlace, TypeStatutCours AStatut) {
    TypeCours C;
    Cours().InitialiserContenu(C);
    C.Place = APlace;
    C.Duree = 2;
    C.Periode = SemaineAB;
    C.NumeroMatiere = FMaths;
    C.StatutCours = AStatut;
    C.Etat = Pose;
    C.DomaineCours.InclureIntervalle(1, 10);
    Cardinal N = 0;
    GetServiceCoursDirect(Liste())->CreerSurModele(C, N);
    CreerRelationsDepuisTableau(N, Professeur, {FMartin});
    CreerRelationsDepuisTableau(N, TypeGenreRessource::Classe, {FClasse});
    return N;
  };
  const Cardinal A = CoursBase(4, EnseignementNormal), S = CoursBase(8, EnseignementRemplacement);
  ASSERT_TRUE(CreerRelationCoursSubstitut(A, S, Cours().Lire(S).DomaineCours));
  // In the product: A again (1), another normal course (2), and two substitutes like S, one for 2
  // on weeks 11 to 20 (3), one for A (4).
  CoursKrT(1, 4, {3});
  CoursKrT(2, 12, {3});
  const auto Substitut = [&](Cardinal AIdent, Cardinal ANormal, Integer ADebut, Integer AFin) {
    const Cardinal N = CoursKrT(AIdent, 8, {3});
    TypeCoursKrT K = FTables.XiCoursKrT->Lire(N);
    K.StatutCours = EnseignementRemplacement;
    K.DomaineCours = TypeDomaine{};
    K.DomaineCours.InclureIntervalle(ADebut, AFin);
    FTables.XiCoursKrT->Modifier(N, K);
    TypeRelationCoursSubstitutKRT R{};
    R.Ident = AIdent;
    R.IdentCoursNormalKrt = ANormal;
    R.IdentCoursSubstitutKrt = AIdent;
    R.Domaine = K.DomaineCours;
    FTables.XiRelationCoursSubstitutKRT->Creer(R);
    return N;
  };
  const Cardinal PourAutre = Substitut(3, 2, 11, 20), PourA = Substitut(4, 1, 1, 10);
  EXPECT_FALSE(CreerCoursKrT(*FContexte));
  EXPECT_EQ(CoursBaseDe(1), A);
  EXPECT_EQ(CoursBaseDe(PourA), S);
  EXPECT_NE(CoursBaseDe(PourAutre), S);
  EXPECT_NE(CoursBaseDe(PourAutre), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(ImportCoursKrT, RecuperationLaisseLesSemainesImportees) {
  // A base course the product no longer has, on weeks 1 to 10; the import brings weeks 5 on.
  TypeCours C;
  Cours().InitialiserContenu(C);
  C.Place = 30;
  C.Duree = 2;
  C.Periode = SemaineAB;
  C.NumeroMatiere = FMaths;
  C.Etat = Pose;
  C.DomaineCours.InclureIntervalle(1, 10);
  Cardinal Ancien = 0;
  GetServiceCoursDirect(Liste())->CreerSurModele(C, Ancien);
  CreerRelationsDepuisTableau(Ancien, TypeGenreRessource::Classe, {FClasse});
  const Cardinal K = CoursKrT(1, 4, {3});
  FContexte->Genre = cGenreImportRecuperationKRT;
  FContexte->Donnees = {I_KRT_Cours};
  FContexte->DomaineImportCours.InclureIntervalle(5, 52);
  FContexte->DateDebutImportCours = FBase->Parametres<TParametresAnnee>()->GetPremiereDateSemaine() + 28;
  EXPECT_FALSE(RecupererDonneesKrT(*FContexte));
  TypeDomaine Avant;
  Avant.InclureIntervalle(1, 4);
  EXPECT_EQ(Cours().Lire(Ancien).DomaineCours, Avant);
  EXPECT_NE(CoursBaseDe(K), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
