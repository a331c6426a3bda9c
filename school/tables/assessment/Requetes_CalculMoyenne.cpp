/*
 * Computes averages in fixed point: the high byte of a mark is its whole part and the low byte its
 * hundredths, so 0x7F63 is 127.99. CalculerMoyenneSurBareme picks marks into a working table with
 * SelectionnerNotes, weighs them with the two sum methods, divides, then sends the quotient
 * through NoteDeResultat and Arrondir. The deviation, bonus and hyper-mark methods bring their
 * long results back to a mark by the same NoteDeResultat. The object's only state is the pointer
 * to the parameters, so calculations leave nothing behind for the next one.
 */
#include "school/tables/assessment/Requetes_CalculMoyenne.h"

#include <algorithm>

#include "core/base/Exception.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Notation.h"

namespace qv {

namespace {

constexpr TypeNote cNoteMaximale = 0x7F63;  // 127.99

// The marks a table holds, never beyond its arrays.
std::size_t Total(const TypeTableauDeNotes& T) {
  // The shortest length wins, so a counter ahead of its arrays cannot lead a loop outside them,
  // and an index below this total is valid in all seven arrays.
  return std::min<std::size_t>({T.NombreTotalNotes, T.FTableNotes.size(), T.FTableCoefficients.size(),
                                T.FTableBaremes.size(), T.FTableFacultatifsBonus.size(),
                                T.FTableFacultatifsNotes.size(), T.FTableSiSuperieuresA10.size(),
                                T.FTableRamenerSur20.size()});
}

// Bonus marks weigh only by what lies above their middle while real or optional marks exist.
bool BonusAPart(const TypeTableauDeNotes& T) { return T.NombreNotes > 0 || T.NombreNotesFacultativesNotes > 0; }

// The rounding of a kind; PasDArrondi and a kind beyond the six leave the mark.
void ArrondirSelon(TypeNote& ANote, TypeArrondi AArrondi) {
  switch (AArrondi) {
    case DemiPointSuperieur: ArrondirNoteAuDemiPointSuperieur(ANote); break;
    case PointSuperieur: ArrondirNoteAuPointSuperieur(ANote); break;
    case DixiemePointSuperieur: ArrondirNoteAuDixiemeSuperieur(ANote); break;
    case DemiPointLePlusProche: ArrondirNoteAuDemiPoint(ANote); break;
    case PointLePlusProche: ArrondirNoteAuPoint(ANote); break;
    case DixiemePointLePlusProche: ArrondirNoteAuDixieme(ANote); break;
    default: break;
  }
}

}  // namespace

TypeNote TRequetesCalculMoyenne::NoteDeResultat(TypeNoteLongue AValeur) {
  // The -2 leaves first, because the carry and the ceiling below would treat it as an amount.
  if (AValeur == cNoteNonRenseignee) return cNoteNonRenseignee;
  if (CentiemesNoteLongue(AValeur) >= 100)
    AValeur = ComposerNoteLongue(PartieEntiereNoteLongue(AValeur) + 1, CentiemesNoteLongue(AValeur) - 100);
  // The ceiling is applied on the long value, before the narrowing: a value beyond 16 bits would
  // otherwise lose its high part and pass for a small mark.
  return AValeur > cNoteMaximale ? cNoteMaximale : static_cast<TypeNote>(AValeur);
}

TypeNote TRequetesCalculMoyenne::GetBareme() const {
  return static_cast<TypeNote>(FParametres->GetBaremeServiceNotation());
}

TypeNote TRequetesCalculMoyenne::GetDemiBaremeDe(TypeNote ABareme) {
  // A scale of 20.00 gives 10.00. Callers test for strictly above this middle, so a mark of
  // exactly 10.00 does not pass.
  return NoteDeResultat(DiviserNoteParEntier(ABareme, 2));
}

void TRequetesCalculMoyenne::AjouterNote(TypeNote ANote, Word ACoefficient, bool AFacultatifNote, bool AFacultatifBonus,
                                         bool ASiSuperieureA10, TypeNote ABareme, bool ARamenerSur20,
                                         TypeTableauDeNotes& T) const {
  // Grows when the counter has reached the declared capacity, and also when an array is shorter
  // than the counter says, since the writes below index all seven arrays.
  if (T.NombreMaxNotes <= T.NombreTotalNotes || Total(T) < T.NombreTotalNotes) {
    // The capacity is a 16-bit Word: from 65531 marks on, adding 5 would wrap it round to 0 or a
    // little more.
    if (T.NombreTotalNotes > 0xFFFF - 5) LeverErreurEtendue();
    SetNombreMaxNotes(T, static_cast<Word>(T.NombreTotalNotes + 5));
  }
  const std::size_t I = T.NombreTotalNotes++;
  T.FTableNotes[I] = ANote;
  const bool Valide = EstValeurNote(ANote);
  // The counters choose the path in CalculerMoyenneSurBareme, so special marks must stay out of
  // them: a table of several marks with all three at 0 is treated as holding special marks only.
  if (Valide) {
    if (AFacultatifBonus) ++T.NombreNotesFacultativesBonus;
    if (AFacultatifNote) ++T.NombreNotesFacultativesNotes;
    if (!AFacultatifBonus && !AFacultatifNote) ++T.NombreNotes;
  }
  T.FTableCoefficients[I] = Valide ? ACoefficient : 0;
  T.FTableFacultatifsBonus[I] = AFacultatifBonus;
  T.FTableFacultatifsNotes[I] = AFacultatifNote;
  T.FTableSiSuperieuresA10[I] = ASiSuperieureA10;
  T.FTableBaremes[I] = ABareme;
  T.FTableRamenerSur20[I] = ARamenerSur20;
  // One mark on another scale, even a special one, is enough to make CalculerMoyenneSurBareme
  // convert the table to B.
  if (ABareme != GetBareme()) ++T.NombreNotesSurBaremeAutreQue20;
}

// A filled target is extended, not replaced; the weighted average depends on this to add the bonus
// marks after the others. Only an empty target is initialised here, or receives the whole copy.
void TRequetesCalculMoyenne::SelectionnerNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible,
                                               bool AToutes, bool ANormales, bool AFacultatives, bool ABonus,
                                               bool AFiltreSup10) const {
  if (EstTableauDeNotesVide(ACible)) {
    if (AToutes) {
      CopierTableauDeNotes(ACible, ASource);
      return;
    }
    InitialiserTableauDeNotes(ACible);
  }
  for (std::size_t I = 0, N = Total(ASource); I < N; ++I) {
    const TypeNote V = ASource.FTableNotes[I];
    // Special marks lie at 0xFFE1 and above, so in this unsigned comparison they pass as above the
    // middle and may be copied; AjouterNote then gives them a coefficient of 0.
    const bool AuDessus = V > GetDemiBaremeDe(ASource.FTableBaremes[I]);
    const bool Bonus = ASource.FTableFacultatifsBonus[I], Facultative = ASource.FTableFacultatifsNotes[I];
    bool Prise = AToutes || (ANormales && !Facultative && !Bonus) || (AFacultatives && Facultative) ||
                 (ABonus && Bonus && AuDessus);
    // The filter touches flagged marks only, whereas the bonus condition above demands more than
    // the middle of every bonus mark, flagged or not.
    if (!AToutes && Prise && AFiltreSup10 && ASource.FTableSiSuperieuresA10[I] && !AuDessus) Prise = false;
    if (Prise)
      AjouterNote(V, ASource.FTableCoefficients[I], Facultative, Bonus, ASource.FTableSiSuperieuresA10[I],
                  ASource.FTableBaremes[I], ASource.FTableRamenerSur20[I], ACible);
  }
}

