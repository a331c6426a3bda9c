// The roll call and the punishments carried out, entered on the web over a current school base
// with its real services: the week's roll call, the absences, lateness, exclusions and visits to
// the infirmary of each pupil, the punishments a teacher asks, the change of an absence kept whole
// when its replacement is refused, the rights of teachers and staff, and the hostile requests
// refused with nothing stored.
#include "tests/webentry/AideSaisieHttp.h"

#include <functional>

#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/life/ServicePunition.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "webentry/SaisieHttpAbsences.h"

namespace qv {
namespace {

// Each test writes a request as XML text with the small builders below, sends it through Appeler
// as a given user and space, then reads the tables to see what was stored. SetUp makes the people,
// courses, rights and punishment natures that the tests share, and keeps their table numbers in
// the fixture; Ident and Id turn a number into what a request carries. The answer alone is not
// enough: "ok" also comes back when an element was skipped or a replacement refused, so the tests
// compare the records, or the counts of Compte, before and after. Dates are written as days added
// to this first day of school.
constexpr TDateTime cRentreeAppel = 45537;  // 2 September 2024
// The end place stored for an absence still open: the largest 32-bit value, so it lies after any
// real place.
constexpr Cardinal cFinOuverte = 0xFFFFFFFF;

// The punishments' service, which keeps the models it is given to create.
class TPunitionsEssai : public TServicePunition {
 public:
  using TServicePunition::TServicePunition;
  // The model is copied before the inherited call, so a test can tell what the roll call asked
  // from what the service then stored.
  void CreerSurModele(const TypePunition& APunition, Boolean AAffecterDureeSelonCours, Cardinal ANumeroProfesseur,
                      Cardinal& ANumeroCree) override {
    FModeles.push_back(APunition);
    TServicePunition::CreerSurModele(APunition, AAffecterDureeSelonCours, ANumeroProfesseur, ANumeroCree);
  }
  std::vector<TypePunition> FModeles;
};

// Two teachers with one course each, two pupils of one class, and two staff members of whom one is
// linked to that class: each right can be tried with someone who has it and someone who does not.
class SaisieHttpAbsences : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    // The course service, which the people's lists leave to the course tests.
    for (const TRangeeListeServices& R : RangeesListeServicesLocaux())
      if (std::u16string_view(R.Classe) == u"TServiceCoursVlt" && R.Creation) (*R.Creation)(Liste(), nullptr, FBase);
    // The later date is passed before the earlier one. The year covers 300 days from the first,
    // the same span as the pupils' membership of the class.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cRentreeAppel + 300, cRentreeAppel);
    // The service is made in the list the requests use, and kept here so that a test can read its
    // FModeles.
    FPunitions = Creer<TPunitionsEssai>(Liste(), FBase);
    // The teachers' web rights of the roll call: absences and lateness, exclusions, punishments.
    const Cardinal Profil = ProfilInternet(u"Profil", [](TypeAutorisationModeEnseignant& A) {
      // These three rights are separate: the first covers absences and lateness, the second
      // exclusions, the third punishments.
      A.AutAbsence.AutoriserSaisie = true;
      A.AutAbsence.SaisieExclusion = true;
      A.AutPunition.SaisiePunitions = true;
    });
    // The helper returns an ident, while records refer to each other by number, hence the
    // conversion. Ident<TXiProfesseur> goes the other way when a request needs its user.
    FMartin = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"MARTIN", u"MARTIN", u"S", Profil));
    FDupont = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"DUPONT", u"DUPONT", u"S", Profil));
    FCours = CoursDeProfesseur(FMartin, 5000);
    FCoursDupont = CoursDeProfesseur(FDupont, 5010);
    FClasse = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"4A"; });
    // Both pupils belong to the class for the whole year, so the class link of FPersonnel reaches
    // them at every date used here.
    for (Cardinal& E : FEleves) {
      E = Article<TXiEleve>([&](TypeEleve& R) { R.Nom = u"ELEVE" + IntToStr(Integer(FIdentEssai)); });
      DansRessource(E, TypeGenreRessource::Classe, FClasse, cRentreeAppel, cRentreeAppel + 300);
    }
    FPersonnel = Article<TXiPersonnel>([](TypePersonnel& P) { P.Nom = u"CPE"; });
    // This link is what lets FPersonnel act on the pupils of the class.
    Article<TXiRelationPersonnelRessource>([&](TypeRelationPersonnelRessource& R) {
      R.NumeroPersonnel = FPersonnel;
      R.GenreRessource = TypeGenreRessource::Classe;
      R.NumeroRessource = FClasse;
    });
    // No link is made for this one, who is therefore a stranger to both pupils.
    FAutrePersonnel = Article<TXiPersonnel>([](TypePersonnel& P) { P.Nom = u"AUTRE"; });
    FMotif = Article<TXiObjetDossier>([](TypeObjetDossier& O) { O.Libelle = u"Bavardage"; });
    FRetenue = Article<TXiNaturePunition>([](TypeNaturePunition& N) {
      N.Libelle = u"Retenue 2h";
      N.GenrePunition = GP_Retenues;
    });
    // The built-in exclusion and the letter's medium, which a new base makes.
    FExclusion = Article<TXiNaturePunition>([](TypeNaturePunition& N) {
      N.Libelle = u"Exclusion de cours";
      N.GenrePunition = GP_ExclusionCours;
      N.OrigineCreation = OCNP_Pre_ExclusionCours;
    });
    FLettre = Media(u"Courrier", OCM_Pre_Lettre, true);
    // Homework is a kind of its own here, since a change may move the date of its scheduling.
    FDevoir = Article<TXiNaturePunition>([](TypeNaturePunition& N) {
      N.Libelle = u"Devoir maison";
      N.GenrePunition = GP_Devoir;
    });
  }

  // A teachers' rights profile whose web rights AFixer sets (its teacher-client rights left empty).
  Cardinal ProfilInternet(const String& ALibelle, const std::function<void(TypeAutorisationModeEnseignant&)>& AFixer) {
    const Cardinal Numero = test::CreerProfilProfesseur(*FBase, ALibelle);
    // P is a local copy: the rights set in it count once Modifier has written it back. AutInternet
    // holds the web rights, apart from AutModeEnseignant, which the teacher client uses.
    TypeAutorisationProfesseur P = Table<TXiAutorisationProfesseur>().Lire(Numero);
    AFixer(P.AutInternet);
    Table<TXiAutorisationProfesseur>().Modifier(Numero, P);
    return Numero;
  }
  // The roll call of the teacher (or the request's user in that space) on his course.
  String Appel(const String& ACorps, TypeGenreEspace AEspace = Espace_Professeur, Cardinal AUtilisateur = 0) {
    // A user of 0 stands for the usual one: FPersonnel in the establishment's space, Martin in
    // every other. A test in the pupils' space must therefore pass its own user.
    const Cardinal Utilisateur = AUtilisateur ? AUtilisateur
                                 : AEspace == Espace_Etablissement ? Ident<TXiPersonnel>(FPersonnel)
                                                                   : Ident<TXiProfesseur>(FMartin);
    // Every roll call carries the date 16/09/2024, 14 days after cRentreeAppel, ahead of the body.
    return Appeler(Requete(static_cast<Integer>(HttpSaisieClientLeger_Absences), AEspace, Utilisateur,
                           Valeur(u"Date", TypeHttpDateTime, u"16/09/2024") + ACorps));
  }
  // The week is passed as text and goes into the request as it stands.
  String Cours(Cardinal ACours, const String& ASemaine, bool AFait) {
    return u"<Cours N='" + Id<TXiCours>(ACours) + u"'/>" + Valeur(u"NumeroSemaine", TypeHttpCardinal, ASemaine) +
           Valeur(u"AppelFait", TypeHttpBoolean, AFait ? u"1" : u"0");
  }
  // One pupil's element with his absences and punishments.
  String Eleve(Cardinal AEleve, const String& AAbsences, const String& APunitions = {}) {
    // An empty list is left out altogether rather than written empty. The text is a complete
    // ListeEleves with a single pupil, so a request on two pupils has to be written by hand.
    String R = u"<ListeEleves><Eleve N='" + Id<TXiEleve>(AEleve) + u"'>";
    if (!AAbsences.empty()) R += u"<ListeAbsences>" + AAbsences + u"</ListeAbsences>";
    if (!APunitions.empty()) R += u"<ListePunitions>" + APunitions + u"</ListePunitions>";
    return R + u"</Eleve></ListeEleves>";
  }
  // Going through Int64 keeps a place above 2147483647 positive in the text.
  static String Places(Cardinal ADebut, Cardinal AFin) {
    return Valeur(u"PlaceDebut", TypeHttpCardinal, IntToStr(Int64(ADebut))) +
           Valeur(u"PlaceFin", TypeHttpCardinal, IntToStr(Int64(AFin)));
  }
  // AEtat says what to do: "1" creates, "2" changes, "3" deletes. The kind G is left out when its
  // value is zero, as for punishments, and N when the text is empty, as for an element not yet
  // stored.
  static String Element(const String& ANom, const String& AEtat, TypeHttpRessource AGenre, const String& AN,
                        const String& AContenu) {
    return u"<" + ANom + u" E='" + AEtat + u"'" + (AGenre ? u" G='" + IntToStr(Integer(AGenre)) + u"'" : String()) +
           (AN.empty() ? String() : u" N='" + AN + u"'") + u">" + AContenu + u"</" + ANom + u">";
  }
  // InitialiserContenu must come before the fields, or it would overwrite them. The absence goes
  // through the service, as a real one does, rather than straight into the table.
  Cardinal AbsenceCreee(Cardinal AEleve, Cardinal ADebut, Cardinal AFin) {
    TypeAbsenceEleve A{};
    Table<TXiAbsenceEleve>().InitialiserContenu(A);
    A.NumeroEleve = AEleve;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    A.DemiJourneesBulletin = -1;
    Cardinal N = 0;
    GetServiceAbsenceEleve(Liste())->Creer(A, true, N);
    return N;
  }
  // Written straight into the table, with no rights or service involved: asked by Martin on 16
  // September, for the shared motive.
  Cardinal Punition(Cardinal AEleve, Cardinal ANature) {
    return Article<TXiPunition>([&](TypePunition& P) {
      P.NumeroEleve = AEleve;
      P.NumeroNaturePunition = ANature;
      P.NumeroObjetDossier = FMotif;
      P.NumeroProfesseurDemandeur = FMartin;
      P.DateDemande = cRentreeAppel + 14;
    });
  }
  // A supervisor of 0 means that nobody in particular watches this scheduling.
  Cardinal Programmation(Cardinal APunition, TDateTime AExecution, Cardinal ASurveillant = 0) {
    return Article<TXiProgrammationPunition>([&](TypeProgrammationPunition& P) {
      P.NumeroPunition = APunition;
      P.DateExecution = AExecution;
      P.NumeroPersonnelSurveillant = ASurveillant;
    });
  }
  // The five tables a roll call may write to. Equal counts show that nothing was added or removed;
  // a changed record keeps the count, so tests of a change also read the record.
  std::array<Cardinal, 5> Compte() {
    return {Table<TXiAbsenceEleve>().NombreArticles(), Table<TXiRetard>().NombreArticles(),
            Table<TXiPunition>().NombreArticles(), Table<TXiPassageInfirmerie>().NombreArticles(),
            Table<TXiSuiviAbsenceRetard>().NombreArticles()};
  }
  // The absences come in the order of the table's list, on which the tests rely when they read the
  // first one.
  std::vector<TypeAbsenceEleve> Absences(Cardinal AEleve) {
    std::vector<TypeAbsenceEleve> R;
    for (Cardinal N : Table<TXiAbsenceEleve>().GetListeAbsencesDEleve(AEleve)) R.push_back(Table<TXiAbsenceEleve>().Lire(N));
    return R;
  }

  // All of these are table numbers, not idents, and stay 0 until SetUp fills them.
  Cardinal FMartin = 0, FDupont = 0, FCours = 0, FCoursDupont = 0, FClasse = 0, FPersonnel = 0, FAutrePersonnel = 0;
  Cardinal FMotif = 0, FRetenue = 0, FDevoir = 0, FExclusion = 0, FLettre = 0;
  std::array<Cardinal, 2> FEleves{};
  TRef<TPunitionsEssai> FPunitions;
};

