#include "school/tables/teaching/Requetes_Classe.h"

#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_Places.h"

namespace qv {

void TRequetesClasse::AjusterAuJourTravaille(TDateTime& ADate) const {
  const TDateTime Apres = FAnnee->GetDerniereDate() + 1;
  if (ADate < FAnnee->GetPremiereDate() || ADate > FAnnee->GetDerniereDate()) {
    ADate = Apres;
    return;
  }
  while (ADate < Apres && !(FPlaces && FPlaces->EstDateTravaillee(true, ADate))) ADate += 1;
}

TDateTime TRequetesClasse::DateApresConseil(Cardinal AClasse, Integer AGenrePeriode) const {
  TypeRelationPeriodeNotationClasse R;
  const Cardinal Periode = FPeriodes->GetNumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(AGenrePeriode));
  if (Periode == 0 || !FPeriodesClasses->LireArticle(FPeriodesClasses->GetNumeroRelation(AClasse, Periode), R) ||
      R.DateConseilSaisie == 0)
    return 0;
  TDateTime D = R.DateConseilSaisie + 1;
  AjusterAuJourTravaille(D);
  return D;
}

TDateTime TRequetesClasse::GetDateSaisieOrientationParDefaut(Cardinal AClasse, TypeDateSaisieOrientation AEtape) const {
  const TDateTime Premiere = FAnnee->GetPremiereDate(), Derniere = FAnnee->GetDerniereDate();
  TypeClasse K;
  if (!FClasses->LireArticle(AClasse, K)) return Premiere;
  const auto F = [&](TypePeriodeNotationOfficielle P) { return FAnnee->GetDateFinPeriodeNotationOfficielle(P); };
  const auto A = [&](TypeGenrePeriodeNotation P, TDateTime ASinon) {
    const TDateTime D = DateApresConseil(AClasse, P);
    return D != 0 ? D : ASinon;
  };
  switch (K.GenreNotation) {
    case Trimestrielle:
      switch (AEtape) {
        case DSO_Debut1iereDemandeFamille: return F(PremierTrimestre);
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille: return F(SecondTrimestre);
        case DSO_Fin2iemeDemandeFamille: return F(TroisiemeTrimestre);
        case DSO_Avis: return A(pnTrimestre2, F(SecondTrimestre));
        case DSO_Decision: return A(pnTrimestre3, F(TroisiemeTrimestre));
      }
      break;
    case Semestrielle:
      switch (AEtape) {
        case DSO_Debut1iereDemandeFamille: return Premiere;
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille: return F(PremierSemestre);
        case DSO_Fin2iemeDemandeFamille: return F(SecondSemestre);
        case DSO_Avis: return A(pnSemestre1, F(PremierSemestre) - 1);
        case DSO_Decision: return A(pnSemestre2, F(SecondSemestre));
      }
      break;
    case Annuelle:
      switch (AEtape) {
        case DSO_Debut2iemeDemandeFamille: return Premiere;
        case DSO_Fin2iemeDemandeFamille: return Derniere;
        case DSO_Decision: return A(pnAnnuelle, Derniere);
        default: return 0;
      }
    default:
      break;
  }
  return Premiere;
}

template <>
TRequetesClasse* TBaseXiDor::CreerRequetesReellesVlt<TRequetesClasse>() {
  return EnregistrerRequetes(std::make_unique<TRequetesClasse>(
      Parametres<TParametresAnnee>(), Table<TXiClasse>(), Table<TXiPeriodeNotation>(),
      Table<TXiRelationPeriodeNotationClasse>(), Requetes<TRequetesPlaces>()));
}

}  // namespace qv
