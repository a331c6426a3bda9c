// Students' absences in half-days and averages of marks, through the school base's queries beside
// a plain loop doing the same arithmetic over arrays, in one run:
//   3,000 students in 100 classes over the year from 1 September 2026 to 30 June 2027 (ten
//   places a day from 8:00, the afternoon from place 5, Monday to Friday, three holidays); each
//   class 25 courses a week of two places, in 10 subjects, one across noon each day;
//   (a) 60,000 absences (20 a student, on distinct days, from one place to four days, weekends
//       and holidays crossed), the half-days counted only where the student has a course, with
//       2,000 exemptions from a subject over one to eight weeks: the raw half-days and the
//       calculated ones of each absence (TRequetesAbsenceEleve);
//   (b) 400,000 marks on 20 in groups of 5 to 15 by (student, service), coefficients 0.50, 1.00
//       and 2.00: each group's net average (weighted, to the half point above) and raw average
//       (TRequetesCalculMoyenne).
// The plain loop gets the same rows as arrays: the days' worked flags, each class's courses by
// day of the week, each student's exemptions; it follows the same rules (half-day flags from
// the courses not exempted that day, the exempted places inside the absence taken off) and the
// same mark arithmetic (Type_Note.h). Both sides are filled outside the timing; every answer is
// compared. Times are the thread's processor time; prints both times and the ratios
// (queries / plain loop).
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "bench/AideBanc.h"
#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/assessment/Requetes_CalculMoyenne.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

using namespace qv;
using namespace qv::banc;

namespace {

constexpr int KClassesAbs = 100, KMatieresAbs = 10, KAbsencesParEleve = 20;
// The small mode takes fewer students, exemptions and marks.
int KElevesAbs = 3000;
std::size_t KDispenses = 2000, KNotes = 400000;
constexpr Integer P = 10, PDJ = 5;  // places a day, first place of the afternoon
// A class's courses of a day: their place in the day (two places each; 4 and 5 across noon).
constexpr Integer KPlacesCours[] = {0, 2, 4, 6, 8};
constexpr Integer KDureeCours = 2;

struct TCours {
  Integer Place;  // in the day
  Cardinal Matiere;
};
struct TDispense {
  Cardinal Eleve, Matiere;
  Integer JourDebut, JourFin;  // days from the grid's first day, both included
};
struct TAbsence {
  Cardinal Eleve, Debut, Fin;
};
struct TGroupeNotes {
  std::vector<TypeNote> Notes;
  std::vector<Word> Coefficients;
};
struct TDonnees {
  TDateTime Jour0 = 0;              // the grid's first day (place 0)
  std::vector<bool> Travailles;     // by day from Jour0
  std::vector<Integer> Rangs;       // the open day's rank (0 to 4) by day, -1 on a closed day
  std::vector<Cardinal> ClasseDEleve;  // by student number
  std::vector<std::vector<std::vector<TCours>>> Cours;  // by class, by rank
  std::vector<TDispense> Dispenses;
  std::vector<std::vector<std::size_t>> DispensesDEleve;
  std::vector<TAbsence> Absences;
  std::vector<TGroupeNotes> Groupes;
};

const TDateTime KPremiereDate = EncodeDate(2026, 9, 1), KDerniereDate = EncodeDate(2027, 6, 30);
const std::pair<TDateTime, TDateTime> KFeries[] = {{EncodeDate(2026, 10, 17), EncodeDate(2026, 11, 1)},
                                                   {EncodeDate(2026, 12, 19), EncodeDate(2027, 1, 3)},
                                                   {EncodeDate(2027, 2, 13), EncodeDate(2027, 2, 28)}};

void PreparerBase(TBaseXiVlt& ABase) {
  TypeValeursGrille V;
  V.JoursOuvres = {true, true, true, true, true, false, false};
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = 1;
  V.SequencesParJour = P;
  V.DureeSequence = 1.0 / 24;
  TParametresGrille& Grille = *ABase.Parametres<TParametresGrille>();
  Grille.Initialiser(V);
  Grille.SetPlaceDemiJourneeAbsence(PDJ);
  for (Cardinal H = 0; H < 2; ++H)
    for (Cardinal J = 0; J < 7; ++J) Grille.SetJourLibre(H, J, false);
  ABase.Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, KDerniereDate, KPremiereDate);
  ABase.Parametres<TParametresLibelle>()->InitialiserValeurs();
  ABase.Parametres<TParametresAbsenceEleve>()->SetPriseEnCompteCoursCalculDansDJ(true);
  ABase.Parametres<TParametresNotation>()->SetBaremeServiceNotation(0x1400);
}