// "Taken" is a week up to 55 within the course's roll-call weeks; a request that says the same
// changes nothing, a week above 55 is never taken.
TEST(AppelSaisieHttp, SemaineAModifier) {
  // The rule is tested alone, without a base: the call has been taken in week 3 and in no other.
  TypeDomaine Appel;
  Appel.Inclure(3);
  const struct {
    Cardinal Semaine;
    bool Fait, Modifier;
  } Cas[] = {{3, true, false}, {3, false, true}, {4, false, false}, {4, true, true}, {56, true, true}, {56, false, false}};
  // The answer is true when the state asked differs from the present one. Week 3 asked as taken
  // gives false, week 4 asked as taken gives true. Week 56 counts as not taken, so asking it as
  // taken gives true and asking it as not taken gives false.
  for (const auto& C : Cas) EXPECT_EQ(TSaisieHttpAbsences::AppelAModifier(Appel, C.Semaine, C.Fait), C.Modifier) << C.Semaine;
}

TEST_F(SaisieHttpAbsences, AppelDeLaSemaine) {
  // A teacher's call marks the week in two domains: the course's calls and those entered by the
  // teacher.
  EXPECT_EQ(Appel(Cours(FCours, u"3", true)), u"ok");
  EXPECT_TRUE(Table<TXiCours>().Lire(FCours).DomaineAppel.Contient(3));
  EXPECT_TRUE(Table<TXiCours>().Lire(FCours).DomaineAppelSaisieProf.Contient(3));
  // The same request again must leave the week marked. The change is a toggle, so without the
  // comparison made by AppelAModifier a repeat would unmark it.
  EXPECT_EQ(Appel(Cours(FCours, u"3", true)), u"ok");
  EXPECT_TRUE(Table<TXiCours>().Lire(FCours).DomaineAppel.Contient(3));
  // Asked as not taken, the marked week is toggled off.
  EXPECT_EQ(Appel(Cours(FCours, u"3", false)), u"ok");
  EXPECT_FALSE(Table<TXiCours>().Lire(FCours).DomaineAppel.Contient(3));
  // Week 56 asks the toggle, which the course's service refuses: nothing else changes.
  EXPECT_EQ(Appel(Cours(FCours, u"56", true) + Eleve(FEleves[0], Element(u"Absence", u"1", HttpRessource_Absence, {},
                                                                           Places(10, 11)))),
            u"ok");
  EXPECT_EQ(Table<TXiCours>().Lire(FCours).DomaineAppel.NombreSemaines(), 0);
  // The absence sent in the same request is stored all the same: the refused week does not undo
  // the rest.
  EXPECT_EQ(Absences(FEleves[0]).size(), 1u);
}

