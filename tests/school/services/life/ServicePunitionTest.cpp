// The punishments through their service over a school base whose grid has twenty places a day,
// Monday to Friday open, week 1 from Monday 31 August 2026 (Monday 7 September's first place is
// 140): the course rule of an exclusion, the nature's templates, the one execution of every new
// punishment, a detention's length handed to its single execution, the dossier subject's change
// creating, re-pointing, trimming or deleting dossiers, the deletion and the depersonalisation.
#include <gtest/gtest.h>

#include <utility>

#include "tests/school/tables/timetable/AideCalendrier.h"

#include "core/base/DateHeure.h"
#include "core/objets/Duree.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceLieuDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServicesStages.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

// Monday 7 September 2026, place 2 of the day (annual place 142); Wednesday 9 September.
constexpr Cardinal CLundiPlace2 = 142;

// Each test starts from a prepared school year holding one student, one staff member, an exclusion
// nature, a detention nature and dossier subjects that do or do not require a dossier. A test
// builds a punishment in memory with Modele, sends it through the service with Creee, then reads
// the tables back through Lue, Executions, ElementsDe and DossierDe, so what is checked is what
// was stored. Tests that rely on the course rule must call CoursDuLundi first, since the
// constructor creates no course.
class ServicePunition : public ServicesEleves {
 protected:
  ServicePunition() {
    PreparerAnnee(*FBase);
    // Both values of the first index and the seven days are marked not free, so no date used below
    // is turned away as a free day.
    for (Cardinal H = 0; H < 2; ++H)
      for (Cardinal J = 0; J < 7; ++J) FBase->Parametres<TParametresGrille>()->SetJourLibre(H, J, false);
    FEleve = Eleve(u"Puni");
    GetServicePersonnel(Liste())->Creer(u"Surveillant", u"Paul", FPersonnel);
    // The exclusion nature carries a predefined origin as well as its kind, whereas the detention
    // below sets its kind alone.
    FExclusion = Article<TXiNaturePunition>([](TypeNaturePunition& N) {
      N.Libelle = u"Exclusion de cours";
      N.GenrePunition = GP_ExclusionCours;
      N.OrigineCreation = OCNP_Pre_ExclusionCours;
    });
    FRetenue = Article<TXiNaturePunition>([](TypeNaturePunition& N) {
      N.Libelle = u"Retenue";
      N.GenrePunition = GP_Retenues;
    });
    // Two subjects require a dossier so that a test can tell re-pointing an existing dossier from
    // creating one. The third requires none and serves to release a punishment.
    FObligatoire = Objet(u"Violence", true);
    FAutreObligatoire = Objet(u"Vol", true);
    FLibre = Objet(u"Bavardage", false);
  }
  Cardinal Objet(const char16_t* ALibelle, bool AObligatoire) {
    return Article<TXiObjetDossier>([&](TypeObjetDossier& O) {
      O.Libelle = ALibelle;
      O.DossierObligatoire = AObligatoire;
    });
  }
  // A course of the student's class at weekly place 1 for three places, taught by a teacher, of
  // French: what the course rule finds on Mondays.
  void CoursDuLundi() {
    // The student is linked to a class, and the class and a teacher to the course; the rule needs
    // this whole chain to find the course. An ASSERT here leaves this function but not the calling
    // test, which then goes on with an incomplete timetable.
    TypeAlternance A{};
    A.Ident = 9001;
    A.Code = u"VIDE";
    A.OrigineCreation = OCA_Vide;
    // The empty alternation and, below, the empty subject are registered with their tables as well
    // as created, so that code asking for them by role gets a real number.
    Table<TXiAlternance>().SetNumeroParOrigine(OCA_Vide, Table<TXiAlternance>().CreerArticleSansControle(A));
    TypeMatiere M{};
    M.Ident = 9002;
    Table<TXiMatiere>().SetNumeroMatiereVide(Table<TXiMatiere>().CreerArticleSansControle(M));
    // M is reused with a new Ident and code, so French is a record distinct from the empty
    // subject. Its number is what the tests expect on a punishment given during the course.
    M.Ident = 9003;
    M.Code = u"FRANC";
    FFrancais = Table<TXiMatiere>().CreerArticleSansControle(M);
    TypeProfesseur P{};
    P.Ident = 9004;
    P.Nom = u"MARTIN";
    FProfesseur = Table<TXiProfesseur>().CreerArticleSansControle(P);
    // This second teacher is never linked to the course; the requesters test uses him as a teacher
    // from outside it.
    P.Ident = 9005;
    P.Nom = u"DURAND";
    FAutreProfesseur = Table<TXiProfesseur>().CreerArticleSansControle(P);
    TypeClasse C{};
    C.Ident = 9006;
    C.Nom = u"6A";
    const Cardinal Classe = Table<TXiClasse>().CreerArticleSansControle(C);
    TypeRelationRessourceEleve R{};
    R.Ident = 9007;
    R.GenreRessource = TypeGenreRessource::Classe;
    R.NumeroRessource = Classe;
    R.NumeroEleve = FEleve;
    // The membership of the class must cover the request dates: Monday 7 September 2026 falls
    // within it, so the student counts as attending the course that day.
    R.DateDebut = Date(2026, 9, 1);
    R.DateFin = Date(2027, 6, 30);
    ASSERT_NE(Table<TXiRelationRessourceEleve>().CreerArticleSansControle(R), 0u);
    TypeCours K{};
    K.Ident = 9008;
    // Starting at place 1 for three places, the course covers places 1 to 3 of the Monday. A
    // punishment at place 2 therefore falls inside it, with one place already gone.
    K.Place = 1;
    K.Duree = 3;
    K.DomaineCours = DomaineAnneeComplete;
    K.StatutCours = EnseignementNormal;
    K.Parente = CoursSimple;
    K.NumeroMatiere = FFrancais;
    K.Etat = TypeEtatCours::Pose;
    const Cardinal Cours = Table<TXiCours>().CreerArticleSansControle(K);
    TXiRelationCoursRessource& Liens = Table<TXiRelationCoursRessource>();
    // One link per resource: the class leads from the student to the course, and the teacher is
    // the one the rule names as requester. Both links hold for the full year, as the course does.
    for (const auto& [Genre, Numero] : {std::pair{TypeGenreRessource::Classe, Classe}, {TypeGenreRessource::Professeur, FProfesseur}}) {
      TypeRelationCoursRessource L{};
      Liens.InitialiserContenu(L);
      L.NumeroCours = Cours;
      L.GenreRessource = Genre;
      L.NumeroRessource = Numero;
      L.DomaineRelation = DomaineAnneeComplete;
      ASSERT_NE(Liens.Creer(L), 0u);
    }
  }
  TRef<IServicePunition> Service() { return GetServicePunition(Liste()); }
  // The table's own defaults come first and the fields below override them; set in the other
  // order, they could be overwritten. The place stays 0 unless given, which suits detentions.
  TypePunition Modele(Cardinal ANature, Cardinal APlace = 0) {
    TypePunition P;
    Table<TXiPunition>().InitialiserContenu(P);
    P.NumeroEleve = FEleve;
    P.NumeroNaturePunition = ANature;
    P.DateDemande = Date(2026, 9, 7);
    P.PlaceExclusion = APlace;
    return P;
  }
  // The new number comes back through the last argument. A refusal by the service leaves as an
  // exception, so a test can wrap this helper in EXPECT_THROW.
  Cardinal Creee(const TypePunition& AModele, bool ASelonCours = false) {
    Cardinal N = 0;
    Service()->CreerSurModele(AModele, ASelonCours, 0, N);
    return N;
  }
  TypePunition Lue(Cardinal N) { return Table<TXiPunition>().Lire(N); }
  TCardinalDynArray Executions(Cardinal N) {
    return Table<TXiProgrammationPunition>().GetListeProgrammationsDePunition(N);
  }
  TCardinalDynArray ElementsDe(Cardinal N) { return Table<TXiElementDossier>().GetListeElementsDe(N, GE_Punition); }
  // Gives 0 when the punishment is in no dossier and also when it has several elements, so a
  // punishment filed twice fails the comparisons instead of passing on its first element.
  Cardinal DossierDe(Cardinal N) {
    const TCardinalDynArray E = ElementsDe(N);
    return E.size() == 1 ? Table<TXiElementDossier>().Lire(E[0]).NumeroDossier : 0;
  }