TDonnees Donnees(TDateTime AJour0) {
  TDonnees D;
  D.Jour0 = AJour0;
  std::mt19937 Alea(23);
  const Integer Jours = static_cast<Integer>(KDerniereDate - AJour0) + 8;
  std::vector<Integer> Travailles;
  for (Integer J = 0; J < Jours; ++J) {
    const TDateTime Date = AJour0 + J;
    bool Ferie = false;
    for (const auto& [A, B] : KFeries) Ferie = Ferie || (Date >= A && Date <= B);
    const Integer Rang = J % 7 < 5 ? J % 7 : -1;
    D.Rangs.push_back(Rang);
    D.Travailles.push_back(Rang >= 0 && !Ferie && Date >= KPremiereDate && Date <= KDerniereDate);
    if (D.Travailles.back()) Travailles.push_back(J);
  }
  D.Cours.assign(KClassesAbs + 1, std::vector<std::vector<TCours>>(5));
  for (Cardinal K = 1; K <= KClassesAbs; ++K)
    for (Integer R = 0; R < 5; ++R)
      for (Integer I = 0; I < 5; ++I)
        D.Cours[K][static_cast<std::size_t>(R)].push_back(
            {KPlacesCours[I], 1 + (K + static_cast<Cardinal>(R * 5 + I) * 3) % KMatieresAbs});
  D.ClasseDEleve.assign(KElevesAbs + 1, 0);
  for (Cardinal E = 1; E <= static_cast<Cardinal>(KElevesAbs); ++E) D.ClasseDEleve[E] = 1 + (E - 1) % KClassesAbs;
  std::set<std::tuple<Cardinal, Cardinal, Integer, Integer>> Vues;
  D.DispensesDEleve.assign(KElevesAbs + 1, {});
  while (D.Dispenses.size() < KDispenses) {
    const TDispense X{1 + static_cast<Cardinal>(Alea() % KElevesAbs), 1 + static_cast<Cardinal>(Alea() % KMatieresAbs),
                      Travailles[Alea() % Travailles.size()], 0};
    const TDispense Y{X.Eleve, X.Matiere, X.JourDebut, X.JourDebut + 6 + static_cast<Integer>(Alea() % 50)};
    if (!Vues.insert({Y.Eleve, Y.Matiere, Y.JourDebut, Y.JourFin}).second) continue;
    D.DispensesDEleve[Y.Eleve].push_back(D.Dispenses.size());
    D.Dispenses.push_back(Y);
  }
  for (Cardinal E = 1; E <= static_cast<Cardinal>(KElevesAbs); ++E) {
    std::set<Integer> Jours;
    while (Jours.size() < KAbsencesParEleve) Jours.insert(Travailles[Alea() % Travailles.size()]);
    for (const Integer J : Jours) {
      const Cardinal Debut = static_cast<Cardinal>(J * P) + static_cast<Cardinal>(Alea() % P);
      D.Absences.push_back({E, Debut, Debut + static_cast<Cardinal>(Alea() % (4 * P))});
    }
  }
  const Word Coefficients[] = {0x0080, 0x0100, 0x0200};
  for (std::size_t N = 0; N < KNotes;) {
    TGroupeNotes G;
    const std::size_t Taille = std::min<std::size_t>(5 + Alea() % 11, KNotes - N);
    for (std::size_t I = 0; I < Taille; ++I) {
      const Word Entier = static_cast<Word>(Alea() % 21);
      G.Notes.push_back(static_cast<TypeNote>(Entier * 256 + (Entier == 20 ? 0 : Alea() % 100)));
      G.Coefficients.push_back(Coefficients[Alea() % 3]);
    }
    N += Taille;
    D.Groupes.push_back(std::move(G));
  }
  return D;
}

struct TResultat {
  double Absences = 0, Moyennes = 0;
  std::vector<Integer> Brutes, Calculees;
  std::vector<TypeNote> Nettes, Brutes20;
};

// ---- The school base's queries.