// One of each kind created, then changed or deleted; each pupil listed is regrouped.
TEST_F(SaisieHttpAbsences, ElementsDeLAppel) {
  // The second pupil's two absences that follow one another, and no element of his.
  AbsenceCreee(FEleves[1], 20, 21);
  // Place 22 comes right after 21, so this absence continues the one before and the two can be
  // joined.
  AbsenceCreee(FEleves[1], 22, 23);
  // Five kinds in one list. Most give places, but the infirmary gives two times, and the lateness
  // has an end place of 0 with its length apart. The last element, of the kind
  // HttpRessource_Cours, is accepted and leaves no record, as the counts below show.
  const String Liste =
      Element(u"Absence", u"1", HttpRessource_Absence, {}, Places(4, 5) + Valeur(u"Ouverte", TypeHttpBoolean, u"1")) +
      Element(u"Absence", u"1", HttpRessource_Retard, {}, Places(30, 0) + Valeur(u"Duree", TypeHttpCardinal, u"7")) +
      Element(u"Absence", u"1", HttpRessource_Exclusion, {},
              Places(10, 12) + u"<Motif N='" + Id<TXiObjetDossier>(FMotif) + u"'/>") +
      Element(u"Absence", u"1", HttpRessource_Infirmerie, {},
              Valeur(u"DateDebut", TypeHttpDateTime, u"16/09/2024 10:00") +
                  Valeur(u"DateFin", TypeHttpDateTime, u"16/09/2024 11:00") + u"<Accompagnateur N='" +
                  Id<TXiEleve>(FEleves[1]) + u"'/>" + Valeur(u"Commentaire", TypeHttpString, u"Migraine")) +
      Element(u"Absence", u"1", HttpRessource_Cours, {}, Places(40, 41));
  // Written by hand to hold two pupils. The second has no child element: being listed is enough
  // for his absences to be regrouped.
  EXPECT_EQ(Appel(Cours(FCours, u"3", false) + u"<ListeEleves><Eleve N='" + Id<TXiEleve>(FEleves[0]) +
                  u"'><ListeAbsences>" + Liste + u"</ListeAbsences></Eleve><Eleve N='" + Id<TXiEleve>(FEleves[1]) +
                  u"'/></ListeEleves>"),
            u"ok");
  const std::vector<TypeAbsenceEleve> A = Absences(FEleves[0]);
  ASSERT_EQ(A.size(), 1u);
  EXPECT_EQ(A[0].PlaceDebut, 4u);
  // The element gave 5 as its end, but Ouverte prevails and the open end is stored instead.
  EXPECT_EQ(A[0].PlaceFin, cFinOuverte);
  // The element names no teacher, so the absence takes the user who sent the call.
  EXPECT_EQ(A[0].NumeroProfesseur, FMartin);
  ASSERT_EQ(Table<TXiRetard>().NombreArticles(), 1u);
  const TypeRetard R = Table<TXiRetard>().Lire(Table<TXiRetard>().ListeNumerosParIdent().front());
  EXPECT_EQ(R.NumeroEleve, FEleves[0]);
  // A lateness keeps its start place and its length in Duree; there is no end place to compare.
  EXPECT_EQ(R.Place, 30u);
  EXPECT_EQ(R.Duree, 7u);
  ASSERT_EQ(Table<TXiPunition>().NombreArticles(), 1u);
  // Exclusions are stored among the punishments. The number is kept for the deletion further down.
  const Cardinal NumeroExclusion = Table<TXiPunition>().ListeNumerosParIdent().front();
  const TypePunition P = Table<TXiPunition>().Lire(NumeroExclusion);
  EXPECT_EQ(P.NumeroNaturePunition, FExclusion);
  EXPECT_EQ(P.PlaceExclusion, 10u);
  // Three places asked; without a course at that place the service makes it one.
  ASSERT_EQ(FPunitions->FModeles.size(), 1u);
  // The length counts both ends: from place 10 to place 12 is 12 - 10 + 1 = 3.
  EXPECT_EQ(FPunitions->FModeles[0].DureePunition, 3u);
  // The exclusion is dated by its own place, not by the date of the request.
  EXPECT_EQ(FPunitions->FModeles[0].DateDemande, FBase->Requetes<TRequetesPlaces>()->DateDePlace(10));
  EXPECT_EQ(P.NumeroObjetDossier, FMotif);
  ASSERT_EQ(Table<TXiPassageInfirmerie>().NombreArticles(), 1u);
  const Cardinal Visite = Table<TXiPassageInfirmerie>().ListeNumerosParIdent().front();
  const TypePassageInfirmerie V = Table<TXiPassageInfirmerie>().Lire(Visite);
  // The request named the companion by ident; the record holds the matching number.
  EXPECT_EQ(V.NumeroAccompagnateur, FEleves[1]);
  EXPECT_EQ(V.Commentaire, u"Migraine");
  EXPECT_GT(V.HeureRetour, V.HeureDepart);
  // The pupil listed without absences: his two regrouped into one.
  const std::vector<TypeAbsenceEleve> B = Absences(FEleves[1]);
  ASSERT_EQ(B.size(), 1u);
  // 20 to 21 and 22 to 23 have become one absence from 20 to 23.
  EXPECT_EQ(B[0].PlaceDebut, 20u);
  EXPECT_EQ(B[0].PlaceFin, 23u);

  // The visit changed: every value written, the missing comment cleared; the exclusion and the
  // lateness deleted.
  EXPECT_EQ(Appel(Eleve(FEleves[0], Element(u"Absence", u"2", HttpRessource_Infirmerie, Id<TXiPassageInfirmerie>(Visite),
                                            Valeur(u"DateDebut", TypeHttpDateTime, u"17/09/2024 10:00")) +
                                        Element(u"Absence", u"3", HttpRessource_Exclusion, Id<TXiPunition>(NumeroExclusion), {}) +
                                        Element(u"Absence", u"3", HttpRessource_Retard,
                                                Id<TXiRetard>(Table<TXiRetard>().ListeNumerosParIdent().front()), {}))),
            u"ok");
  EXPECT_EQ(Table<TXiPassageInfirmerie>().Lire(Visite).Commentaire, u"");
  // The companion is missing from the change too, and is cleared in the same way: a change
  // replaces the whole visit, not just the values it sends.
  EXPECT_EQ(Table<TXiPassageInfirmerie>().Lire(Visite).NumeroAccompagnateur, 0u);
  // The exclusion was deleted through the punishments' table, which is where its number came from.
  EXPECT_EQ(Table<TXiPunition>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiRetard>().NombreArticles(), 0u);
}

