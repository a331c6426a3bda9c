/*
 * Keeps the registrations of the built-in grading periods and answers questions on a period's kind
 * and dates. Registration by kind fills FNumerosPredefinis, which most kind lookups read, while
 * GetGenrePeriodeNotation relies on the separate set FPredefinies and on the stored rhythm. The
 * dates of built-in periods are computed from the boundaries in FAnnee, chosen by the record's
 * origin; other periods use their own dates. The built-in periods must therefore be registered
 * before the lookups by kind can find them.
 */
#include "school/tables/assessment/TableDor_PeriodeNotation.h"

#include <algorithm>

#include "core/base/Exception.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

void TXiPeriodeNotation::Vider() {
  TXiPeriodeNotation_Base::Vider();
  FVerrouillees.Vider();
}

void TXiPeriodeNotation::SetNumeroPeriodePredefinie(Cardinal ANumero, TypeGenrePeriodeNotation AGenre) {
  // pnUtilisateur bounds the six slots of the array; a kind at or past it would write outside.
  if (AGenre >= pnUtilisateur) throw Exception(u"Genre de période prédéfinie invalide");
  FNumerosPredefinis[AGenre] = ANumero;
}

Cardinal TXiPeriodeNotation::GetNumeroPeriodePredefinie(TypeGenrePeriodeNotation AGenre) const {
  return AGenre < pnUtilisateur ? FNumerosPredefinis[AGenre] : 0;
}

Cardinal TXiPeriodeNotation::GetNumeroPeriodeDInfos(const TypePeriodeDeNotation& AInfos) const {
  TypePeriodeNotation Cle{};
  Cle.InfosPeriodeNotation = AInfos;
  const TCardinalDynArray L = ListeNumerosDeCle(FIndexInfos, Cle);
  // Several periods may share the same rhythm and rank, so the smallest number is taken to give a
  // stable answer.
  return L.empty() ? 0 : *std::min_element(L.begin(), L.end());
}

TCardinalDynArray TXiPeriodeNotation::GetListeNumerosPeriodesPredefinies(
    const std::vector<TypeGenrePeriodeNotation>& AGenres) const {
  TCardinalDynArray R;
  // The result stays parallel to AGenres: a kind without a registered period leaves a 0 at its
  // place.
  for (const TypeGenrePeriodeNotation G : AGenres) R.push_back(GetNumeroPeriodePredefinie(G));
  return R;
}

TypeGenrePeriodeNotation TXiPeriodeNotation::GetGenrePeriodePredefinie(Cardinal ANumero) const {
  // Empty slots hold 0, so 0 would otherwise match the first unregistered kind. The existence test
  // discards registrations that outlive their article, as after Vider.
  if (ANumero == 0 || !ArticleExiste(ANumero)) return pnUtilisateur;
  for (Integer G = pnTrimestre1; G < pnUtilisateur; ++G)
    if (FNumerosPredefinis[G] == ANumero) return static_cast<TypeGenrePeriodeNotation>(G);
  return pnUtilisateur;
}

TypeGenrePeriodeNotation TXiPeriodeNotation::GetGenrePeriodeNotation(Cardinal ANumero) const {
  TypePeriodeNotation P{};
  // Membership in FPredefinies is tested, not the slots by kind: a period given only to
  // SetNumeroPeriodePredefinie gets pnAnnuelle here.
  if (ANumero == 0 || !FPredefinies.Contient(ANumero) || !LireArticle(ANumero, P)) return pnAnnuelle;
  switch (P.InfosPeriodeNotation.GenreNotation) {
    case Trimestrielle:
      if (P.InfosPeriodeNotation.NotationTrimestrielle == Trimestre1) return pnTrimestre1;
      if (P.InfosPeriodeNotation.NotationTrimestrielle == Trimestre2) return pnTrimestre2;
      // Any rank other than the first two gives the third trimester.
      return pnTrimestre3;
    case Semestrielle:
      return P.InfosPeriodeNotation.NotationSemestrielle == Semestre2 ? pnSemestre2 : pnSemestre1;
    default:
      return pnAnnuelle;
  }
}

String TXiPeriodeNotation::GetLibellePeriode(Cardinal ANumero) const {
  TypePeriodeNotation P{};
  return LireArticle(ANumero, P) ? P.Libelle : String();
}