  // FFrancais, FProfesseur and FAutreProfesseur stay 0 until CoursDuLundi has run. A case table
  // that copies them must be built after that call, or it would expect "none" everywhere.
  Cardinal FEleve = 0, FPersonnel = 0, FExclusion = 0, FRetenue = 0, FObligatoire = 0, FAutreObligatoire = 0,
           FLibre = 0, FFrancais = 0, FProfesseur = 0, FAutreProfesseur = 0;
};

TEST_F(ServicePunition, LaCreationSelonLeCoursEtSaSeuleExecution) {
  CoursDuLundi();
  struct TCas {
    const char* Nom;
    Cardinal Nature, Place;
    bool SelonCours;
    Cardinal Duree, Matiere, Professeur, Personnel;
  };
  // Place 142 gives 1 + 3 - 2 = 2, for places 2 and 3 of the course. Place 150 is the tenth of the
  // same Monday, past the course: the duration falls to 1 and subject and requesters are all
  // cleared. The same result is expected of a number beyond the grid. The last two cases keep the
  // model as sent, because the rule needs both the flag and an exclusion nature.
  const TCas Cas[] = {
      // W = 1, P = 2: W + 3 - P places left in the course.
      {"mid-course", FExclusion, CLundiPlace2, true, 2, FFrancais, FProfesseur, 0},
      {"no course at the place", FExclusion, 150, true, 1, 0, 0, 0},
      {"a place past any grid", FExclusion, 0xFFFFFFFFu, true, 1, 0, 0, 0},
      {"not after the course", FExclusion, CLundiPlace2, false, 7, 0, 0, FPersonnel},
      {"not an exclusion", FRetenue, CLundiPlace2, true, 7, 0, 0, FPersonnel},
  };
  for (const TCas& K : Cas) {
    TypePunition M = Modele(K.Nature, K.Place);
    // 7 differs from the 2 and 1 that the rule yields, so a duration left alone cannot be mistaken
    // for a computed one. The staff requester set next likewise shows whether the rule clears it.
    M.DureePunition = 7;
    M.NumeroPersonnelDemandeur = FPersonnel;
    const Cardinal N = Creee(M, K.SelonCours);
    const TypePunition P = Lue(N);
    EXPECT_EQ(P.DureePunition, K.Duree) << K.Nom;
    EXPECT_EQ(P.NumeroMatiere, K.Matiere) << K.Nom;
    EXPECT_EQ(P.NumeroProfesseurDemandeur, K.Professeur) << K.Nom;
    EXPECT_EQ(P.NumeroPersonnelDemandeur, K.Personnel) << K.Nom;
    // The execution is created in all these cases, whether or not the course rule applied.
    EXPECT_EQ(Executions(N).size(), 1u) << K.Nom;
  }
}