// In the establishment's space the absence carries no teacher and the punishment is ignored.
TEST_F(SaisieHttpAbsences, EspaceEtablissement) {
  // A new punishment sent with N at -1 and no date of its own.
  const String Demande = Element(u"Punition", u"1", HttpRessource_Aucune, u"-1",
                                 u"<NaturePunition N='" + Id<TXiNaturePunition>(FRetenue) + u"'/><Motif N='" +
                                     Id<TXiObjetDossier>(FMotif) + u"'/>");
  EXPECT_EQ(Appel(Eleve(FEleves[0], Element(u"Absence", u"1", HttpRessource_Absence, {}, Places(4, 5)), Demande),
                  Espace_Etablissement),
            u"ok");
  ASSERT_EQ(Absences(FEleves[0]).size(), 1u);
  // The user is a staff member here, so no teacher is recorded, where the teachers' space would
  // put its user.
  EXPECT_EQ(Absences(FEleves[0])[0].NumeroProfesseur, 0u);
  // The answer was still "ok": the punishment is skipped without an error and the absence beside
  // it is stored.
  EXPECT_EQ(Table<TXiPunition>().NombreArticles(), 0u);
  // The teacher's own asks it, with his name and the request's date.
  EXPECT_EQ(Appel(Eleve(FEleves[0], {}, Demande + u"")), u"ok");
  ASSERT_EQ(Table<TXiPunition>().NombreArticles(), 1u);
  const TypePunition P = Table<TXiPunition>().Lire(Table<TXiPunition>().ListeNumerosParIdent().front());
  EXPECT_EQ(P.NumeroProfesseurDemandeur, FMartin);
  EXPECT_EQ(P.NumeroNaturePunition, FRetenue);
  EXPECT_NE(P.DateDemande, 0.0);
}

