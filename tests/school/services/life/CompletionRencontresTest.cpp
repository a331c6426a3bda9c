// The completion of a session's meetings over a small school: one student of 6A taught French
// (3 h) and Latin (1 h) by one teacher, his legal guardians, a session of weeks 1 to 10. Each
// case prepares, acts, and reads back the student's meetings: subjects, guardians, length, a
// class other than 6A, a manual creation, and the guardians' availabilities left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "school/services/life/I_ServiceDisponibiliteRencontre.h"
#include "school/services/life/I_ServiceRelationClasseSessionRencontre.h"
#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/life/I_ServiceRelationRencontreResponsable.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/services/life/I_ServiceSessionRencontre.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "core/base/Unicode.h"
#include "services/ExceptionsServices.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

// Builds the small school once per test, then offers the steps that shape a case: guardians
// linked, session opened, meetings completed, result read back as one string by Etat. The public
// using declarations matter because the cases' steps are free functions and lambdas that reach the
// helpers through a reference to the fixture. FSession stays 0 until OuvrirSession has run, so
// Completer and RencontresDe come after it.
class CompletionRencontres : public ServicesEleves {
 public:
  using ServicesEleves::Eleve;
  using ServicesEleves::Liste;
  using ServicesEleves::Table;

  CompletionRencontres() {
    PreparerAnnee(*FBase);
    PreparerProfesseursServis();
    // An empty subject already registered is kept; another is made and registered only when the
    // table still answers 0.
    if (Table<TXiMatiere>().NumeroMatiereVide() == 0)
      Table<TXiMatiere>().SetNumeroMatiereVide(Article<TXiMatiere>([](TypeMatiere& M) { M.Code = M.Libelle = u"VIDE"; }));
    TypeAlternance A{};
    Table<TXiAlternance>().InitialiserContenu(A);
    A.OrigineCreation = OCA_Vide;
    Table<TXiAlternance>().SetNumeroParOrigine(OCA_Vide, Table<TXiAlternance>().Creer(A));
    // The period given to the session covers weeks 1 to 10, whereas the courses' links below span
    // the full year.
    TypeDomaine Semaines;
    Semaines.InclureIntervalle(1, 10);
    FPeriode = CreerPeriode(*FBase, u"Trimestre", Semaines);
    F6A = Classe(u"6A");
    F6B = Classe(u"6B");
    TypeClasse C{};
    // Classe and Cours hand out identifiers from 701 upwards, so 99 cannot clash with theirs.
    C.Ident = 99;
    Table<TXiClasse>().SetNumeroClasseVide(Table<TXiClasse>().CreerArticleSansControle(C));
    FFrancais = Matiere(u"FR");
    FLatin = Matiere(u"LA");
    FMaths = Matiere(u"MA");
    FDupont = ProfesseurServi(u"Dupont");
    FMartin = ProfesseurServi(u"Martin");
    FEleve = Eleve(u"Durand");
    FG1 = Responsable(u"G1");
    FG2 = Responsable(u"G2");
    Membre(FEleve, F6A);
    // Six places against two make French the most taught subject, on which the expected states of
    // the "most taught" cases rest. Maths and Martin get no course at all: they serve as the
    // subject not taught and the teacher who does not have the student.
    Cours(FFrancais, 6, F6A, FDupont);
    Cours(FLatin, 2, F6A, FDupont);
  }