TCardinalDynArray TXiPeriodeNotation::GetListePeriodesNonPredefinies() const {
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  TypePeriodeNotation P{};
  while (SuivantEtLire(LParcours, P))
    if (!EstOriginePeriodeOfficielle(P.OrigineCreation)) R.push_back(LParcours.FNumero);
  // The traversal order is not relied on; the sort gives the ascending order.
  std::sort(R.begin(), R.end());
  return R;
}

namespace {

constexpr TDateTime cUnJour = 1.0;

}  // namespace

TDateTime TXiPeriodeNotation::GetDateDebut(Cardinal ANumero) const {
  TypePeriodeNotation P{};
  if (!LireArticle(ANumero, P)) return 0;
  switch (P.OrigineCreation) {
    case OCPN_Pre_Trimestre1:
    case OCPN_Pre_Semestre1:
    case OCPN_Pre_Annuelle:
      return FAnnee->GetPremiereDate();
    case OCPN_Pre_Trimestre2:
      // The official end of a trimester or first semester is also the first day of the next
      // period. With a first-trimester boundary on 1 December, the second trimester begins on 1
      // December and GetDateFin ends the first on 30 November.
      return FAnnee->GetDateFinPeriodeNotationOfficielle(PremierTrimestre);
    case OCPN_Pre_Trimestre3:
      return FAnnee->GetDateFinPeriodeNotationOfficielle(SecondTrimestre);
    case OCPN_Pre_Semestre2:
      return FAnnee->GetDateFinPeriodeNotationOfficielle(PremierSemestre);
    default:
      return P.DateDebut;
  }
}

TDateTime TXiPeriodeNotation::GetDateFin(Cardinal ANumero) const {
  TypePeriodeNotation P{};
  if (!LireArticle(ANumero, P)) return 0;
  switch (P.OrigineCreation) {
    case OCPN_Pre_Trimestre1:
      return FAnnee->GetDateFinPeriodeNotationOfficielle(PremierTrimestre) - cUnJour;
    case OCPN_Pre_Trimestre2:
      return FAnnee->GetDateFinPeriodeNotationOfficielle(SecondTrimestre) - cUnJour;
    case OCPN_Pre_Trimestre3:
      // The last trimester, the second semester and the year have no following period to leave the
      // boundary day to, so no day is taken off.
      return FAnnee->GetDateFinPeriodeNotationOfficielle(TroisiemeTrimestre);
    case OCPN_Pre_Semestre1:
      return FAnnee->GetDateFinPeriodeNotationOfficielle(PremierSemestre) - cUnJour;
    case OCPN_Pre_Semestre2:
      return FAnnee->GetDateFinPeriodeNotationOfficielle(SecondSemestre);
    case OCPN_Pre_Annuelle:
      return FAnnee->GetDateFinPeriodeNotationOfficielle(PeriodeContinue);
    default:
      return P.DateFin;
  }
}

TDateTime TXiPeriodeNotation::GetDateFinOfficielle(Cardinal ANumero) const {
  const TypeGenrePeriodeNotation G = GetGenrePeriodePredefinie(ANumero);
  if (G == pnUtilisateur) return 0;
  // Gives the boundary itself, without the day GetDateFin takes off. The cast relies on the
  // trimester and semester kinds having the same ordinals in both enumerations; the annual kind is
  // mapped apart.
  return FAnnee->GetDateFinPeriodeNotationOfficielle(
      G == pnAnnuelle ? PeriodeContinue : static_cast<TypePeriodeNotationOfficielle>(Integer(G)));
}

void TXiPeriodeNotation::NormaliserPeriodeNotation(Cardinal& ANumero) const {
  // Rewrites the caller's variable; a user period passes unchanged. The result is 0 while no first
  // trimester is registered.
  if (ANumero == 0 || EstPeriodePredefinie(ANumero)) ANumero = GetNumeroPeriodePredefinie(pnTrimestre1);
}

Cardinal TXiPeriodeNotation::GetPremierePeriodePredefinieDeNotation(TypeGenreNotation AGenre) const {
  if (AGenre == Semestrielle) return GetNumeroPeriodePredefinie(pnSemestre1);
  if (AGenre == Annuelle) return GetNumeroPeriodePredefinie(pnAnnuelle);
  return GetNumeroPeriodePredefinie(pnTrimestre1);
}

}  // namespace qv