TResultat MesurerRequetes(TBaseXiVlt& ABase, const TDonnees& AD) {
  for (Cardinal M = 1; M <= KMatieresAbs; ++M)
    Ajouter(*ABase.Table<TXiMatiere>(), M, [&](TypeMatiere& L) { L.Code = u"M" + IntToStr(M); });
  for (Cardinal K = 1; K <= KClassesAbs; ++K)
    Ajouter(*ABase.Table<TXiClasse>(), K, [&](TypeClasse& L) { L.Nom = u"C" + IntToStr(K); });
  Cardinal F = 0;
  for (const auto& X : KFeries)
    Ajouter(*ABase.Table<TXiJourFerie>(), ++F, [&](TypeJourFerie& L) { L.DateDebut = X.first, L.DateFin = X.second; });
  Cardinal C = 0;
  for (Cardinal K = 1; K <= KClassesAbs; ++K)
    for (Integer R = 0; R < 5; ++R)
      for (const TCours& X : AD.Cours[K][static_cast<std::size_t>(R)]) {
        ++C;
        Ajouter(*ABase.Table<TXiCours>(), C, [&](TypeCours& L) {
          L.StatutCours = EnseignementNormal, L.Parente = CoursSimple, L.Etat = Pose, L.Periode = SemaineAB;
          L.Place = static_cast<Cardinal>(R * P + X.Place), L.Duree = KDureeCours, L.NumeroMatiere = X.Matiere;
          L.DomaineCours = L.DomainePotentiel = DomaineAnneeComplete;
        });
        Ajouter(*ABase.Table<TXiRelationCoursRessource>(), C, [&](TypeRelationCoursRessource& L) {
          L.NumeroCours = C, L.GenreRessource = TypeGenreRessource::Classe, L.NumeroRessource = K;
          L.DomaineRelation = DomaineAnneeComplete;
        });
      }
  for (Cardinal E = 1; E <= static_cast<Cardinal>(KElevesAbs); ++E) {
    Ajouter(*ABase.Table<TXiEleve>(), E, [&](TypeEleve& L) { L.Nom = u"E" + IntToStr(E); });
    Ajouter(*ABase.Table<TXiRelationRessourceEleve>(), E, [&](TypeRelationRessourceEleve& L) {
      L.GenreRessource = TypeGenreRessource::Classe, L.NumeroRessource = AD.ClasseDEleve[E], L.NumeroEleve = E;
      L.DateDebut = KPremiereDate, L.DateFin = KDerniereDate;
    });
  }
  for (Cardinal I = 1; I <= AD.Dispenses.size(); ++I)
    Ajouter(*ABase.Table<TXiDispense>(), I, [&](TypeDispense& L) {
      const TDispense& X = AD.Dispenses[I - 1];
      L.NumeroEleve = X.Eleve, L.NumeroMatiere = X.Matiere;
      L.DateDebut = AD.Jour0 + X.JourDebut, L.DateFin = AD.Jour0 + X.JourFin;
    });
  for (Cardinal I = 1; I <= AD.Absences.size(); ++I)
    Ajouter(*ABase.Table<TXiAbsenceEleve>(), I, [&](TypeAbsenceEleve& L) {
      L.NumeroEleve = AD.Absences[I - 1].Eleve, L.PlaceDebut = AD.Absences[I - 1].Debut;
      L.PlaceFin = AD.Absences[I - 1].Fin;
    });
  CompleterIndex(ABase);

  TResultat R;
  const TRequetesAbsenceEleve& Absences = *ABase.Requetes<TRequetesAbsenceEleve>();
  double Debut = TempsProcesseur();
  for (Cardinal I = 1; I <= AD.Absences.size(); ++I) {
    R.Brutes.push_back(Absences.GetNombreDemiJourneesBrutes(I));
    R.Calculees.push_back(Absences.GetDemiJourneesCalculees(I));
  }
  R.Absences = TempsProcesseur() - Debut;

  const TRequetesCalculMoyenne& Moyennes = *ABase.Requetes<TRequetesCalculMoyenne>();
  const TypeNote B = Moyennes.GetBareme();
  TypeTableauDeNotes T;
  Debut = TempsProcesseur();
  for (const TGroupeNotes& G : AD.Groupes) {
    InitialiserTableauDeNotes(T);
    for (std::size_t I = 0; I < G.Notes.size(); ++I)
      Moyennes.AjouterNote(G.Notes[I], G.Coefficients[I], false, false, false, B, false, T);
    R.Nettes.push_back(Moyennes.CalculerMoyenne(T, true, cFacteurNeutre, cFacteurNeutre, DemiPointSuperieur));
    R.Brutes20.push_back(Moyennes.CalculerMoyenne(T, false, cFacteurNeutre, cFacteurNeutre, PasDArrondi));
  }
  R.Moyennes = TempsProcesseur() - Debut;
  return R;
}

// ---- The plain loop.

struct TBoucle {
  const TDonnees& D;
  Int64 DernierePlace = 0;  // of the last worked day