// A homework punishment changed: with two schedulings their dates stay; with one its date is
// the element's.
TEST_F(SaisieHttpAbsences, DevoirEtSesProgrammations) {
  // One punishment has two schedulings and the other a single one, which is the case where a new
  // date can be given without choosing between them.
  const Cardinal Deux = Punition(FEleves[0], FDevoir);
  const Cardinal P1 = Programmation(Deux, cRentreeAppel + 20), P2 = Programmation(Deux, cRentreeAppel + 21);
  const Cardinal Une = Punition(FEleves[0], FDevoir);
  const Cardinal P3 = Programmation(Une, cRentreeAppel + 22);
  // The date sent, 30/09/2024, is 28 days after the first day of school and differs from every
  // scheduling made above.
  const auto Modifier = [&](Cardinal APunition) {
    return Element(u"Punition", u"2", HttpRessource_Aucune, Id<TXiPunition>(APunition),
                   u"<NaturePunition N='" + Id<TXiNaturePunition>(FDevoir) + u"'/><Motif N='" + Id<TXiObjetDossier>(FMotif) +
                       u"'/>" + Valeur(u"Date", TypeHttpDateTime, u"30/09/2024") +
                       Valeur(u"Commentaire", TypeHttpString, u"Refaire"));
  };
  // Both changes travel in one request, so the different outcomes come from the number of
  // schedulings and from nothing else.
  EXPECT_EQ(Appel(Eleve(FEleves[0], {}, Modifier(Deux) + Modifier(Une))), u"ok");
  EXPECT_EQ(Table<TXiProgrammationPunition>().Lire(P1).DateExecution, cRentreeAppel + 20);
  EXPECT_EQ(Table<TXiProgrammationPunition>().Lire(P2).DateExecution, cRentreeAppel + 21);
  // The single scheduling moves from day 22 to day 28, the date of the element.
  EXPECT_EQ(Table<TXiProgrammationPunition>().Lire(P3).DateExecution, cRentreeAppel + 28);
  // Keeping the two dates does not block the rest of the change: the comment is written for this
  // punishment as well.
  EXPECT_EQ(Table<TXiPunition>().Lire(Deux).CommentaireDemande, u"Refaire");
}