TEST_F(ServicePunition, LeModeleDeLaNaturePrisSeulementAZero) {
  auto& SMS = Table<TXiSMSType>();
  TXiSMSType::TEnregistrement S{};
  S.Ident = 9100;
  S.Libelle = u"Nature";
  const Cardinal DeLaNature = SMS.CreerArticleSansControle(S);
  S.Ident = 9101;
  S.Libelle = u"Propre";
  const Cardinal Propre = SMS.CreerArticleSansControle(S);
  // The nature is read, changed and written back whole, so its label and kind survive the addition
  // of the template.
  TypeNaturePunition N = Table<TXiNaturePunition>().Lire(FRetenue);
  N.NumeroSMSType = DeLaNature;
  Table<TXiNaturePunition>().Modifier(FRetenue, N);
  TypePunition M = Modele(FRetenue);
  // The model names no template here, so the nature's is taken. Once the model names its own, as
  // below, the nature's no longer counts.
  EXPECT_EQ(Lue(Creee(M)).NumeroSMSType, DeLaNature);
  M.NumeroSMSType = Propre;
  EXPECT_EQ(Lue(Creee(M)).NumeroSMSType, Propre);
  // A reference that designates nothing: nothing is created, not even an execution.
  M.NumeroMatiere = 4242;
  // One count serves for both tables: the two punishments created above have one execution each,
  // so both tables hold 2 records before and after the refusal.
  const Cardinal Avant = Table<TXiPunition>().NombreArticles();
  EXPECT_THROW(Creee(M), EExceptionReferencementInvalide);
  EXPECT_EQ(Table<TXiPunition>().NombreArticles(), Avant);
  EXPECT_EQ(Table<TXiProgrammationPunition>().NombreArticles(), Avant);
}