  TRef<IServiceRencontre> Service() { return GetServiceRencontre(Liste()); }
  // Writes the class without checks and remembers its name, since Etat prints a class by looking
  // up its number in FClasses.
  Cardinal Classe(const char16_t* ANom) {
    TypeClasse C{};
    C.Ident = ++FIdent;
    C.Nom = ANom;
    const Cardinal N = Table<TXiClasse>().CreerArticleSansControle(C);
    FClasses[N] = ANom;
    return N;
  }
  // Code and label receive the same text, and the map lets expected states read FR or LA instead
  // of numbers that depend on the order of creation.
  Cardinal Matiere(const char16_t* ACode) {
    const Cardinal N = Article<TXiMatiere>([&](TypeMatiere& M) { M.Code = M.Libelle = ACode; });
    FMatieres[N] = ACode;
    return N;
  }
  // Goes through the guardians' service, which hands the new number back in N. The tie to the
  // student is left to Rattacher, so each case chooses who his legal guardians are.
  Cardinal Responsable(const char16_t* ANom) {
    Cardinal N = 0;
    GetServiceResponsable(Liste())->Creer(ANom, u"Jean", u"", 0, N);
    FResponsables[N] = ANom;
    return N;
  }
  // The dates of membership enclose 20 November 2026, the date OuvrirSession gives the session.
  void Membre(Cardinal AEleve, Cardinal AClasse) {
    TypeRelationRessourceEleve R;
    Table<TXiRelationRessourceEleve>().InitialiserContenu(R);
    R.GenreRessource = TypeGenreRessource::Classe;
    R.NumeroRessource = AClasse;
    R.NumeroEleve = AEleve;
    R.DateDebut = Date(2026, 9, 1);
    R.DateFin = Date(2027, 6, 30);
    Table<TXiRelationRessourceEleve>().Creer(R);
  }
  // Attaches one resource to a course for the whole year. Cours calls it twice, for the class and
  // for the teacher; with Membre, that chain is what ties the student to Dupont: student, class,
  // course, teacher.
  void Lier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationCoursRessource L;
    Table<TXiRelationCoursRessource>().InitialiserContenu(L);
    L.NumeroCours = ACours;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.DomaineRelation = DomaineAnneeComplete;
    Table<TXiRelationCoursRessource>().Creer(L);
  }
  // A weekly course of APlaces half hours, placed over the whole year.
  void Cours(Cardinal AMatiere, Cardinal APlaces, Cardinal AClasse, Cardinal AProfesseur) {
    // Zero-initialised and stored without checks, so whatever is not set below stays at zero.
    TypeCours L{};
    L.Ident = ++FIdent;
    L.Place = 4;
    L.Duree = APlaces;
    L.DomaineCours = L.DomainePotentiel = DomaineAnneeComplete;
    L.StatutCours = EnseignementNormal;
    L.Parente = CoursSimple;
    L.Etat = Pose;
    L.NumeroMatiere = AMatiere;
    const Cardinal N = Table<TXiCours>().CreerArticleSansControle(L);
    Lier(N, TypeGenreRessource::Classe, AClasse);
    Lier(N, Professeur, AProfesseur);
  }
  // The rank goes into ResponsableLegal: 1 for G1 and 2 for G2 in the cases.
  void Rattacher(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang) {
    TypeRelationEleveResponsable L;
    Table<TXiRelationEleveResponsable>().InitialiserContenu(L);
    L.NumeroEleve = AEleve;
    L.NumeroResponsable = AResponsable;
    L.ResponsableLegal = ARang;
    Table<TXiRelationEleveResponsable>().Creer(L);
  }
  // Reads the whole record, changes the one flag and writes it back, so the student's other fields
  // survive the unchecked update.
  void Separer(bool ASeparees) {
    TypeEleve E;
    Table<TXiEleve>().LireArticleExistant(FEleve, E);
    E.RencontresSepareesDesResponsables = ASeparees;
    Table<TXiEleve>().ModifierArticleSansControle(FEleve, E);
  }
  // Sets Dupont's preferred subject; 0 leaves him without one.
  void Preferer(Cardinal AMatiere) {
    TypeProfesseur P;
    Table<TXiProfesseur>().LireArticleExistant(FDupont, P);
    P.NumeroMatierePref = AMatiere;
    Table<TXiProfesseur>().ModifierArticleSansControle(FDupont, P);
  }
  // Opens the session, then attaches 6A to it; the order counts, as the link needs the number
  // Creer puts in FSession. 6B is left out. The 10 is the meeting length seen in the expected
  // states, which becomes 20 when ADoubler takes effect.
  void OuvrirSession(TypeGenreChoixMatiereRencontre AChoix, bool ADoubler) {
    GetServiceSessionRencontre(Liste())->Creer(u"Novembre", Date(2026, 11, 20), 1020, 120, 10, FPeriode, ADoubler, AChoix,
                                               FSession);
    Cardinal L = 0;
    GetServiceRelationClasseSessionRencontre(Liste())->Creer(F6A, FSession, L);
  }
  // Choice 3 invites both legal guardians, or G1 alone when he is the only one linked. The cases
  // passing 1 or 2 directly get a meeting for the first or the second guardian only.
  void Completer() { Service()->MAJDElevePourSession(FEleve, FSession, 3); }
  // Sorted by number, so the result does not depend on the order the table returns and Premiere
  // gets the lowest number.
  TCardinalDynArray RencontresDe(Cardinal AEleve) {
    TCardinalDynArray L = Table<TXiRencontre>().GetListeRencontresDeSessionEtEleve(FSession, AEleve);
    std::sort(L.begin(), L.end());
    return L;
  }

  // The student's meetings, each as subjects:guardians:length, @class when not 6A, * when made
  // by hand, a teacher other than Dupont named first; sorted; then D and the availabilities
  // left. With numbers: each meeting's and links' numbers too, to see that nothing was redone.
  std::string Etat(bool ANumeros = false) {
    // Number 0 prints as "0". A number absent from the map prints as an empty name, because
    // operator[] inserts an empty entry.
    const auto Nom = [](std::map<Cardinal, String>& ANoms, Cardinal N) {
      return N == 0 ? std::string("0") : StringVersUtf8(ANoms[N]);
    };
    std::vector<std::string> L;
    auto& Matieres = Table<TXiRelationRencontreMatiere>();
    auto& Responsables = Table<TXiRelationRencontreResponsable>();
    for (const Cardinal M : RencontresDe(FEleve)) {
      const TypeRencontre R = Table<TXiRencontre>().Lire(M);
      std::string S = R.NumeroProfesseur == FDupont ? "" : "Martin.";
      if (ANumeros) S += "#" + std::to_string(M);
      std::vector<std::string> X, G;
      for (const Cardinal Lien : Matieres.GetListeRelationsDeRencontreMatiere(M)) {
        X.push_back(Nom(FMatieres, Matieres.Lire(Lien).NumeroMatiere));
        // The subject chosen by the user appears only when there is one: French with maths chosen
        // gives "FR/MA".
        if (const Cardinal U = Matieres.Lire(Lien).NumeroMatiereUtilisateur) X.back() += "/" + Nom(FMatieres, U);
        if (ANumeros) X.back() += "#" + std::to_string(Lien);
      }
      for (const Cardinal Lien : Responsables.GetListeRelationsDeRencontre(M)) {
        G.push_back(Nom(FResponsables, Responsables.Lire(Lien).NumeroResponsable));
        if (ANumeros) G.back() += "#" + std::to_string(Lien);
      }
      // Links are sorted by their text so that "FR+LA" or "G1+G2" reads the same whichever link
      // was made first.
      std::sort(X.begin(), X.end());
      std::sort(G.begin(), G.end());
      const auto Joindre = [](const std::vector<std::string>& V) {
        // An empty list becomes "-", so a meeting of length 10 without subject or guardian reads
        // "-:-:10", with "*" added if made by hand.
        std::string J;
        for (const std::string& E : V) J += (J.empty() ? "" : "+") + E;
        return J.empty() ? std::string("-") : J;
      };
      S += Joindre(X) + ":" + Joindre(G) + ":" + std::to_string(R.Duree);
      if (R.NumeroClasse != F6A) S += "@" + Nom(FClasses, R.NumeroClasse);
      if (R.CreationManuelle) S += "*";
      L.push_back(S);
    }
    std::sort(L.begin(), L.end());
    // Added after the sort, so the count stays last. It covers the whole table and is left out at
    // zero: an empty string therefore means neither a meeting of the student nor any availability.
    if (const Cardinal D = Table<TXiDisponibiliteRencontre>().NombreArticles()) L.push_back("D" + std::to_string(D));
    std::string Texte;
    for (const std::string& S : L) Texte += (Texte.empty() ? "" : " ") + S;
    return Texte;
  }

  std::map<Cardinal, String> FClasses, FMatieres, FResponsables;
  Cardinal FIdent = 700, FPeriode = 0, F6A = 0, F6B = 0, FFrancais = 0, FLatin = 0, FMaths = 0, FDupont = 0, FMartin = 0,
           FEleve = 0, FG1 = 0, FG2 = 0, FSession = 0;
};