// A changed absence is replaced and takes its follow-ups; when its replacement is refused (its
// new start is another absence's) the old one stays whole, its follow-ups too.
TEST_F(SaisieHttpAbsences, AbsenceModifiee) {
  // This absence, from 10 to 11, is the one changed; the next one, from 30 to 31, is there to
  // stand in the way of the first attempt.
  const Cardinal Ancienne = AbsenceCreee(FEleves[0], 10, 11);
  AbsenceCreee(FEleves[0], 30, 31);
  // The follow-up is tied to the absence by its kind and the absence's number together, so a
  // replacement under a new number has to carry it over.
  TypeSuiviAbsenceRetard S{};
  Table<TXiSuiviAbsenceRetard>().InitialiserContenu(S);
  S.GenreAbsenceRetard = GAR_Absence;
  S.NumeroElement = Ancienne;
  S.Envoi.NumeroMedia = FLettre;
  S.Commentaire = u"Courrier";
  Cardinal Suivi = 0;
  GetServiceSuiviAbsenceRetard(Liste())->Creer(S, Suivi);
  // The element also names Dupont while Martin sends it, so the teacher stored later tells whether
  // the element or the user decided.
  const auto Changer = [&](Cardinal AAbsence, Cardinal ADebut, Cardinal AFin) {
    return Appel(Eleve(FEleves[0], Element(u"Absence", u"2", HttpRessource_Absence, Id<TXiAbsenceEleve>(AAbsence),
                                           Places(ADebut, AFin) + u"<Professeur N='" + Id<TXiProfesseur>(FDupont) + u"'/>")));
  };
  const std::array<Cardinal, 5> Avant = Compte();
  // From 30 to 32 would start where the other absence starts, so the replacement is refused. The
  // answer is still "ok", which is why the records are checked next.
  EXPECT_EQ(Changer(Ancienne, 30, 32), u"ok");
  EXPECT_EQ(Compte(), Avant);
  // The same number still exists: the old absence was not removed and made again.
  ASSERT_TRUE(Table<TXiAbsenceEleve>().ArticleExiste(Ancienne));
  EXPECT_EQ(Table<TXiAbsenceEleve>().Lire(Ancienne).PlaceDebut, 10u);
  EXPECT_EQ(Table<TXiAbsenceEleve>().Lire(Ancienne).PlaceFin, 11u);
  EXPECT_EQ(Table<TXiSuiviAbsenceRetard>().Lire(Suivi).NumeroElement, Ancienne);

  // The new start is that of the old absence itself, which is no obstacle to its own replacement.
  EXPECT_EQ(Changer(Ancienne, 10, 14), u"ok");
  EXPECT_FALSE(Table<TXiAbsenceEleve>().ArticleExiste(Ancienne));
  const std::vector<TypeAbsenceEleve> A = Absences(FEleves[0]);
  // The replaced absence and the untouched one from 30 to 31.
  ASSERT_EQ(A.size(), 2u);
  EXPECT_EQ(A[0].PlaceDebut, 10u);
  EXPECT_EQ(A[0].PlaceFin, 14u);
  // The teacher named by the element is kept, not the user who sent the change.
  EXPECT_EQ(A[0].NumeroProfesseur, FDupont);
  const Cardinal Nouvelle = Table<TXiAbsenceEleve>().GetListeAbsencesDEleve(FEleves[0]).front();
  // The follow-up is looked for by its comment among those of the new absence, and finding one is
  // enough, whatever its number or the others beside it.
  bool Copie = false;
  for (Cardinal N : Table<TXiSuiviAbsenceRetard>().GetListeSuivisDElement(Nouvelle, GAR_Absence))
    Copie = Copie || Table<TXiSuiviAbsenceRetard>().Lire(N).Commentaire == u"Courrier";
  EXPECT_TRUE(Copie);
}

// The teacher's right and the hostile requests: each refused whole, nothing stored.
TEST_F(SaisieHttpAbsences, DroitsEtRequetesHostiles) {
  // This absence and the punishment after it belong to the second pupil; the requests below name
  // them under the first. Both are made before the counts are taken.
  const Cardinal AbsenceAutre = AbsenceCreee(FEleves[1], 10, 11);
  const Cardinal Retenue = Punition(FEleves[1], FRetenue);
  const std::array<Cardinal, 5> Avant = Compte();
  const String Refus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  // A valid absence, put ahead of the faulty element in many cases: had the request been carried
  // out step by step, this one would be stored before the refusal.
  const String Nouvelle = Element(u"Absence", u"1", HttpRessource_Absence, {}, Places(4, 5));
  const String Lea = Eleve(FEleves[0], Nouvelle);
  // The requests are sent while the array is filled, in order, and their answers compared
  // afterwards. Refus covers a course that is not the user's, the pupils' space, and the deletion
  // of another pupil's absence or punishment. Critique covers what cannot be read or found: an
  // unknown course, pupil or absence, a negative place, an exclusion ending at 10 but starting at
  // 12, and a deletion without a number.
  const struct {
    String Reponse, Texte;
  } Cas[] = {
      {Refus, Appel(Cours(FCoursDupont, u"3", true) + Lea)},
      {Refus, Appel(Cours(FCours, u"3", true) + Lea, Espace_Professeur, Ident<TXiProfesseur>(FDupont))},
      {Refus, Appel(Lea, Espace_Eleve, Ident<TXiEleve>(FEleves[0]))},
      {Refus, Appel(Eleve(FEleves[0], Nouvelle + Element(u"Absence", u"3", HttpRessource_Absence,
                                                          Id<TXiAbsenceEleve>(AbsenceAutre), {})))},
      {Refus, Appel(Eleve(FEleves[0], Nouvelle, Element(u"Punition", u"3", HttpRessource_Aucune, Id<TXiPunition>(Retenue), {})))},
      {Critique, Appel(u"<Cours N='987654'/>" + Lea)},
      {Critique, Appel(u"<ListeEleves><Eleve N='987654'/></ListeEleves>")},
      {Critique, Appel(Eleve(FEleves[0], Nouvelle + Element(u"Absence", u"1", HttpRessource_Absence, {},
                                                              Valeur(u"PlaceDebut", TypeHttpCardinal, u"-4"))))},
      {Critique, Appel(Eleve(FEleves[0], Nouvelle + Element(u"Absence", u"1", HttpRessource_Exclusion, {}, Places(12, 10))))},
      {Critique, Appel(Eleve(FEleves[0], Nouvelle + Element(u"Absence", u"2", HttpRessource_Absence, u"987654", Places(1, 2))))},
      {Critique, Appel(Eleve(FEleves[0], Nouvelle + Element(u"Absence", u"3", HttpRessource_Retard, {}, {})))},
  };
  for (const auto& C : Cas) EXPECT_EQ(C.Texte, C.Reponse);
  // Checked once, after all the requests: together they added and removed nothing.
  EXPECT_EQ(Compte(), Avant);
  EXPECT_TRUE(Absences(FEleves[0]).empty());
}