TypeNoteLongue TRequetesCalculMoyenne::GetSommeNotesPonderees(const TypeTableauDeNotes& T, bool APondere) const {
  const TypeNote B = GetBareme();
  TypeNoteLongue Somme = 0;
  for (std::size_t I = 0, N = Total(T); I < N; ++I) {
    TypeNoteLongue V = T.FTableNotes[I];
    if (!EstValeurNote(static_cast<TypeNote>(V))) continue;
    // Unweighted, a mark is added as it stands: no coefficient, no conversion to B, and a bonus
    // mark counts whole.
    if (!APondere) {
      Somme = AdditionnerNotes(Somme, V);
      continue;
    }
    TypeNote S = T.FTableBaremes[I];
    // The scale must follow the mark onto B, because the bonus middle is taken from it. With B at
    // 20.00, 8.00 out of 10.00 becomes 16.00 with a middle of 10.00, so as a bonus it brings 6.00
    // times its coefficient.
    if (T.FTableRamenerSur20[I]) {
      V = DiviserNotes(MultiplierNotes(V, B), S);
      S = B;
    }
    const TypeNote C = T.FTableCoefficients[I];
    if (T.FTableFacultatifsBonus[I] && BonusAPart(T)) {
      const TypeNote Milieu = GetDemiBaremeDe(S);
      if (V > Milieu) Somme = AdditionnerNotes(Somme, MultiplierNotesLongues(EcartNotes(V, Milieu), C));
    } else {
      Somme = AdditionnerNotes(Somme, MultiplierNotes(V, C));
    }
  }
  return Somme;
}