using TEtape = std::function<void(CompletionRencontres&)>;

// One row of the table below. The guardians, the separation flag and the session are set up from
// its fields first, then Preparer and Agir run in turn, and Attendu is compared with Etat()
// without numbers.
struct CasCompletion {
  const char* Nom;
  TypeGenreChoixMatiereRencontre Choix;
  bool Doubler;
  Cardinal Responsables;  // legal guardians: 1 (G1) or 2 (G1 and G2)
  bool Separees;
  TEtape Preparer;        // after the session's opening
  TEtape Agir;
  const char* Attendu;
  bool Inchange = false;  // the action leaves every meeting and link as the preparation made them
};

// Stands for "no preparation": the test calls Preparer unconditionally, and calling an empty
// std::function would throw.
void Rien(CompletionRencontres&) {}
void Completer(CompletionRencontres& F) { F.Completer(); }
// Needs at least one meeting, since front() on an empty array is undefined; the cases call it
// after Completer.
Cardinal Premiere(CompletionRencontres& F) { return F.RencontresDe(F.FEleve).front(); }
// A meeting of the session for that student and teacher, made by hand or not.
Cardinal CreerRencontre(CompletionRencontres& F, Cardinal AEleve, Cardinal AProfesseur, bool AManuelle) {
  // The new meeting gets no subject or guardian here, hence the "-:-:10*" of the manual ones in
  // the expected states.
  Cardinal M = 0;
  F.Service()->Creer(F.FSession, AEleve, AProfesseur, M);
  if (AManuelle) F.Service()->ModifierCreationManuelle(M, true);
  return M;
}
// The guardian's availability in the session, then 6A out of the session.
void Disponible(CompletionRencontres& F) {
  Cardinal N = 0;
  GetServiceDisponibiliteRencontre(F.Liste())->Creer(F.FSession, GR_Responsable, F.FG1, TCardinalDynArray(45, 0), N);
}
void RetirerClasse(CompletionRencontres& F) {
  auto& Liens = F.Table<TXiRelationClasseSessionRencontre>();
  // Removes all the session's class links; as 6A was the only class attached, none remains.
  GetServiceRelationClasseSessionRencontre(F.Liste())->SupprimerTableau(Liens.GetListeRelationsClassesDeSession(F.FSession),
                                                                         OOT_AnnulerSiErreur);
}
// The same call serves both situations: with 6A still in the session it completes the meetings,
// and after RetirerClasse it clears them.
void ActualiserClasse(CompletionRencontres& F) { F.Service()->ActualiserDeClassePourSession(F.F6A, F.FSession); }

