// The six built-in grading periods, made and registered as the base's loading makes them: each
// created, locked, and recorded as a built-in period of its kind.
#pragma once

#include <array>

#include "school/tables/assessment/TableDor_PeriodeNotation.h"

namespace qv {

// Returns the periods' numbers indexed by kind, so R[pnAnnuelle] is the whole-year one. This
// relies on pnTrimestre1 to pnAnnuelle running from 0 to 5, as G indexes both the six rows and the
// six results.
inline std::array<Cardinal, 6> EnregistrerPeriodesPredefinies(TXiPeriodeNotation& APeriodes) {
  struct TPredefinie {
    const char16_t *Libelle, *Abreviation;
    TypeGenreNotation Genre;
    TypeNotationTrimestrielle Trimestre;
    TypeNotationSemestrielle Semestre;
  };
  // Rows stand in the order of the kinds. A column that does not bear on a row's genre holds its
  // first value, as Trimestre1 does for "Semestre 2".
  static constexpr TPredefinie cPredefinies[6] = {
      {u"Trimestre 1", u"T1", Trimestrielle, Trimestre1, Semestre1},
      {u"Trimestre 2", u"T2", Trimestrielle, Trimestre2, Semestre1},
      {u"Trimestre 3", u"T3", Trimestrielle, Trimestre3, Semestre1},
      {u"Semestre 1", u"S1", Semestrielle, Trimestre1, Semestre1},
      {u"Semestre 2", u"S2", Semestrielle, Trimestre1, Semestre2},
      {u"Année continue", u"AC", Annuelle, Trimestre1, Semestre1},
  };
  std::array<Cardinal, 6> R{};
  for (Integer G = pnTrimestre1; G <= pnAnnuelle; ++G) {
    TypePeriodeNotation P;
    APeriodes.InitialiserContenu(P);
    // The origins run parallel to the kinds: G = 0 gives OCPN_Pre_Trimestre1, G = 5 the fifth
    // value after it.
    P.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(OCPN_Pre_Trimestre1 + G);
    P.Libelle = cPredefinies[G].Libelle;
    P.Abreviation = cPredefinies[G].Abreviation;
    P.InfosPeriodeNotation = {cPredefinies[G].Genre, cPredefinies[G].Trimestre, cPredefinies[G].Semestre};
    // The three registrations below take the number Creer returns, so creation comes first.
    R[G] = APeriodes.Creer(P);
    APeriodes.AjouterPeriodeVerrouillee(R[G]);
    APeriodes.AjouterPeriodePredefinie(R[G]);
    APeriodes.SetNumeroPeriodePredefinie(R[G], static_cast<TypeGenrePeriodeNotation>(G));
  }
  return R;
}

// A user's period between two dates.
inline Cardinal PeriodeUtilisateur(TXiPeriodeNotation& APeriodes, const char16_t* ALibelle, TDateTime ADebut = 0,
                                   TDateTime AFin = 0, TypePeriodeDeNotation AInfos = {}) {
  // Nothing is registered here, and the creation origin stays as InitialiserContenu leaves it.
  TypePeriodeNotation P;
  APeriodes.InitialiserContenu(P);
  P.Libelle = ALibelle;
  P.InfosPeriodeNotation = AInfos;
  P.DateDebut = ADebut;
  P.DateFin = AFin;
  return APeriodes.Creer(P);
}

}  // namespace qv