// The divisor that goes with GetSommeNotesPonderees on mixed scales: the most the same marks could
// have reached. Both methods must skip the same marks and choose the same scale for each, or the
// ratio loses its meaning.
TypeNoteLongue TRequetesCalculMoyenne::GetSommeBaremesPonderes(const TypeTableauDeNotes& T, bool APondere) const {
  const TypeNote B = GetBareme();
  TypeNoteLongue Somme = 0;
  for (std::size_t I = 0, N = Total(T); I < N; ++I) {
    if (!EstValeurNote(T.FTableNotes[I])) continue;
    if (!APondere) {
      Somme = AdditionnerNotes(Somme, T.FTableBaremes[I]);
      continue;
    }
    // A bonus adds to the marks' sum but nothing to the divisor, so it can raise the average and
    // never lower it.
    if (T.FTableFacultatifsBonus[I] && BonusAPart(T)) continue;
    const TypeNote S = T.FTableRamenerSur20[I] ? B : T.FTableBaremes[I];
    Somme = AdditionnerNotes(Somme, MultiplierNotes(S, T.FTableCoefficients[I]));
  }
  return Somme;
}

// Settles the simple cases first: no mark, one mark, special marks only, unweighted. The weighted
// average comes last and works on a copy. Only weighted results are rounded and capped at B; an
// unweighted one leaves with its hundredths carried and nothing more.
TypeNote TRequetesCalculMoyenne::CalculerMoyenneSurBareme(const TypeTableauDeNotes& T, bool APondere,
                                                          Word ACoefficientNoteHaute, Word ACoefficientNoteBasse,
                                                          TypeArrondi AArrondi, TypeNote ABareme) const {
  const TypeNote B = GetBareme();
  // Conversion happens only when the result is wanted on B itself; with another ABareme, the marks
  // are averaged as they stand.
  const bool Mixte = ABareme == B && T.NombreNotesSurBaremeAutreQue20 > 0;
  const std::size_t N = Total(T);
  // A mark on B (mixed scales) or as it is.
  const auto SurB = [&](std::size_t I) -> TypeNoteLongue {
    const TypeNote V = T.FTableNotes[I];
    return Mixte ? DiviserNotes(MultiplierNotes(V, B), T.FTableBaremes[I]) : V;
  };
  const auto Milieu = [&](std::size_t I) { return Mixte ? GetDemiBaremeDe(T.FTableBaremes[I]) : GetDemiBareme(); };
  if (N == 0) return cNoteNonRenseignee;
  if (N == 1) {
    const TypeNote V = T.FTableNotes[0];
    TypeNote R;
    // A lone mark is its own average, whatever its coefficient or its optional or bonus flag: a
    // single bonus of 14.00 gives 14.00, not 4.00. When weighted, though, one flagged
    // above-the-middle that is not gives -2.
    if (APondere && T.FTableSiSuperieuresA10[0] && EstValeurNote(V) && !(V > Milieu(0)))
      R = cNoteNonRenseignee;
    else
      R = EstValeurNote(V) ? NoteDeResultat(SurB(0)) : V;
    if (APondere) Arrondir(R, AArrondi);
    return R;
  }
  if (T.NombreNotes == 0 && T.NombreNotesFacultativesNotes == 0 && T.NombreNotesFacultativesBonus == 0) {
    // Special marks only: -2 never decides, -1 gives way, two others that differ give -2.
    TypeNote R = cNoteNonRenseignee;
    for (std::size_t I = 0; I < N; ++I) {
      const TypeNote V = T.FTableNotes[I];
      if (V == cNoteNonRenseignee || V == R) continue;
      // An empty mark read first is replaced by a later special mark, and one read later is passed
      // over, so the order of the marks does not change the result.
      if (R == cNoteVide || R == cNoteNonRenseignee) {
        R = V;
      } else if (V != cNoteVide) {
        return cNoteNonRenseignee;
      }
    }
    return R;
  }
  if (!APondere) {
    // Sum over sum, not a mean of converted marks: with B at 20.00, 8.00 out of 10.00 and 15.00
    // out of 20.00 give 23.00 * 20.00 / 30.00 = 15.33, where converting first would give 15.50.
    if (Mixte)
      return NoteDeResultat(DiviserNotes(MultiplierNotesLongues(GetSommeNotesPonderees(T, false), B),
                                         GetSommeBaremesPonderes(T, false)));
    // The sum skips special marks and so do the counters in the divisor: 12.00, 15.00 and one
    // special mark give 27.00 / 2 = 13.50.
    return NoteDeResultat(DiviserNoteParEntier(
        GetSommeNotesPonderees(T, false),
        static_cast<Word>(T.NombreNotes + T.NombreNotesFacultativesNotes + T.NombreNotesFacultativesBonus)));
  }
  // The factors on the highest and lowest marks and the choice of marks act on W, while T keeps
  // the counters that steer the branches.
  TypeTableauDeNotes W;
  InitialiserTableauDeNotes(W);
  // Reads W as it stands at the moment of the call: once for the bar that optional marks must
  // clear, and again for the final result.
  const auto Moyenne = [&]() -> TypeNoteLongue {
    if (Mixte) return DiviserNotes(MultiplierNotesLongues(GetSommeNotesPonderees(W, true), B), GetSommeBaremesPonderes(W, true));
    return DiviserNotes(GetSommeNotesPonderees(W, true), SommeCoefficients(W));
  };
  // Bonus marks alone are all taken, even those below their middle. W then has no real or optional
  // mark, so BonusAPart is false and they weigh whole, like ordinary marks.
  if (T.NombreNotes == 0 && T.NombreNotesFacultativesNotes == 0) {
    SelectionnerNotes(T, W, true, false, false, false, false);
    AppliquerFacteursMeilleurePireNote(W, ACoefficientNoteHaute, ACoefficientNoteBasse);
  } else if (T.NombreNotes == 0) {
    // With no ordinary mark there is no average to compare with, so the optional marks take that
    // place and count even when low, unless flagged above-the-middle.
    SelectionnerNotes(T, W, false, false, true, false, true);
    AppliquerFacteursMeilleurePireNote(W, ACoefficientNoteHaute, ACoefficientNoteBasse);
    // Bonus marks join after the factors, so that none of them can be picked as the highest or
    // lowest mark.
    SelectionnerNotes(T, W, false, false, false, true, true);
  } else {
    SelectionnerNotes(T, W, false, true, false, false, true);
    AppliquerFacteursMeilleurePireNote(W, ACoefficientNoteHaute, ACoefficientNoteBasse);
    if (T.NombreNotesFacultativesNotes > 0) {
      // Each optional mark is compared with the average of the others alone.
      const TypeNoteLongue M0 = NoteDeResultat(Moyenne());
      for (std::size_t I = 0; I < N; ++I) {
        const TypeNote V = T.FTableNotes[I];
        if (!T.FTableFacultatifsNotes[I] || !EstValeurNote(V)) continue;
        if (T.FTableSiSuperieuresA10[I] && !(V > GetDemiBaremeDe(T.FTableBaremes[I]))) continue;
        if (NoteDeResultat(SurB(I)) > M0)
          AjouterNote(V, T.FTableCoefficients[I], true, T.FTableFacultatifsBonus[I], T.FTableSiSuperieuresA10[I],
                      T.FTableBaremes[I], T.FTableRamenerSur20[I], W);
      }
    }
    // Bonus marks come after M0, otherwise they would raise the bar for the optional marks.
    if (T.NombreNotesFacultativesBonus > 0) SelectionnerNotes(T, W, false, false, false, true, true);
  }
  TypeNote R = NoteDeResultat(Moyenne());
  // Bonus marks can push the quotient above B; the cap inside Arrondir brings it back.
  Arrondir(R, AArrondi);
  ViderTableauDeNotes(W);
  return R;
}