TEST_F(ServicePunition, LaDateDeDemandeGardeLaPlaceDuJour) {
  CoursDuLundi();
  // Created by the course rule at place 142, the punishment starts with a duration of 2 and French
  // as its subject.
  const Cardinal N = Creee(Modele(FExclusion, CLundiPlace2), true);
  struct TCas {
    const char* Nom;
    TDateTime Date;
    Cardinal Place, Duree, Matiere;
  };
  // The day moves while the place within it, 2, stays. Wednesday is the ninth day after 31 August,
  // hence 9 * 20 + 2 = 182. A date before the grid has no annual place, so the bare 2 is kept.
  const TCas Cas[] = {
      {"Wednesday: its place 2, no course there", Date(2026, 9, 9), 9 * 20 + 2, 1, 0},
      {"back to Monday: the course again", Date(2026, 9, 7), CLundiPlace2, 2, FFrancais},
      {"before the grid's first day: the place of the day alone", Date(2026, 8, 1), 2, 1, 0},
  };
  // The cases act in turn on the same punishment, so their order matters: the second proves that
  // the duration and subject lost on Wednesday come back, and the third starts again from 142.
  for (const TCas& K : Cas) {
    // No flag is passed here, yet duration and subject are worked out again for the new date, as
    // the expected values show.
    Service()->ModifierDateDemande(N, K.Date);
    const TypePunition P = Lue(N);
    EXPECT_EQ(P.DateDemande, K.Date) << K.Nom;
    EXPECT_EQ(P.PlaceExclusion, K.Place) << K.Nom;
    EXPECT_EQ(P.DureePunition, K.Duree) << K.Nom;
    EXPECT_EQ(P.NumeroMatiere, K.Matiere) << K.Nom;
  }
}

TEST_F(ServicePunition, LaDureePasseALaSeuleExecutionDUneRetenueSimple) {
  struct TCas {
    const char* Nom;
    Cardinal Nature;
    bool Multiple;
    int AutresExecutions;
    bool Passee;
  };
  // The duration is passed on when the punishment is a detention, is not multiple and has one
  // execution. Each other case breaks one of these conditions.
  const TCas Cas[] = {
      {"single detention", FRetenue, false, 0, true},
      {"multiple detention", FRetenue, true, 0, false},
      {"two executions", FRetenue, false, 1, false},
      {"an exclusion", FExclusion, false, 0, false},
  };
  for (const TCas& K : Cas) {
    TypePunition M = Modele(K.Nature);
    M.RetenueMultiple = K.Multiple;
    const Cardinal N = Creee(M);
    // Creation has already made one execution, so a single turn of this loop gives the punishment
    // two.
    for (int I = 0; I < K.AutresExecutions; ++I) {
      Cardinal E = 0;
      GetServiceProgrammationPunition(Liste())->Creer(N, E);
    }
    Service()->ModifierDuree(N, 90);
    EXPECT_EQ(Lue(N).DureePunition, 90u) << K.Nom;
    // Reading the first execution is enough: where there are two, neither should receive the
    // duration, and this one existed before the other.
    const TypeDuree D = Table<TXiProgrammationPunition>().Lire(Executions(N)[0]).DureeExecution;
    // An execution stores its length as a fraction of a day: 90 minutes are 90 / 1440 = 0.0625.
    // When nothing is passed on, it keeps the zero it had since creation.
    EXPECT_EQ(D.Comparer(TypeDuree::Creer(K.Passee ? 90.0 / 1440 : 0)), 0) << K.Nom;
  }
}

