/*
 * Works with two numberings of places: annual places, which count every calendar day, and week
 * places, which count the open days only and go with a week number. An absence's bounds are annual
 * and the stored runs are in week places, so the steps convert through TRequetesPlaces. The
 * half-day walk advances a cursor kept in the object, while the course walk fills a map once and
 * then filters it by status and place. The replacement queries use that second walk to find a
 * course, then ask TRequetesSubstituts about it.
 */
#include "school/tables/timetable/InfosAbsence.h"

#include <algorithm>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"

namespace qv {

namespace {

constexpr Integer cDerniereSemaine = 52;

TypeDomaine DomaineDeSemaine(Integer ASemaine) {
  TypeDomaine D;
  D.Inclure(ASemaine);
  return D;
}

}  // namespace

TypeStatutsCours StatutsCoursSousAbsence() {
  TypeStatutsCours S;
  S.Inclure(EnseignementNormal);
  S.Inclure(EnseignementRemplacement);
  S.Inclure(EnseignementAnnule);
  S.Inclure(EnseignementPermanence);
  return S;
}

TInfosAbsences::TInfosAbsences(TBaseXiDor* ABaseXiDor, Cardinal ANumeroAbsence, bool APrendreEnComptePrioriteAbsences,
                               TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence)
    : FBaseXiDor(ABaseXiDor),
      FNumeroAbsence(ANumeroAbsence),
      FPrendreEnComptePrioriteAbsences(APrendreEnComptePrioriteAbsences),
      FOptionsCoursSurAbsence(AOptionsCoursSurAbsence) {}

// A morning ends at the half-board period's last place, less one; an afternoon at the day's end;
// either no later than the absence.
void TInfosAbsences::FinDemiJournee(Cardinal APlace, Cardinal APlaceFinAbsence, Cardinal& AFin,
                                    TypeDemiJournee& ADemiJournee) const {
  const TParametresGrille& Grille = *FBaseXiDor->Parametres<TParametresGrille>();
  const TRequetesPlaces& Places = *FBaseXiDor->Requetes<TRequetesPlaces>();
  const Int64 P = std::max(Grille.PlacesParJour(), 0);
  // A grid without places cannot be divided into days: the whole absence becomes one morning, and
  // the walk ends after it.
  if (P == 0) {
    AFin = APlaceFinAbsence;
    ADemiJournee = Matin;
    return;
  }
  // With 10 places a day, annual place 93 is day 9, so D is 2, in week 93 / 70 + 1 = 2, at place 3
  // of the day. If DemiPensionDebut is 4 and DemiPensionFin is 6, this is a morning and Fin is 2 *
  // 10 + 6 - 1 = 25, still counted over calendar days.
  const Int64 D = (Int64(APlace) / P) % 7;
  const Integer W = static_cast<Integer>(Int64(APlace) / (7 * P) + 1);
  const TypeParametresGrille& DemiPension = Grille.GetParametresGrille();
  Int64 Fin = 0;
  if (Int64(APlace) % P < Int64(DemiPension.DemiPensionDebut)) {
    ADemiJournee = Matin;
    Fin = D * P + Int64(DemiPension.DemiPensionFin) - 1;
  } else {
    ADemiJournee = ApresMidi;
    Fin = D * P + P - 1;
  }
  Fin = std::max<Int64>(Fin, 0);
  // The grid's week place of the day D: its rank among the open days.
  const Int64 Rang = Grille.NombreJoursOuvresAvant(static_cast<Integer>(D));
  // Replaces the D calendar days by the open ones before D: with Fin at 25, D at 2 and one earlier
  // day closed, 1 * 10 + 25 - 20 = 15.
  const Int64 PlaceSemaine = Rang * P + Fin - D * P;
  const Int64 Absolue = Places.PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(PlaceSemaine), W);
  // The lower bound keeps a half-day at least one place long, which the walk needs to advance;
  // std::clamp requires APlace to be no later than APlaceFinAbsence.
  AFin = static_cast<Cardinal>(std::clamp<Int64>(Absolue, Int64(APlace), Int64(APlaceFinAbsence)));
}