  bool Travaille(Int64 AJour) const {
    return AJour >= 0 && AJour < static_cast<Int64>(D.Travailles.size()) && D.Travailles[static_cast<std::size_t>(AJour)];
  }
  const std::vector<TCours>& CoursDuJour(Cardinal AEleve, Int64 AJour) const {
    return D.Cours[D.ClasseDEleve[AEleve]][static_cast<std::size_t>(D.Rangs[static_cast<std::size_t>(AJour)])];
  }
  bool Dispense(Cardinal AEleve, Cardinal AMatiere, Int64 AJour) const {
    for (const std::size_t I : D.DispensesDEleve[AEleve]) {
      const TDispense& X = D.Dispenses[I];
      if (X.Matiere == AMatiere && X.JourDebut <= AJour && AJour <= X.JourFin) return true;
    }
    return false;
  }
  // The half-days of a worked day in which the student has a course he is not exempted from.
  void DemiJournees(Cardinal AEleve, Int64 AJour, bool& AMatin, bool& AApresMidi) const {
    AMatin = AApresMidi = false;
    for (const TCours& C : CoursDuJour(AEleve, AJour)) {
      if (Dispense(AEleve, C.Matiere, AJour)) continue;
      if (C.Place >= PDJ) {
        AApresMidi = true;
      } else {
        AMatin = true;
        AApresMidi = AApresMidi || C.Place + KDureeCours - 1 >= PDJ;
      }
    }
  }

  Integer Brutes(const TAbsence& A) const {
    Int64 Debut = A.Debut, FinExclue = std::min<Int64>(Int64{A.Fin} + 1, DernierePlace + 1);
    if (std::min<Int64>(A.Fin, DernierePlace) < Debut) return 0;
    Int64 JourDebut = Debut / P, JourFin = FinExclue == 0 ? JourDebut : (FinExclue - 1) / P;
    if (!Travaille(JourFin)) {
      while (JourFin >= JourDebut && !Travaille(JourFin)) --JourFin;
      if (JourFin < JourDebut) return 0;
      FinExclue = (JourFin + 1) * P;
    }
    if (!Travaille(JourDebut)) {
      while (JourDebut < JourFin && !Travaille(JourDebut)) ++JourDebut;
      Debut = JourDebut * P;
    }
    Integer R = 0;
    for (Int64 J = JourDebut; J <= JourFin; ++J) {
      if (!Travaille(J)) continue;
      const Int64 Premiere = J * P, De = J == JourDebut ? Debut : Premiere, A2 = J == JourFin ? FinExclue : Premiere + P;
      bool M = false, Am = false;
      DemiJournees(A.Eleve, J, M, Am);
      R += (M && De < Premiere + PDJ) + (Am && Premiere + PDJ < A2);
    }
    return R;
  }

  Integer Calculees(const TAbsence& A) const {
    Int64 Debut = A.Debut, Fin = std::min<Int64>(A.Fin, DernierePlace);
    if (Fin < Debut) return 0;
    Int64 JourFin = Fin / P, JourDebut = Debut / P;
    if (!Travaille(JourFin)) {
      while (JourFin >= JourDebut && !Travaille(JourFin)) --JourFin;
      if (JourFin < JourDebut) return 0;
      Fin = JourFin * P + P - 1;
    }
    if (!Travaille(JourDebut)) {
      while (JourDebut < JourFin && !Travaille(JourDebut)) ++JourDebut;
      Debut = JourDebut * P;
    }
    Int64 M = 0, Am = 0;
    for (Int64 J = JourDebut; J <= JourFin; ++J) {
      if (!Travaille(J)) continue;
      bool CM = false, CA = false;
      DemiJournees(A.Eleve, J, CM, CA);
      // The part of each half-day inside [Debut, Fin].
      const Int64 Premiere = J * P, De = std::max(Debut, Premiere), A2 = std::min(Fin, Premiere + P - 1);
      if (CM && De < Premiere + PDJ) M += std::min(A2, Premiere + PDJ - 1) - De + 1;
      if (CA && A2 >= Premiere + PDJ) Am += A2 - std::max(De, Premiere + PDJ) + 1;
    }
    // The places of the courses he is exempted from inside the absence.
    Int64 T = 0, Tm = 0;
    for (const std::size_t I : D.DispensesDEleve[A.Eleve]) {
      const TDispense& X = D.Dispenses[I];
      const Int64 Bas = std::max<Int64>(Debut, Int64{X.JourDebut} * P), Haut = std::min<Int64>(Fin + 1, (Int64{X.JourFin} + 1) * P);
      for (Int64 J = Bas / P; Haut > Bas && J <= (Haut - 1) / P; ++J) {
        if (!Travaille(J)) continue;
        for (const TCours& C : CoursDuJour(A.Eleve, J)) {
          if (C.Matiere != X.Matiere) continue;
          for (Int64 K = C.Place; K < C.Place + KDureeCours; ++K)
            if (Bas <= J * P + K && J * P + K < Haut) ++T, Tm += K < PDJ;
        }
      }
    }
    if (M >= Tm) M -= Tm;
    if (Am >= T - Tm) Am -= T - Tm;
    return static_cast<Integer>(std::nearbyint(double(M) * 100 / PDJ + double(Am) * 100 / (P - PDJ)));
  }
};