void TRequetesCalculMoyenne::Arrondir(TypeNote& ANote, TypeArrondi AArrondi) const {
  // Special marks must leave here: as unsigned numbers they exceed B, and the cap below would turn
  // them into the best mark.
  if (ANote >= 0xFFE1) return;
  ArrondirSelon(ANote, AArrondi);
  const TypeNote B = GetBareme();
  if (ANote > B) ANote = B;
}

void TRequetesCalculMoyenne::CalculerEcarts(const TypeTableauDeNotes& T, TypeNote& AEcartSup, TypeNote& AEcartInf,
                                            TypeNote AMoyenne, TypeArrondi AArrondi) const {
  AEcartSup = AEcartInf = 0;
  const std::size_t N = Total(T);
  // Both results are already 0 at this point. A table without an ordinary mark stops here, but
  // once there is one, valid optional and bonus marks are measured too.
  if (!EstValeurNote(AMoyenne) || N == 0 || T.NombreNotes == 0) return;
  TypeNoteLongue Dessus = 0, Dessous = 0;
  Word NombreDessus = 0, NombreDessous = 0;
  for (std::size_t I = 0; I < N; ++I) {
    const TypeNote V = T.FTableNotes[I];
    if (!EstValeurNote(V) || V == AMoyenne) continue;
    // Marks are compared as they stand, without coefficient or scale. For 9.00, 11.00 and 16.00
    // around 12.00, the deviation above is 4.00 / 1 = 4.00 and the one below (3.00 + 1.00) / 2 =
    // 2.00.
    if (V > AMoyenne) {
      Dessus = AdditionnerNotes(Dessus, EcartNotesCourtes(V, AMoyenne));
      ++NombreDessus;
    } else {
      Dessous = AdditionnerNotes(Dessous, EcartNotesCourtes(AMoyenne, V));
      ++NombreDessous;
    }
  }
  if (NombreDessus != 0) AEcartSup = NoteDeResultat(DiviserNoteParEntier(Dessus, NombreDessus));
  if (NombreDessous != 0) AEcartInf = NoteDeResultat(DiviserNoteParEntier(Dessous, NombreDessous));
  for (TypeNote* E : {&AEcartSup, &AEcartInf}) {
    ArrondirSelon(*E, AArrondi);
  }
}