// A teacher's web rights decide what of his roll call is entered, whatever his teacher-client
// rights: without them none of his absences, lateness, exclusions and punishments; with the
// absences' right alone, his absences and lateness only. What is skipped is no error.
TEST_F(SaisieHttpAbsences, DroitsInternetDuProfesseur) {
  // One element for each kind governed by a right, with values that the full profile of the other
  // tests accepts, so what is missing afterwards is due to the rights.
  const String Demande =
      Element(u"Absence", u"1", HttpRessource_Absence, {}, Places(4, 5)) +
      Element(u"Absence", u"1", HttpRessource_Retard, {}, Places(30, 0) + Valeur(u"Duree", TypeHttpCardinal, u"7")) +
      Element(u"Absence", u"1", HttpRessource_Exclusion, {}, Places(10, 12) + u"<Motif N='" + Id<TXiObjetDossier>(FMotif) + u"'/>");
  // This text hides the fixture's method of the same name for the rest of the test.
  const String Punition = Element(u"Punition", u"1", HttpRessource_Aucune, u"-1",
                                  u"<NaturePunition N='" + Id<TXiNaturePunition>(FRetenue) + u"'/><Motif N='" +
                                      Id<TXiObjetDossier>(FMotif) + u"'/>");
  // Returns an ident, not a number, so the result goes straight into Appel as its user.
  const auto Professeur = [&](const String& ANom, const std::function<void(TypeAutorisationModeEnseignant&)>& AFixer) {
    const Cardinal Profil = ProfilInternet(ANom, AFixer);
    // The teacher client's rights all given: they do not count on the web.
    TypeAutorisationProfesseur P = Table<TXiAutorisationProfesseur>().Lire(Profil);
    P.AutModeEnseignant.AutAbsence.AutoriserSaisie = true;
    P.AutModeEnseignant.AutAbsence.SaisieExclusion = true;
    P.AutModeEnseignant.AutPunition.SaisiePunitions = true;
    Table<TXiAutorisationProfesseur>().Modifier(Profil, P);
    return test::CreerProfesseurAvecLogin(*FBase, ANom, ANom, u"S", Profil);
  };
  const Cardinal SansDroits = Professeur(u"MOREAU", [](TypeAutorisationModeEnseignant&) {});
  // The single web right given here is the one on absences, which also covers lateness.
  const Cardinal AvecAbsences = Professeur(u"LEROY", [](TypeAutorisationModeEnseignant& A) { A.AutAbsence.AutoriserSaisie = true; });

  const std::array<Cardinal, 5> Avant = Compte();
  // No course is named in this request, so what is skipped depends on the profile and not on whose
  // course it is.
  EXPECT_EQ(Appel(Eleve(FEleves[0], Demande, Punition), Espace_Professeur, SansDroits), u"ok");
  EXPECT_EQ(Compte(), Avant);

  EXPECT_EQ(Appel(Eleve(FEleves[0], Demande, Punition), Espace_Professeur, AvecAbsences), u"ok");
  const std::vector<TypeAbsenceEleve> A = this->Absences(FEleves[0]);
  ASSERT_EQ(A.size(), 1u);
  // AvecAbsences is an ident, and has to be converted before it can be compared with the number in
  // the record.
  EXPECT_EQ(A[0].NumeroProfesseur, Table<TXiProfesseur>().NumeroDeIdent(AvecAbsences));
  EXPECT_EQ(Table<TXiRetard>().NombreArticles(), 1u);
  // Exclusions and punishments share this table, so zero shows that both were skipped.
  EXPECT_EQ(Table<TXiPunition>().NombreArticles(), 0u);

  // Nor may the teacher without rights change or delete what another entered.
  const Cardinal Absence = Table<TXiAbsenceEleve>().GetListeAbsencesDEleve(FEleves[0]).front();
  // The absence and the lateness just entered by the other teacher serve as targets for the one
  // without rights.
  const Cardinal Retard = Table<TXiRetard>().ListeNumerosParIdent().front();
  EXPECT_EQ(Appel(Eleve(FEleves[0], Element(u"Absence", u"2", HttpRessource_Absence, Id<TXiAbsenceEleve>(Absence), Places(6, 7)) +
                                        Element(u"Absence", u"3", HttpRessource_Retard, Id<TXiRetard>(Retard), {})),
                  Espace_Professeur, SansDroits),
            u"ok");
  ASSERT_EQ(this->Absences(FEleves[0]).size(), 1u);
  // The start is still 4, not the 6 that was asked: the change was skipped, as was the deletion of
  // the lateness.
  EXPECT_EQ(this->Absences(FEleves[0])[0].PlaceDebut, 4u);
  EXPECT_EQ(Table<TXiRetard>().NombreArticles(), 1u);
}