// Goes through week places so that closed days are stepped over: with 5 open days of 10 places,
// week place 49 is followed by place 0 of the next week, not by the next calendar day.
Cardinal TInfosAbsences::PlaceApres(Cardinal APlace) const {
  const TParametresGrille& Grille = *FBaseXiDor->Parametres<TParametresGrille>();
  const TRequetesPlaces& Places = *FBaseXiDor->Requetes<TRequetesPlaces>();
  Integer Semaine = 0;
  bool Ouvert = false;
  const Integer PlaceSemaine = Places.PlaceEtSemaineDePlaceAnnuelle(static_cast<Integer>(APlace), Semaine, Ouvert);
  if (!Ouvert) return APlace + 1;
  const Integer Ouvertes = Grille.NombreJoursOuvres() * std::max(Grille.PlacesParJour(), 0);
  Integer Suivante = PlaceSemaine + 1;
  if (Suivante >= Ouvertes) {
    Suivante = 0;
    ++Semaine;
  }
  // The result is strictly after APlace even if the conversion gives an earlier place, so the
  // half-day walk cannot loop.
  return static_cast<Cardinal>(std::max(Places.PlaceAnnuelleDePlaceEtSemaine(Suivante, Semaine), Integer(APlace) + 1));
}

// Starts the walk: it sets the cursor that DemiJourneeSuivante reads, so it must be called first,
// and calling it again restarts from the absence's beginning.
bool TInfosAbsences::PremiereDemiJournee(Cardinal& APlaceDebut, Cardinal& APlaceFin, TypeDemiJournee& ADemiJournee) {
  const TypeAbsenceRessource& A = FBaseXiDor->Table<TXiAbsenceRessource>()->Existante(FNumeroAbsence);
  APlaceDebut = A.PlaceDebut;
  FinDemiJournee(APlaceDebut, A.PlaceFin, APlaceFin, ADemiJournee);
  FPlaceCouranteSurParcourirDemiJournee = PlaceApres(APlaceFin);
  return true;
}

bool TInfosAbsences::DemiJourneeSuivante(Cardinal& APlaceDebut, Cardinal& APlaceFin, TypeDemiJournee& ADemiJournee) {
  const TypeAbsenceRessource& A = FBaseXiDor->Table<TXiAbsenceRessource>()->Existante(FNumeroAbsence);
  if (A.PlaceFin < FPlaceCouranteSurParcourirDemiJournee) return false;
  APlaceDebut = FPlaceCouranteSurParcourirDemiJournee;
  FinDemiJournee(APlaceDebut, A.PlaceFin, APlaceFin, ADemiJournee);
  FPlaceCouranteSurParcourirDemiJournee = PlaceApres(APlaceFin);
  return true;
}

// The course's entry is created on first use and a run follows in either case, so no course in the
// map has an empty list.
void TInfosAbsences::AjouterRun(Cardinal ACours, Cardinal APlace, Cardinal ADuree, Integer ASemaine,
                                const TypeGenreRessourceEtNumero& ARessource, bool AFusionner) {
  std::vector<TInfosCoursSurAbsence>& Runs = FInfosCoursNumeroSurAbsence[ACours];
  // Two resources tied to the absence can lead to the same course over the same places: the run is
  // then kept once and lists both.
  if (AFusionner)
    for (TInfosCoursSurAbsence& R : Runs)
      if (R.FPlace == APlace && R.FDuree == ADuree && R.FSemaine == ASemaine) {
        R.AjouterRessource(ARessource);
        return;
      }
  Runs.emplace_back(APlace, ADuree, ASemaine);
  Runs.back().AjouterRessource(ARessource);
}