// One meeting on the subject with the most teaching: French, with 6 places against 2.
constexpr auto Plus = GCMR_LaPlusEnseignee;
// A single meeting that carries both taught subjects, "FR+LA".
constexpr auto Toutes = GCMR_Toutes;
// Follows the teacher's preference even for a subject he does not teach the student (maths gives
// "MA"), and falls back to French when the preference is 0.
constexpr auto Pref = GCMR_PreferentielleProf;
// One meeting per subject, each keeping the length of 10 even in a session that doubles.
constexpr auto NParN = GCMR_NMatieresNRencontres;

const CasCompletion CCas[] = {
    {"LaPlusEnseigneeDoublee", Plus, true, 1, false, Rien, Completer, "FR:G1:20"},
    {"ParMatiereJamaisDoublee", NParN, true, 1, false, Rien, Completer, "FR:G1:10 LA:G1:10"},
    {"Toutes", Toutes, false, 1, false, Rien, Completer, "FR+LA:G1:10"},
    {"PreferentielleSansMatiere", Pref, false, 1, false, [](CompletionRencontres& F) { F.Preferer(0); }, Completer,
     "FR:G1:10"},
    {"PreferentielleEnseignee", Pref, false, 1, false, [](CompletionRencontres& F) { F.Preferer(F.FLatin); }, Completer,
     "LA:G1:10"},
    {"PreferentielleNonEnseignee", Pref, false, 1, false, [](CompletionRencontres& F) { F.Preferer(F.FMaths); },
     Completer, "MA:G1:10"},
    {"DeuxResponsablesEnsemble", Plus, false, 2, false, Rien, Completer, "FR:G1+G2:10"},
    {"ResponsablesSepares", Plus, false, 2, true, Rien, Completer, "FR:G1:10 FR:G2:10"},
    {"SeparesParMatiere", NParN, false, 2, true, Rien, Completer, "FR:G1:10 FR:G2:10 LA:G1:10 LA:G2:10"},
    {"SeparesParMatiereSecondePasse", NParN, false, 2, true, Completer, Completer,
     "FR:G1:10 FR:G2:10 LA:G1:10 LA:G2:10", true},
    {"SecondePasse", Plus, true, 1, false, Completer, Completer, "FR:G1:20", true},
    {"SecondePasseMatiereUtilisateur", Plus, false, 1, false,
     [](CompletionRencontres& F) {
       F.Completer();
       F.Service()->ModifierMatiereUtilisateur(Premiere(F), F.FMaths);
     },
     Completer, "FR/MA:G1:10", true},
    // The kept meeting shows the subject its user chose though its own subject changed and a
    // surplus meeting went.
    {"MatiereUtilisateurGardeeAvecUnSurplus", Pref, false, 1, false,
     [](CompletionRencontres& F) {
       // Traced: the first pass makes "FR", the user's choice turns it into "FR/MA", the copy adds
       // a surplus, and the preference then moves to Latin. The next pass must leave a single
       // "LA/MA".
       F.Preferer(F.FFrancais);
       F.Completer();
       F.Service()->ModifierMatiereUtilisateur(Premiere(F), F.FMaths);
       Cardinal Copie = 0;
       F.Service()->Dupliquer(Premiere(F), Copie);
       F.Preferer(F.FLatin);
     },
     Completer, "LA/MA:G1:10"},
    {"ChangementDeClasse", Plus, false, 1, false,
     [](CompletionRencontres& F) {
       // Moved to 6B, the meeting would print with "@6B"; the expected state has no such suffix,
       // so completion must bring the student's meeting back to 6A.
       F.Completer();
       F.Service()->ModifierClasse(Premiere(F), F.F6B);
     },
     Completer, "FR:G1:10"},
    {"SurplusSupprime", Plus, false, 1, false,
     [](CompletionRencontres& F) {
       F.Completer();
       Cardinal Copie = 0;
       F.Service()->Dupliquer(Premiere(F), Copie);
     },
     Completer, "FR:G1:10"},
    {"SurplusManuelGarde", Plus, false, 1, false,
     [](CompletionRencontres& F) {
       // Unlike the copy in the case before, the extra meeting is marked as manual, and completion
       // must leave it beside its own.
       F.Completer();
       CreerRencontre(F, F.FEleve, F.FDupont, true);
     },
     Completer, "-:-:10* FR:G1:10"},
    {"ClasseQuittantLaSession", Plus, false, 1, false,
     [](CompletionRencontres& F) {
       // The meeting and the availability must exist before the class leaves, so that the empty
       // expected state proves both were removed.
       F.Completer();
       Disponible(F);
       RetirerClasse(F);
     },
     ActualiserClasse, ""},
    {"DisponibiliteGardeePourUnAutreEnfant", Plus, false, 1, false,
     [](CompletionRencontres& F) {
       // The brother shares G1 and has his own meeting in the session, so G1's availability must
       // outlive the student's meeting. Etat lists the student's meetings only, which leaves "D1"
       // alone.
       F.Completer();
       Disponible(F);
       const Cardinal Frere = F.Eleve(u"Durand", u"Paul");
       F.Rattacher(Frere, F.FG1, 1);
       CreerRencontre(F, Frere, F.FDupont, false);
       RetirerClasse(F);
     },
     ActualiserClasse, "D1"},
    {"ClasseDeLaSessionCompletee", Plus, false, 1, false, Rien, ActualiserClasse, "FR:G1:10"},
    {"SessionSansLeProfesseurParti", Plus, false, 1, false,
     [](CompletionRencontres& F) {
       // Two meetings with a teacher who has no course with 6A: refreshing the session drops the
       // automatic one, keeps the manual one and adds Dupont's.
       CreerRencontre(F, F.FEleve, F.FMartin, false);
       CreerRencontre(F, F.FEleve, F.FMartin, true);
     },
     [](CompletionRencontres& F) { F.Service()->ActualiserDeSession(F.FSession); }, "FR:G1:10 Martin.-:-:10*"},
    {"Separer", Plus, false, 2, false, Completer,
     [](CompletionRencontres& F) { F.Service()->SeparerResponsablesDElevePourSession(F.FEleve, F.FSession); },
     "FR:G1:10 FR:G2:10"},
    {"SeparerSansRencontreCommune", Plus, false, 2, false,
     [](CompletionRencontres& F) { F.Service()->MAJDElevePourSession(F.FEleve, F.FSession, 1); },
     [](CompletionRencontres& F) { F.Service()->SeparerResponsablesDElevePourSession(F.FEleve, F.FSession); },
     "FR:G1:10", true},
    {"Reunir", Plus, false, 2, true, Completer,
     [](CompletionRencontres& F) { F.Service()->ReunirResponsablesDElevePourSession(F.FEleve, F.FSession); },
     "FR:G1+G2:10"},
    {"ReunirQuandSeulLeSecondARencontre", Plus, false, 2, false,
     [](CompletionRencontres& F) { F.Service()->MAJDElevePourSession(F.FEleve, F.FSession, 2); },
     [](CompletionRencontres& F) { F.Service()->ReunirResponsablesDElevePourSession(F.FEleve, F.FSession); },
     "FR:G1+G2:10"},
    {"LaSeparationSuitLEleve", Plus, false, 2, false,
     [](CompletionRencontres& F) {
       // The first pass makes one joint meeting, "FR:G1+G2:10"; the flag set afterwards must make
       // the second pass split it in two.
       F.Completer();
       F.Separer(true);
     },
     Completer, "FR:G1:10 FR:G2:10"},
};

