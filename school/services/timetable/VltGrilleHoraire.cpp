/*
 * Converts between places of the day and times or labels, and repairs the grid's stored times.
 * Each function gathers the grid and label parameters afresh through TObjetsGrille and gives an
 * empty, zero or false result when they are not usable. CompleterHorairesGrille works in one pass
 * over local copies of the starts and ends, and sends each changed time to the label service as it
 * goes.
 */
#include "school/services/timetable/VltGrilleHoraire.h"

#include <cmath>
#include <vector>

#include "core/config/JournalEvenements.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/communication/ServiceParametresGrille.interface.h"
#include "school/services/communication/ServiceParametresLibelle.interface.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

namespace {

// The test for true also guarantees at least one place per day, which the modulo in PlaceDuJour
// and the "last place" index rely on. It must come before either.
struct TObjetsGrille {
  TBaseXiDor* Base = BaseXiDorHelpers();
  TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  TParametresLibelle* Libelles = Base ? Base->Parametres<TParametresLibelle>() : nullptr;
  explicit operator bool() const { return Grille && Libelles && Grille->PlacesParJour() > 0; }
};

Cardinal PlaceDuJour(const TObjetsGrille& O, Integer APlace) {
  const Integer PJ = O.Grille->PlacesParJour();
  // The second modulo brings negative places into the day: with 20 places, -1 gives 19 and 43
  // gives 3.
  return static_cast<Cardinal>(((APlace % PJ) + PJ) % PJ);
}

}  // namespace

Integer MinutesDuJour(TDateTime ADateHeure) {
  if (!std::isfinite(ADateHeure)) return 0;
  const double J = ADateHeure - std::floor(ADateHeure);
  // Rounding can reach the next midnight: 23:59:45 is 1439.75 minutes, rounded to 1440, which the
  // modulo turns into 0.
  return static_cast<Integer>(std::lround(J * 1440.0)) % 1440;
}

String LibelleDebutPlaceDuJour(Integer APlace) {
  TObjetsGrille O;
  if (!O) return {};
  return O.Libelles->GetLibelleHoraire(H_Debut, PlaceDuJour(O, APlace));
}

String LibelleBorneAvantPlace(Integer APlace) {
  TObjetsGrille O;
  if (!O) return {};
  const Cardinal Q = PlaceDuJour(O, APlace);
  // Place 0 has no place before it in the day, so its border is labelled with the end of the day's
  // last place.
  if (Q != 0) return O.Libelles->GetLibelleHoraire(H_Debut, Q);
  return O.Libelles->GetLibelleHoraire(H_Fin, static_cast<Cardinal>(O.Grille->PlacesParJour() - 1));
}

// Borders run from 0 to PlacesParJour inclusive, one more than the places; the last one has no
// start of its own here and takes the last place's end.
TDateTime HeureBornePlace(Integer AQ) {
  TObjetsGrille O;
  if (!O || AQ < 0 || AQ > O.Grille->PlacesParJour()) return 0;
  if (AQ == O.Grille->PlacesParJour())
    return O.Libelles->GetHeure(H_Fin, static_cast<Cardinal>(O.Grille->PlacesParJour() - 1));
  return O.Libelles->GetHeure(H_Debut, static_cast<Cardinal>(AQ));
}

Integer PlaceDuJourDeHeure(TDateTime AFin, TDateTime ADebut, TDateTime ADateHeure) {
  TObjetsGrille O;
  if (!O || O.Grille->MinutesParPlace() <= 0) return 0;
  const Integer T = MinutesDuJour(ADateHeure), S = MinutesDuJour(ADebut), F = MinutesDuJour(AFin);
  if (T < S) return 0;
  // After the end the result is the day's closing border, unless the start is not before the end.
  if (T > F) return S < F ? O.Grille->PlacesParJour() : 0;
  const Integer D = T - S;
  // Whole hours count as sequences and the remaining minutes as places: with 30-minute places and
  // 2 per sequence, 90 minutes give 30 / 30 + 1 * 2 = 3.
  return (D % 60) / O.Grille->MinutesParPlace() + (D / 60) * static_cast<Integer>(O.Grille->GetPlacesParSequence());
}