// A week without any course of the resource is passed over: the later weeks' courses are still
// looked at.
void TInfosAbsences::ConstruireCours() {
  // Set before the early return, so an absence that yields nothing is not searched again at each
  // walk.
  FCoursConstruits = true;
  const TypeAbsenceRessource A = FBaseXiDor->Table<TXiAbsenceRessource>()->Existante(FNumeroAbsence);
  const TParametresGrille& Grille = *FBaseXiDor->Parametres<TParametresGrille>();
  const TRequetesPlaces& Places = *FBaseXiDor->Requetes<TRequetesPlaces>();
  const TRequetesAbsenceRessource& Absences = *FBaseXiDor->Requetes<TRequetesAbsenceRessource>();
  const TXiCours& Cours = *FBaseXiDor->Table<TXiCours>();
  const TXiRelationCoursRessource& Liens = *FBaseXiDor->Table<TXiRelationCoursRessource>();
  const TXiJourFerie* Feries = FBaseXiDor->Table<TXiJourFerie>();
  const Int64 P = std::max(Grille.PlacesParJour(), 0);
  const Integer Ouvertes = static_cast<Integer>(Grille.NombreJoursOuvres() * P);
  if (P == 0 || Ouvertes == 0 || A.PlaceFin < A.PlaceDebut) return;
  const bool AvecClasseMere = (FOptionsCoursSurAbsence & OptionParcours(opaAvecClasseMere)) != 0;
  const bool AvecComposantes =
      (FOptionsCoursSurAbsence & OptionParcours(opaAvecComposantes)) != 0 && A.GenreRessource != PartieDivision;
  const TypeListeGenreRessourceEtNumero Ressources = FBaseXiDor->Requetes<TRequetesRessource>()->RessourcesAssociees(
      A.GenreRessource, A.NumeroRessource, false, AvecComposantes, AvecClasseMere, AvecComposantes);
  const Integer PremiereSemaine = static_cast<Integer>(Int64(A.PlaceDebut) / (7 * P) + 1);
  const Integer DerniereSemaine =
      static_cast<Integer>(std::min<Int64>(Int64(A.PlaceFin) / (7 * P) + 1, cDerniereSemaine));
  const TDateTime Jour0 = Places.DateDePlace(0);
  const TypeStatutsCours Statuts = StatutsCoursSousAbsence();
  const auto PlaceSemaineOuverte = [&](Int64 APlace, Integer& APlaceSemaine) {
    Integer Semaine = 0;
    bool Ouvert = false;
    APlaceSemaine = Places.PlaceEtSemaineDePlaceAnnuelle(static_cast<Integer>(APlace), Semaine, Ouvert);
    return Ouvert;
  };
  for (const TypeGenreRessourceEtNumero& R : Ressources.GetTableau()) {
    for (Integer W = PremiereSemaine; W <= DerniereSemaine; ++W) {
      // The part of the absence inside week W, narrowed to the first and last open places of that
      // week. It is empty when the absence touches only closed days there, hence the test on S >
      // E.
      const Int64 S = std::max<Int64>(A.PlaceDebut, Places.PlaceAnnuelleDePlaceEtSemaine(0, W));
      const Int64 E = std::min<Int64>(A.PlaceFin, Places.PlaceAnnuelleDePlaceEtSemaine(Ouvertes - 1, W));
      if (S > E) continue;
      const TypeDomaine Semaine = DomaineDeSemaine(W);
      const TCardinalDynArray Liste = Liens.CoursDeRessourceFiltres(R.Genre, R.Numero, Statuts, Semaine, {}, false);
      for (const Cardinal N : Liste) {
        const TypeCours& C = Cours.Lire(N);
        const Integer Place = static_cast<Integer>(Cours.PlaceReelle(C));
        const Int64 Debut = Places.PlaceAnnuelleDePlaceEtSemaine(Place, W);
        if (C.Duree == 0 || Debut > E || Debut + Int64(C.Duree) - 1 < S || !C.DomaineCours.Contient(W)) continue;
        if (Feries && Feries->EstFerie(Jour0 + static_cast<double>(Debut / P))) continue;
        Integer PlaceS = 0, PlaceE = 0;
        const bool OuvertS = PlaceSemaineOuverte(S, PlaceS);
        const bool OuvertE = PlaceSemaineOuverte(E, PlaceE);
        // Runs are kept in week places, so the absence's bounds are converted before they cut the
        // course. A course on places 12 to 15 under an absence starting at 14 gives Premiere 14
        // and Derniere 15; a bound on a closed day does not cut.
        const Integer Premiere = OuvertS ? std::max(Place, PlaceS) : Place;
        const Integer Derniere =
            OuvertE ? std::min<Integer>(Place + Integer(C.Duree) - 1, PlaceE) : Place + Integer(C.Duree) - 1;
        if (Derniere < Premiere) continue;
        if (FPrendreEnComptePrioriteAbsences && A.GenreRessource == Professeur) {
          const TCardinalDynArray Classes = Liens.RessourcesDeCoursSurDomaine(N, TypeGenreRessource::Classe, Semaine);
          const TCardinalDynArray Parties = Liens.RessourcesDeCoursSurDomaine(N, PartieDivision, Semaine);
          const auto Exclue = [&](Integer APlaceSemaine) {
            // Needed because all_of is true on an empty list: a course without class or part would
            // lose all its places. When there are parts, they alone decide and the classes are not
            // looked at.
            if (Classes.empty() && Parties.empty()) return false;
            const Cardinal X = static_cast<Cardinal>(Places.PlaceAnnuelleDePlaceEtSemaine(APlaceSemaine, W));
            if (!Parties.empty())
              return std::all_of(Parties.begin(), Parties.end(), [&](Cardinal Q) {
                return Absences.EstRessourceAbsenteSurPlaces(PartieDivision, Q, X, X, true);
              });
            return std::all_of(Classes.begin(), Classes.end(), [&](Cardinal Q) {
              return Absences.EstRessourceAbsenteSurPlaces(TypeGenreRessource::Classe, Q, X, X, false);
            });
          };
          Integer Depart = -1;
          // Goes one place past the end so that a run still open gets closed. With places 14 to 17
          // and 15 excluded, X at 15 stores place 14 for a length of 1, and X at 18 stores place
          // 16 for a length of 2.
          for (Integer X = Premiere; X <= Derniere + 1; ++X) {
            const bool Fin = X > Derniere || Exclue(X);
            if (!Fin && Depart < 0) Depart = X;
            if (Fin && Depart >= 0) {
              AjouterRun(N, Cardinal(Depart), Cardinal(X - Depart), W, R, false);
              Depart = -1;
            }
          }
        } else {
          AjouterRun(N, Cardinal(Premiere), Cardinal(Derniere - Premiere + 1), W, R, true);
        }
      }
    }
  }
}