TEST_F(ServicePunition, LeSujetDeDossierCreeRepointeRetireOuSupprime) {
  const Cardinal Seule = Creee(Modele(FRetenue));
  // No dossier, a subject requiring one: a dossier is made holding the punishment.
  Service()->ModifierObjetDossier(Seule, FObligatoire, 0);
  const Cardinal D = DossierDe(Seule);
  // The test stops here if nothing was filed, because the later comparisons with D would otherwise
  // hold between zeros.
  ASSERT_NE(D, 0u);
  EXPECT_EQ(Table<TXiDossier>().Lire(D).NumeroObjetDossier, FObligatoire);
  // Filed, another subject requiring one: the dossier of the old subject takes the new one.
  Service()->ModifierObjetDossier(Seule, FAutreObligatoire, 0);
  // The same number as before shows that the dossier was re-pointed, not deleted and replaced by a
  // new one.
  EXPECT_EQ(DossierDe(Seule), D);
  EXPECT_EQ(Table<TXiDossier>().Lire(D).NumeroObjetDossier, FAutreObligatoire);
  // A subject requiring none: the dossier holding only this punishment goes.
  Service()->ModifierObjetDossier(Seule, FLibre, 0);
  EXPECT_EQ(Lue(Seule).NumeroObjetDossier, FLibre);
  EXPECT_TRUE(ElementsDe(Seule).empty());
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(D));

  // Two punishments in one dossier: the one released loses its element, the dossier stays.
  const Cardinal A = Creee(Modele(FRetenue)), B = Creee(Modele(FRetenue));
  Service()->ModifierObjetDossier(A, FObligatoire, 0);
  const Cardinal Commun = DossierDe(A);
  // B is put in A's dossier by writing the element straight into the table, since the service
  // would have made B a dossier of its own. B's own subject is left unset.
  Article<TXiElementDossier>([&](TypeElementDossier& E) {
    E.NumeroDossier = Commun;
    E.GenreElement = GE_Punition;
    E.NumeroElement = B;
  });
  Service()->ModifierObjetDossier(A, FLibre, 0);
  EXPECT_TRUE(ElementsDe(A).empty());
  EXPECT_TRUE(Table<TXiDossier>().ArticleExiste(Commun));
  // B's element must be untouched: releasing A removes the link of A and leaves the other content
  // alone.
  EXPECT_EQ(DossierDe(B), Commun);
  // No dossier and a subject requiring none: only the subject changes.
  const Cardinal Dossiers = Table<TXiDossier>().NombreArticles();
  Service()->ModifierObjetDossier(Seule, 0, 0);
  EXPECT_EQ(Table<TXiDossier>().NombreArticles(), Dossiers);
  // An unknown subject is refused, whereas the 0 passed just above is accepted and means no
  // subject.
  EXPECT_THROW(Service()->ModifierObjetDossier(Seule, 4242, 0), EExceptionArticleInexistant);
}

TEST_F(ServicePunition, LaSuppressionEtLaDepersonnalisationLiberentLesDossiers) {
  TypePunition M = Modele(FRetenue);
  M.NumeroObjetDossier = FObligatoire;
  // Both come from the same model, and creation files them without any call to
  // ModifierObjetDossier. One will be deleted and the other depersonalised, so each way of
  // releasing a dossier is seen separately.
  const Cardinal Supprimee = Creee(M), Depersonnalisee = Creee(M);
  const Cardinal D1 = DossierDe(Supprimee), D2 = DossierDe(Depersonnalisee);
  ASSERT_TRUE(D1 != 0 && D2 != 0) << "a new punishment whose subject requires a dossier is filed";
  Cardinal Report = 0;
  GetServiceReportPunition(Liste())->Creer(46000, Report);
  const Cardinal Execution = Executions(Supprimee)[0];
  // The postponement hangs on the execution, not on the punishment, so the deletion below has to
  // go through two levels to reach it.
  GetServiceProgrammationPunition(Liste())->ModifierReportPunition(Execution, Report);

  Service()->Supprimer(Supprimee);
  EXPECT_FALSE(Table<TXiPunition>().ArticleExiste(Supprimee));
  EXPECT_FALSE(Table<TXiProgrammationPunition>().ArticleExiste(Execution));
  EXPECT_FALSE(Table<TXiReportPunition>().ArticleExiste(Report));
  EXPECT_TRUE(ElementsDe(Supprimee).empty());
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(D1));

  Service()->DepersonnaliserTableau({Depersonnalisee}, OOT_AnnulerSiErreur);
  // The record can still be read: depersonalising keeps the punishment and clears its student, but
  // releases the dossier as a deletion would.
  EXPECT_EQ(Lue(Depersonnalisee).NumeroEleve, 0u);
  EXPECT_TRUE(ElementsDe(Depersonnalisee).empty());
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(D2));
  // The first failure undoes the whole array.
  const Cardinal Autre = Creee(Modele(FRetenue));
  // The valid punishment stands first, so it has been handled before 4242 fails. Its student must
  // be back afterwards, even though the option passed is the one that continues on error.
  EXPECT_THROW(Service()->DepersonnaliserTableau({Autre, 4242}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_EQ(Lue(Autre).NumeroEleve, FEleve);

  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);
  // Two punishments remain, the depersonalised one and Autre. A null return means nothing to
  // report; the last check below gets a report even on an empty table, because its option also
  // asks for successes.
  EXPECT_EQ(Service()->SupprimerToutes(OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Table<TXiPunition>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiProgrammationPunition>().NombreArticles(), 0u);
  EXPECT_EQ(Service()->SupprimerToutes(OOT_AnnulerSiErreur), nullptr) << "an empty table";
  EXPECT_NE(Service()->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces), nullptr);
}