// The parameter is added in a subclass, so the plain fixture remains usable by TEST_F.
class CompletionRencontresCas : public CompletionRencontres, public ::testing::WithParamInterface<CasCompletion> {};

TEST_P(CompletionRencontresCas, RencontresDeLEleveApres) {
  const CasCompletion& C = GetParam();
  Rattacher(FEleve, FG1, 1);
  if (C.Responsables == 2) Rattacher(FEleve, FG2, 2);
  Separer(C.Separees);
  OuvrirSession(C.Choix, C.Doubler);
  C.Preparer(*this);
  // Taken after the preparation and before the action. Meetings deleted and made again would look
  // the same in Etat(), but their numbers would differ from this snapshot.
  const std::string Avant = Etat(true);
  C.Agir(*this);
  EXPECT_EQ(Etat(), C.Attendu);
  if (C.Inchange) {
    EXPECT_EQ(Etat(true), Avant);
  }
}

// The case's name becomes part of the test's name, so googletest needs it unique in the table and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cas, CompletionRencontresCas, ::testing::ValuesIn(CCas),
                         [](const ::testing::TestParamInfo<CasCompletion>& I) { return std::string(I.param.Nom); });

// Every driver checks its student, class and session before anything changes.
TEST_F(CompletionRencontres, UnArticleManquantEstRefuseSansRienChanger) {
  // A real guardian and session are set up so that, in the calls below, the 0 is the only thing
  // that can be refused.
  Rattacher(FEleve, FG1, 1);
  OuvrirSession(Plus, false);
  const auto S = Service();
  EXPECT_THROW(S->MAJDElevePourSession(0, FSession, 3), EExceptionArticleInexistant);
  EXPECT_THROW(S->MAJDElevePourSession(FEleve, 0, 3), EExceptionArticleInexistant);
  EXPECT_THROW(S->ActualiserDeClassePourSession(0, FSession), EExceptionArticleInexistant);
  EXPECT_THROW(S->ActualiserDeClassePourSession(F6A, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ActualiserDeSession(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->SeparerResponsablesDElevePourSession(FEleve, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ReunirResponsablesDElevePourSession(0, FSession), EExceptionArticleInexistant);
  // Opening the session makes no meeting by itself, so a count of zero shows that none of the
  // refused calls left one behind.
  EXPECT_EQ(Table<TXiRencontre>().NombreArticles(), 0u);
  // A choice of guardians other than 1, 2 or 3 invites nobody: nothing made.
  S->MAJDElevePourSession(FEleve, FSession, 4);
  EXPECT_EQ(Table<TXiRencontre>().NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