// The runs are found once and kept for the object's life: to see a later change of the absence or
// of a course's places, build a new TInfosAbsences.
const std::map<Cardinal, std::vector<TInfosCoursSurAbsence>>& TInfosAbsences::Cours() {
  if (!FCoursConstruits) ConstruireCours();
  return FInfosCoursNumeroSurAbsence;
}

bool TInfosAbsences::ParcourirCours(const TypeProcedureParcoursCoursAbsence& AFaireCeQuIlFaut,
                                    const TypeStatutsCours& AStatutsDuCours, Cardinal APlaceMin, Cardinal APLaceMax) {
  const TXiCours& Cours = *FBaseXiDor->Table<TXiCours>();
  const TRequetesPlaces& Places = *FBaseXiDor->Requetes<TRequetesPlaces>();
  bool Resultat = false;
  for (const auto& [N, Runs] : this->Cours()) {
    // The map may be older than the tables, so existence and status are read again at each walk;
    // the existence test comes first because Lire needs the article.
    if (!Cours.ArticleExiste(N) || !AStatutsDuCours.Contient(Cours.Lire(N).StatutCours)) continue;
    for (const TInfosCoursSurAbsence& R : Runs) {
      const Int64 Debut = Places.PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(R.FPlace), R.FSemaine);
      const Int64 Fin = Places.PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(R.FPlace + R.FDuree - 1), R.FSemaine);
      if (APlaceMin != 0 && Fin < Int64(APlaceMin)) continue;
      if (APLaceMax != 0 && Debut > Int64(APLaceMax)) continue;
      const TInfosCoursSurAbsence Copie = R;
      Resultat = AFaireCeQuIlFaut(Copie, FNumeroAbsence, N);
      if (Resultat) return true;
    }
  }
  return Resultat;
}

