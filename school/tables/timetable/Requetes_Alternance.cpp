#include "school/tables/timetable/Requetes_Alternance.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Alternance.h"
#include "school/tables/core/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace qv {

namespace {

Integer NombreFrequences(TypeChoixFrequencePlace AFrequences) {
  Integer R = 0;
  for (TypeFrequencePlace F : {H, QZ1, QZ2})
    if (AFrequences.Contient(F)) ++R;
  return R;
}

}  // namespace

TRequetesAlternance::TRequetesAlternance(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiCours* ACours,
                                         TXiRelationAlternancePeriodeCalendrierCalendrier* ALiens)
    : FAlternances(AAlternances), FCalendriers(ACalendriers), FCours(ACours), FLiens(ALiens) {}

TCardinalDynArray TRequetesAlternance::AlternancesDeCalendrierSurDomaine(TypeDomaine ADomaine, Cardinal ACalendrier) const {
  TypeAlternance LCle{};
  LCle.DomaineAlternance = ADomaine;
  TCardinalDynArray R;
  for (Cardinal A : FAlternances->ListeNumerosDeCle(FAlternances->FIndexDomaine, LCle, 1))
    if (FLiens->EstAlternanceDeCalendrier(A, ACalendrier)) R.push_back(A);
  return R;
}

Cardinal TRequetesAlternance::AlternanceDeCours(const TypeCours& ACours) const {
  return AlternanceDeCoursSurDomaine(ACours, ACours.DomainePotentiel);
}

Cardinal TRequetesAlternance::AlternanceDeCoursSurDomaine(const TypeCours& ACours, TypeDomaine ADomaine) const {
  Cardinal R = FAlternances->GetNumeroParOrigine(OCA_Vide);
  if (ADomaine != DomaineAnneeComplete && ACours.Periode != SemaineAB) return R;
  TypeChoixFrequencePlace LVoulues;
  if (ACours.Etat == Impose || ACours.Etat == Pose || ACours.Periode == SemaineAB) {
    LVoulues.Inclure(ACours.Periode == SemaineA ? QZ1 : ACours.Periode == SemaineB ? QZ2 : H);
  } else {
    if (ACours.Periode == SemaineA || (ACours.Periode == SemaineQ && ACours.ChoixSemaine.Contient(S1))) LVoulues.Inclure(QZ1);
    if (ACours.Periode == SemaineB || (ACours.Periode == SemaineQ && ACours.ChoixSemaine.Contient(S2))) LVoulues.Inclure(QZ2);
  }
  Integer LMeilleur = 0, LMeilleureTaille = 2147483646;
  for (Cardinal A : AlternancesDeCalendrierSurDomaine(ADomaine, ACours.NumeroCalendrier)) {
    const TypeChoixFrequencePlace LChoix = FAlternances->GetArticle(A, gaException)->FContenu.ChoixFrequence;
    if (LChoix == LVoulues) return A;
    const Integer LCommunes = NombreFrequences(LChoix & LVoulues), LTaille = NombreFrequences(LChoix);
    if (LCommunes > LMeilleur || (LCommunes == LMeilleur && LTaille < LMeilleureTaille)) {
      LMeilleur = LCommunes;
      LMeilleureTaille = LTaille;
      if (LCommunes > 0) R = A;
    }
  }
  return R;
}

Cardinal TRequetesAlternance::NumerateurAlternanceHebdomadaire(TypeDomaine ADomaine, Cardinal ACalendrier) const {
  for (Cardinal A : AlternancesDeCalendrierSurDomaine(ADomaine, ACalendrier)) {
    const TypeAlternance& L = FAlternances->GetArticle(A, gaException)->FContenu;
    if (L.ChoixFrequence == TypeChoixFrequencePlace{H}) return L.Numerateur;
  }
  return 0;
}

template <>
TRequetesAlternance* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAlternance>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAlternance>(
      Table<TXiAlternance>(), Table<TXiCalendrier>(), Table<TXiCours>(),
      Table<TXiRelationAlternancePeriodeCalendrierCalendrier>()));
}

}  // namespace qv