TEST_F(ServicePunition, LesDemandeursEtLaMatiereDuCours) {
  CoursDuLundi();
  const Cardinal N = Creee(Modele(FExclusion, CLundiPlace2), true);
  struct TCas {
    const char* Nom;
    Cardinal Personnel, Professeur, Matiere;
  };
  // The cases run in turn on one punishment. The first clears French, the second restores it, and
  // the third passes no teacher and keeps what the second left, so moving it ahead would change
  // its expected subject.
  const TCas Cas[] = {
      {"another teacher: no subject", FPersonnel, FAutreProfesseur, 0},
      {"a teacher of the course: its subject", 0, FProfesseur, FFrancais},
      {"no teacher: the subject kept", FPersonnel, 0, FFrancais},
  };
  for (const TCas& K : Cas) {
    Service()->ModifierDemandeurs(N, K.Personnel, K.Professeur);
    const TypePunition P = Lue(N);
    EXPECT_EQ(P.NumeroPersonnelDemandeur, K.Personnel) << K.Nom;
    EXPECT_EQ(P.NumeroProfesseurDemandeur, K.Professeur) << K.Nom;
    EXPECT_EQ(P.NumeroMatiere, K.Matiere) << K.Nom;
  }
  // An unknown teacher or staff member is refused, whereas 0 in either position stands for none,
  // as the cases above show.
  EXPECT_THROW(Service()->ModifierDemandeurs(N, 0, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierDemandeurs(N, 4242, 0), EExceptionArticleInexistant);
}

// A dossier place that an execution and a postponement use goes with both left without it; when
// a later record refuses to lose it, the execution and the postponement keep it as well.
TEST_F(ServicePunition, SupprimerUnLieuLeRetireAuxExecutionsEtAuxReports) {
  const Cardinal N = Creee(Modele(FRetenue));
  const Cardinal Execution = Executions(N)[0];
  Cardinal Report = 0, Salle = 0;
  GetServiceReportPunition(Liste())->Creer(46000, Report);
  GetServiceProgrammationPunition(Liste())->ModifierReportPunition(Execution, Report);
  // Execution and postponement receive the same place through their own services, so one deletion
  // has two users to clear.
  const auto Placer = [&](Cardinal ALieu) {
    GetServiceProgrammationPunition(Liste())->ModifierLieu(Execution, ALieu);
    GetServiceReportPunition(Liste())->ModifierLieu(Report, ALieu);
  };
  const auto LieuxDe = [&] {
    return std::pair{Table<TXiProgrammationPunition>().Lire(Execution).NumeroLieuDossier,
                     Table<TXiReportPunition>().Lire(Report).NumeroLieuDossier};
  };
  GetServiceLieuDossier(Liste())->Creer(LD_VieScolaire, u"Salle de permanence", Salle);
  Placer(Salle);
  // This guards the next step: if the place had not been set, finding zeros after the deletion
  // would prove nothing.
  ASSERT_EQ(LieuxDe(), std::pair(Salle, Salle));
  GetServiceLieuDossier(Liste())->Supprimer(Salle);
  EXPECT_FALSE(Table<TXiLieuDossier>().ArticleExiste(Salle));
  EXPECT_EQ(LieuxDe(), std::pair(0u, 0u));

  // Stands in for the internship service and fails when a place is taken from a record, which
  // makes a deletion break off partway.
  struct TSuiviRefusant : TServiceSuiviStage {
    using TServiceSuiviStage::TServiceSuiviStage;
    void ModifierLieuDossier(Cardinal, Cardinal) override { throw Exception(u"refus"); }
  };
  // It is created on the same service list that the place service works with, so the next deletion
  // meets the refusal. The first deletion had to come before this line.
  Creer<TSuiviRefusant>(Liste(), FBase.get());
  Cardinal Cour = 0;
  GetServiceLieuDossier(Liste())->Creer(LD_VieScolaire, u"Cour", Cour);
  Placer(Cour);
  TypeSuiviStage S{};
  S.Ident = 900;
  // Without a record using the place, the refusing override would have nothing to refuse and the
  // deletion would succeed.
  S.NumeroLieuDossier = Cour;
  Table<TXiSuiviStage>().CreerArticleSansControle(S);
  EXPECT_THROW(GetServiceLieuDossier(Liste())->Supprimer(Cour), Exception);
  EXPECT_TRUE(Table<TXiLieuDossier>().ArticleExiste(Cour));
  // The execution and postponement must show their place again, so whatever the failed deletion
  // had already cleared is undone along with it.
  EXPECT_EQ(LieuxDe(), std::pair(Cour, Cour));
}

}  // namespace
}  // namespace test
}  // namespace qv