TResultat MesurerBoucle(const TDonnees& AD) {
  TResultat R;
  TBoucle Boucle{AD};
  for (Int64 J = static_cast<Int64>(AD.Travailles.size()) - 1; J >= 0; --J)
    if (AD.Travailles[static_cast<std::size_t>(J)]) {
      Boucle.DernierePlace = J * P + P - 1;
      break;
    }
  double Debut = TempsProcesseur();
  for (const TAbsence& A : AD.Absences) {
    R.Brutes.push_back(Boucle.Brutes(A));
    R.Calculees.push_back(Boucle.Calculees(A));
  }
  R.Absences = TempsProcesseur() - Debut;

  constexpr TypeNote B = 0x1400;
  Debut = TempsProcesseur();
  for (const TGroupeNotes& G : AD.Groupes) {
    TypeNoteLongue Somme = 0, Coefficients = 0, SommeBrute = 0;
    for (std::size_t I = 0; I < G.Notes.size(); ++I) {
      Somme = AdditionnerNotes(Somme, MultiplierNotes(G.Notes[I], G.Coefficients[I]));
      Coefficients = AdditionnerNotes(Coefficients, G.Coefficients[I]);
      SommeBrute = AdditionnerNotes(SommeBrute, G.Notes[I]);
    }
    TypeNote Nette = TRequetesCalculMoyenne::NoteDeResultat(DiviserNotes(Somme, Coefficients));
    ArrondirNoteAuDemiPointSuperieur(Nette);
    R.Nettes.push_back(std::min(Nette, B));
    R.Brutes20.push_back(TRequetesCalculMoyenne::NoteDeResultat(
        DiviserNoteParEntier(SommeBrute, static_cast<Word>(G.Notes.size()))));
  }
  R.Moyennes = TempsProcesseur() - Debut;
  return R;
}

template <class T>
void Comparer(const char* ANom, const std::vector<T>& A, const std::vector<T>& B) {
  if (A.size() != B.size()) Echec(std::string(ANom) + " : nombres différents");
  for (std::size_t I = 0; I < A.size(); ++I)
    if (A[I] != B[I])
      Echec(std::string(ANom) + " : réponses différentes au rang " + std::to_string(I) + " (" + std::to_string(A[I]) +
            " / " + std::to_string(B[I]) + ")");
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    KElevesAbs = 300;
    KDispenses = 200;
    KNotes = 40000;
  }
  InitialiserCore();
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  PreparerBase(*Base);
  const TDonnees D = Donnees(Base->Parametres<TParametresAnnee>()->GetPremiereDateSemaine());
  const TResultat Requetes = MesurerRequetes(*Base, D);
  const TResultat Boucle = MesurerBoucle(D);
  Comparer("demi-journées brutes", Requetes.Brutes, Boucle.Brutes);
  Comparer("demi-journées calculées", Requetes.Calculees, Boucle.Calculees);
  Comparer("moyennes nettes", Requetes.Nettes, Boucle.Nettes);
  Comparer("moyennes brutes", Requetes.Brutes20, Boucle.Brutes20);
  long long Brutes = 0, Calculees = 0;
  for (std::size_t I = 0; I < Requetes.Brutes.size(); ++I) Brutes += Requetes.Brutes[I], Calculees += Requetes.Calculees[I];
  std::printf("%d élèves, %zu absences (%lld demi-journées brutes, %lld centièmes calculés), %zu dispenses, "
              "%zu notes en %zu groupes\n",
              KElevesAbs, D.Absences.size(), Brutes, Calculees, D.Dispenses.size(), KNotes, D.Groupes.size());
  std::printf("%-38s %10s %10s %8s\n", "", "requêtes", "boucle", "ratio");
  std::printf("%-38s %9.3fs %9.3fs %8.1f\n", "(a) demi-journées brutes et calculées", Requetes.Absences, Boucle.Absences,
              Requetes.Absences / Boucle.Absences);
  std::printf("%-38s %9.3fs %9.3fs %8.1f\n", "(b) moyennes nettes et brutes", Requetes.Moyennes, Boucle.Moyennes,
              Requetes.Moyennes / Boucle.Moyennes);
  return 0;
}