TypeNote TRequetesCalculMoyenne::AjouterBonus(TypeNote ANote, TypeNote ABonus) const {
  // An invalid bonus leaves the mark untouched, without the cap at B.
  if (!EstValeurNote(ANote) || !EstValeurNote(ABonus)) return ANote;
  TypeNote R;
  if (ABonus & 0x8000) {
    const TypeNote M = ValeurAbsolueNote(ABonus);
    // The comparison keeps the unsigned difference from wrapping: 12.00 less 1.50 gives 10.50, but
    // 1.00 less 1.50 gives 0.
    R = M > ANote ? TypeNote(0) : EcartNotesCourtes(ANote, M);
  } else {
    R = NoteDeResultat(AdditionnerNotes(ANote, ABonus));
  }
  const TypeNote B = GetBareme();
  return R > B ? B : R;
}

// Keeps the mark's distance from the mean in proportion to the deviation on its side. From mean
// 10.00 and deviations 2.00 to mean 12.00 and deviations 3.00, 14.00 becomes 12.00 + 4.00 * 3.00 /
// 2.00 = 18.00, and 7.00 becomes 12.00 - 4.50 = 7.50.
TypeNote TRequetesCalculMoyenne::CalculerHyperNote(TypeNote ANote, TypeNote AMoyenne, TypeNote AEcartSup,
                                                   TypeNote AEcartInf, TypeNote AMoyenneCible, TypeNote AEcartSupCible,
                                                   TypeNote AEcartInfCible) const {
  if (!EstValeurNote(ANote)) return ANote;
  if (ANote == AMoyenne) return AMoyenneCible;
  if (ANote > AMoyenne) {
    // A deviation of 0 cannot divide, so the mark falls on the target mean; the lower side does
    // the same.
    if (AEcartSup == 0) return AMoyenneCible;
    const TypeNote R = NoteDeResultat(AdditionnerNotes(
        AMoyenneCible, NoteDeResultat(DiviserNotes(MultiplierNotes(EcartNotesCourtes(ANote, AMoyenne), AEcartSupCible), AEcartSup))));
    const TypeNote B = GetBareme();
    return R > B ? B : R;
  }
  if (AEcartInf == 0) return AMoyenneCible;
  const TypeNote D =
      NoteDeResultat(DiviserNotes(MultiplierNotes(EcartNotesCourtes(AMoyenne, ANote), AEcartInfCible), AEcartInf));
  // A distance greater than the target mean stops at 0 instead of wrapping below it.
  return D > AMoyenneCible ? TypeNote(0) : EcartNotesCourtes(AMoyenneCible, D);
}