Cardinal TInfosAbsences::GetCoursSousAbsencePourPlaceEtSemaine(Cardinal APlace, Integer ASemaine,
                                                              const TypeStatutsCours& AStatutsDuCours) {
  const TXiCours& Cours = *FBaseXiDor->Table<TXiCours>();
  const Integer P = FBaseXiDor->Requetes<TRequetesPlaces>()->PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(APlace),
                                                                                            ASemaine);
  // Must precede the casts below: a negative place would become a very large Cardinal bound.
  if (P < 0) return 0;
  Cardinal Resultat = 0;
  ParcourirCours(
      [&](const TInfosCoursSurAbsence&, Cardinal, Cardinal ACours) {
        Resultat = ACours;
        // Returning false for a parent course keeps its number and goes on; a later course
        // overwrites it, and the first that is not a parent stops the walk.
        return Cours.Lire(ACours).Parente != CoursPere;
      },
      AStatutsDuCours, Cardinal(P), Cardinal(P));
  return Resultat;
}

void TInfosAbsences::RemplirRemplacantsAbsencePourPlaceEtSemaine(TCardinalDynArray& /*ARemplacants*/, Cardinal APlace,
                                                                Integer ASemaine) {
  TypeStatutsCours Normal;
  Normal.Inclure(EnseignementNormal);
  GetCoursSousAbsencePourPlaceEtSemaine(APlace, ASemaine, Normal);
}

Integer TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(Cardinal APlace, Integer ASemaine) {
  TypeStatutsCours Normal;
  Normal.Inclure(EnseignementNormal);
  return GetRemplacantCoursPourPlaceEtSemaine(FBaseXiDor, GetCoursSousAbsencePourPlaceEtSemaine(APlace, ASemaine, Normal),
                                              APlace, ASemaine);
}

// Builds a temporary object, so each call searches the absence's courses anew; to ask about many
// places of one absence, the member overload on a kept object searches once.
Integer TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(TBaseXiDor* ABaseXiDor, Cardinal ANumeroAbsence,
                                                               Cardinal APlace, Integer ASemaine) {
  TInfosAbsences Infos(ABaseXiDor, ANumeroAbsence, false, OptionParcours(opaAvecComposantes));
  return Infos.GetRemplacantAbsencePourPlaceEtSemaine(APlace, ASemaine);
}

// Study periods in place of the course there: -1; substitutes kept for it that week: -4.
Integer TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(TBaseXiDor* ABaseXiDor, Cardinal ANumeroCours,
                                                             Cardinal APlace, Integer ASemaine) {
  if (ANumeroCours == 0) return 0;
  const TRequetesSubstituts& Substituts = *ABaseXiDor->Requetes<TRequetesSubstituts>();
  const TypeDomaine Semaine = DomaineDeSemaine(ASemaine);
  // Study periods are tested first, so -1 wins when the course also has active substitutes.
  if (Substituts.EstRemplaceParPermanence(ANumeroCours, Semaine, static_cast<Integer>(APlace), false)) return -1;
  if (!Substituts.SubstitutsActifsDeCours(ANumeroCours, Semaine, 0).empty()) return -4;
  return 0;
}

}  // namespace qv