bool CompleterHorairesGrille() {
  TObjetsGrille O;
  if (!O) return false;
  const Integer PJ = O.Grille->PlacesParJour();
  const Integer PPS = static_cast<Integer>(O.Grille->GetPlacesParSequence());
  // A grid without places per sequence has no length of a place to complete with.
  if (PPS <= 0) return false;
  // The length of a place as a fraction of a day, the unit of TDateTime: 60 minutes over 4 places
  // give 15 / 1440.
  const double L = static_cast<double>(O.Grille->MinutesParSequence() / PPS) / 1440.0;
  const TRef<IServiceParametresLibelle> Service = GetServiceParametresLibelle(O.Base->Services());
  // One entry more than the places, for the closing border at index PJ.
  std::vector<TDateTime> Debut(static_cast<size_t>(PJ) + 1), Fin(static_cast<size_t>(PJ) + 1);
  for (Integer I = 0; I <= PJ; ++I) {
    Debut[I] = O.Libelles->GetHeure(H_Debut, static_cast<Cardinal>(I));
    Fin[I] = O.Libelles->GetHeure(H_Fin, static_cast<Cardinal>(I));
  }
  // Changes the local copy together with the stored time, so that later steps of the pass reckon
  // with the corrected value. An equal time makes no service call.
  const auto Fixer = [&](TypePositionPlage APosition, Integer APlace, TDateTime AHeure) {
    std::vector<TDateTime>& V = APosition == H_Debut ? Debut : Fin;
    if (V[APlace] == AHeure) return;
    V[APlace] = AHeure;
    Service->ModifierHeureLibelleHoraire(APosition, static_cast<Cardinal>(APlace), AHeure);
  };
  const auto Affiche = [&](Integer APlace) {
    return O.Libelles->GetAfficherHeure(H_Debut, static_cast<Cardinal>(APlace), Ecran) ||
           O.Libelles->GetAfficherHeure(H_Debut, static_cast<Cardinal>(APlace), Imprimante);
  };
  bool Incoherence = false;
  for (Integer I = 0; I <= PJ; ++I) {
    // A time of 0 counts as not set. The pass goes upwards, so the preceding start has already
    // been treated when this one is derived from it; the very first start is reckoned back from
    // the second sequence's, 9:00 less 4 places of 15 minutes giving 8:00.
    if (Debut[I] == 0) {
      if (I > 0)
        Fixer(H_Debut, I, Debut[I - 1] + L);
      else if (PPS <= PJ)
        Fixer(H_Debut, 0, Debut[PPS] - PPS * L);
    }
    if (Fin[I] == 0) Fixer(H_Fin, I, Debut[I] + L);
    // The closing border has no length: its start and end both take the last place's end,
    // replacing what was filled in just above.
    if (I == PJ) {
      if (I > 0) {
        Fixer(H_Debut, I, Fin[I - 1]);
        Fixer(H_Fin, I, Fin[I - 1]);
      }
      continue;
    }
    const TDateTime N = I + 1 == PJ ? Fin[I] : Debut[I + 1];
    if (Debut[I] >= N) {
      // The next larger start within the day, unless a shown label comes first; the starts between
      // are spread evenly up to it.
      Integer J = 1;
      bool Trouve = false;
      for (; I + J <= PJ; ++J) {
        if (Debut[I + J] > Debut[I]) {
          Trouve = true;
          break;
        }
        // A start shown on screen or in print is not overwritten by the spreading; the search
        // stops there and the inconsistency is only reported.
        if (Affiche(I + J)) {
          Incoherence = true;
          break;
        }
      }
      if (Trouve && J > 1) {
        const TDateTime D0 = Debut[I], Dj = Debut[I + J];
        // From 8:00 to 9:00 with J = 4, the three starts between become 8:15, 8:30 and 8:45.
        for (Integer K = 1; K < J; ++K) Fixer(H_Debut, I + K, D0 + K * (Dj - D0) / J);
      }
    }
    // Comes after the spreading, so that an end is compared with the settled next start. The last
    // place is left out, as its end is what the closing border is taken from.
    if (I < PJ - 1 && (Debut[I] > Fin[I] || Debut[I + 1] < Fin[I])) Fixer(H_Fin, I, Debut[I + 1]);
  }
  // Once, so that a grid left decreasing can be traced.
  if (Incoherence)
    AjouterEvenementSiPublie(u"Base", u"Information",
                             u"Il existe une incohérence temporelle sur la grille horaire, néanmoins les horaires "
                             u"concernées n'ont pas été modifiées car elles sont affichées à l'écran et/ou à "
                             u"l'impression",
                             u"", 1);
  return Incoherence;
}

}  // namespace qv