void TRequetesCalculMoyenne::CalculerHyperMoyenne(TypeNote AMoyenne, TypeNote AEcartSup, TypeNote AEcartInf,
                                                  TypeNote AMoyenneReference, TypeNote AEcartSupReference,
                                                  TypeNote AEcartInfReference, TypeNote AMoyenneCible,
                                                  TypeNote AEcartSupCible, TypeNote AEcartInfCible,
                                                  TypeNote& AHyperMoyenne, TypeNote& AHyperEcartSup,
                                                  TypeNote& AHyperEcartInf) const {
  // The mean moves like any mark, with the bounds 0 and B; the deviations are lengths, so they are
  // only scaled: 1.50 with a reference of 2.00 and a target of 3.00 gives 2.25. A reference of 0
  // gives 0 instead of a division by zero.
  AHyperMoyenne = CalculerHyperNote(AMoyenne, AMoyenneReference, AEcartSupReference, AEcartInfReference, AMoyenneCible,
                                    AEcartSupCible, AEcartInfCible);
  AHyperEcartSup = AEcartSupReference > 0
                       ? NoteDeResultat(DiviserNotes(MultiplierNotes(AEcartSup, AEcartSupCible), AEcartSupReference))
                       : TypeNote(0);
  AHyperEcartInf = AEcartInfReference > 0
                       ? NoteDeResultat(DiviserNotes(MultiplierNotes(AEcartInf, AEcartInfCible), AEcartInfReference))
                       : TypeNote(0);
}

template <>
TRequetesCalculMoyenne* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCalculMoyenne>() {
  return EnregistrerRequetes(std::make_unique<TRequetesCalculMoyenne>(Parametres<TParametresNotation>()));
}

}  // namespace qv