// A punishment carried out, marked by a staff member of the pupil's class.
TEST_F(SaisieHttpAbsences, PunitionsRealisees) {
  // One punishment of the first pupil, to which the schedulings Libre, Surveillee and later
  // Seconde belong.
  const Cardinal P = Punition(FEleves[0], FRetenue);
  // Libre has no supervisor; Surveillee is given to FAutrePersonnel, so FPersonnel may not mark it
  // even though the pupil is in his class.
  const Cardinal Libre = Programmation(P, cRentreeAppel + 20), Surveillee = Programmation(P, cRentreeAppel + 21, FAutrePersonnel);
  // This one hangs on a punishment of the second pupil, and is sent below under the first pupil's.
  const Cardinal Autre = Programmation(Punition(FEleves[1], FRetenue), cRentreeAppel + 22);
  // A staff member of one of her groups.
  const Cardinal Groupe = Article<TXiGroupe>([](TypeGroupe& G) { G.NomVELTRAC = u"Latin"; });
  DansRessource(FEleves[0], TypeGenreRessource::Groupe, Groupe, cRentreeAppel, cRentreeAppel + 300);
  // Linked to the group and not to the class, so this person's right can come from the group
  // alone.
  const Cardinal DuGroupe = Article<TXiPersonnel>([](TypePersonnel& P) { P.Nom = u"LATIN"; });
  Article<TXiRelationPersonnelRessource>([&](TypeRelationPersonnelRessource& R) {
    R.NumeroPersonnel = DuGroupe;
    R.GenreRessource = TypeGenreRessource::Groupe;
    R.NumeroRessource = Groupe;
  });
  // A scheduling of its own for the group's staff member, since Libre will already carry a date by
  // then.
  const Cardinal Seconde = Programmation(P, cRentreeAppel + 24);
  // APunition at 0 stands for P. The scheduling is sent inside the punishment, so the two may
  // disagree, as they do for Autre.
  const auto Realiser = [&](Cardinal AProgrammation, Cardinal AUtilisateur, Cardinal APunition = 0) {
    return Appeler(Requete(static_cast<Integer>(HttpSaisieClientLeger_Punitions), Espace_Etablissement, AUtilisateur,
                           u"<Punition N='" + Id<TXiPunition>(APunition ? APunition : P) + u"'><Programmation N='" +
                               Id<TXiProgrammationPunition>(AProgrammation) + u"'>" +
                               Valeur(u"DateRealisation", TypeHttpDateTime, u"25/09/2024") +
                               u"</Programmation></Punition>"));
  };
  // 25/09/2024, the date every request sends, is 23 days after the first day of school.
  const TDateTime Date = cRentreeAppel + 23;
  // A Realisation of 0 means that the scheduling stays unmarked. The order matters for Libre: the
  // stranger tries first, while it still has no date, and FPersonnel then marks it.
  const struct {
    Cardinal Programmation, Utilisateur;
    TDateTime Realisation;
  } Cas[] = {
      {Surveillee, FPersonnel, 0},        // watched by another
      {Libre, FAutrePersonnel, 0},        // not of the pupil's classes
      {Autre, FPersonnel, 0},             // another punishment's scheduling
      {Libre, FPersonnel, Date},
      {Seconde, DuGroupe, Date},
  };
  for (const auto& C : Cas) {
    // The refused cases answer "ok" too, so the date read back on the next line is what tells them
    // apart.
    EXPECT_EQ(Realiser(C.Programmation, Ident<TXiPersonnel>(C.Utilisateur)), u"ok");
    EXPECT_EQ(Table<TXiProgrammationPunition>().Lire(C.Programmation).DateRealisation, C.Realisation) << C.Programmation;
  }
  // A teacher's space is refused outright with an error, unlike the staff members above, whose
  // requests are skipped in silence.
  EXPECT_EQ(Appeler(Requete(static_cast<Integer>(HttpSaisieClientLeger_Punitions), Espace_Professeur, Ident<TXiProfesseur>(FMartin),
                            u"<Punition N='" + Id<TXiPunition>(P) + u"'/>")),
            u"ResultatSaisieHttp [Erreur] Droits insuffisants");
}

}  // namespace
}  // namespace qv
