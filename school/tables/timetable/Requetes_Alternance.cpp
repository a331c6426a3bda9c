/*
 * Chooses a course's alternation by turning its period, state and weeks into a set of wanted
 * frequencies, then scanning the alternations of the domain for the closest set. While a
 * TMemoireAlternances is alive, AlternanceDeCours looks in its list first and runs the scan only
 * on a miss. Hooks on the alternations and on their calendar links empty that list, so an answer
 * does not outlive the data it came from.
 */
#include "school/tables/timetable/Requetes_Alternance.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace qv {

namespace {

// Size of a frequency set over H, QZ1 and QZ2, so from 0 to 3.
Integer NombreFrequences(TypeChoixFrequencePlace AFrequences) {
  Integer R = 0;
  for (TypeFrequencePlace F : {H, QZ1, QZ2})
    if (AFrequences.Contient(F)) ++R;
  return R;
}

// The alternations on exactly that domain, in the domain index's order.
TCardinalDynArray AlternancesSurDomaine(const TXiAlternance& AAlternances, TypeDomaine ADomaine) {
  TypeAlternance LCle{};
  LCle.DomaineAlternance = ADomaine;
  return AAlternances.ListeNumerosDeCle(AAlternances.FIndexDomaine, LCle, 1);
}

}  // namespace

TRequetesAlternance::TRequetesAlternance(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiCours* ACours,
                                         TXiRelationAlternancePeriodeCalendrierCalendrier* ALiens)
    : FAlternances(AAlternances), FCalendriers(ACalendriers), FCours(ACours), FLiens(ALiens) {}

TCardinalDynArray TRequetesAlternance::AlternancesDeCalendrierSurDomaine(TypeDomaine ADomaine, Cardinal ACalendrier) const {
  TCardinalDynArray R;
  for (Cardinal A : AlternancesSurDomaine(*FAlternances, ADomaine))
    if (FLiens->EstAlternanceDeCalendrier(A, ACalendrier)) R.push_back(A);
  return R;
}

// Forgets what a memory found at any change of its table, and at the end of a level undone.
class TMemoireAlternances::THookOubli : public THookChangements {
 public:
  // The list is held by reference: it must outlive the hook. TMemoireAlternances declares
  // FTrouvees before its hooks, so the hooks are destroyed first.
  THookOubli(TXi_* ATable, std::vector<TTrouvee>& ATrouvees) : THookChangements(ATable), FTrouvees(ATrouvees) {
    ATable->AjouterHook(this);
  }
  ~THookOubli() override { Xi()->RetirerHook(this); }

 protected:
  void Changement() override { FTrouvees.clear(); }

 private:
  std::vector<TTrouvee>& FTrouvees;
};

TMemoireAlternances::TMemoireAlternances(const TRequetesAlternance& ARequetes)
    : FRequetes(ARequetes), FAvant(ARequetes.FMemoire) {
  if (FRequetes.FAlternances) FOubliAlternances = std::make_unique<THookOubli>(FRequetes.FAlternances, FTrouvees);
  if (FRequetes.FLiens) FOubliLiens = std::make_unique<THookOubli>(FRequetes.FLiens, FTrouvees);
  // The new memory starts empty and hides the previous one, which is kept in FAvant.
  FRequetes.FMemoire = this;
}

// Nested memories must end in reverse order of creation; otherwise FMemoire would be set back to
// one already destroyed.
TMemoireAlternances::~TMemoireAlternances() { FRequetes.FMemoire = FAvant; }

Cardinal TRequetesAlternance::AlternanceDeCours(const TypeCours& ACours) const {
  // Without a living memory nothing is cached and each call scans the index.
  if (!FMemoire) return AlternanceDeCoursSurDomaine(ACours, ACours.DomainePotentiel);
  const Cardinal Vide = FAlternances->GetNumeroParOrigine(OCA_Vide);
  for (const TMemoireAlternances::TTrouvee& T : FMemoire->FTrouvees)
    if (T.Domaine == ACours.DomainePotentiel && T.Periode == ACours.Periode && T.Etat == ACours.Etat &&
        T.Choix == ACours.ChoixSemaine && T.Calendrier == ACours.NumeroCalendrier && T.Vide == Vide)
      return T.Alternance;
  const Cardinal R = AlternanceDeCoursSurDomaine(ACours, ACours.DomainePotentiel);
  // A timetable's courses fall in a handful of such kinds: past a bound the list is not grown.
  if (FMemoire->FTrouvees.size() < 64)
    FMemoire->FTrouvees.push_back({ACours.DomainePotentiel, ACours.Periode, ACours.Etat, ACours.ChoixSemaine,
                                   ACours.NumeroCalendrier, Vide, R});
  return R;
}

Cardinal TRequetesAlternance::AlternanceDeCoursSurDomaine(const TypeCours& ACours, TypeDomaine ADomaine) const {
  Cardinal R = FAlternances->GetNumeroParOrigine(OCA_Vide);
  // On part of the year only a SemaineAB course is matched; the others get the empty alternation
  // at once.
  if (ADomaine != DomaineAnneeComplete && ACours.Periode != SemaineAB) return R;
  TypeChoixFrequencePlace LVoulues;
  // An imposed or placed course wants exactly one frequency: QZ1 for SemaineA, QZ2 for SemaineB,
  // otherwise H. A SemaineAB course wants H whatever its state.
  if (ACours.Etat == Impose || ACours.Etat == Pose || ACours.Periode == SemaineAB) {
    LVoulues.Inclure(ACours.Periode == SemaineA ? QZ1 : ACours.Periode == SemaineB ? QZ2 : H);
  } else {
    // For the other states a SemaineQ course can want both halves: S1 and S2 together give {QZ1,
    // QZ2}, and neither gives an empty set.
    if (ACours.Periode == SemaineA || (ACours.Periode == SemaineQ && ACours.ChoixSemaine.Contient(S1))) LVoulues.Inclure(QZ1);
    if (ACours.Periode == SemaineB || (ACours.Periode == SemaineQ && ACours.ChoixSemaine.Contient(S2))) LVoulues.Inclure(QZ2);
  }
  Integer LMeilleur = 0, LMeilleureTaille = 2147483646;
  // The alternations of the domain in their order (read from the index, which the visit leaves
  // as it is); the calendar is asked only of one that would be kept.
  TypeAlternance LCle{};
  LCle.DomaineAlternance = ADomaine;
  FAlternances->FIndexDomaine->ParcourirCle(&LCle, 1, [&](Cardinal A) {
    const TypeChoixFrequencePlace LChoix = FAlternances->GetArticle(A, gaException)->FContenu.ChoixFrequence;
    const Integer LCommunes = NombreFrequences(LChoix & LVoulues), LTaille = NombreFrequences(LChoix);
    const bool LExacte = LChoix == LVoulues;
    // Keeps a candidate sharing more wanted frequencies, or as many with a smaller set. If {QZ1,
    // QZ2} is wanted, {QZ1} scores 1, then {H, QZ1, QZ2} replaces it with 2; a later {H, QZ2}
    // scores 1 and is passed over.
    if (!LExacte && !(LCommunes > LMeilleur || (LCommunes == LMeilleur && LTaille < LMeilleureTaille))) return true;
    if (!FLiens->EstAlternanceDeCalendrier(A, ACours.NumeroCalendrier)) return true;
    if (LExacte) {
      R = A;
      // Returning false ends the visit: nothing can beat an exact match.
      return false;
    }
    LMeilleur = LCommunes;
    LMeilleureTaille = LTaille;
    // A set sharing nothing may lower the best size but is not chosen; a later one sharing a
    // frequency still wins, whatever its size.
    if (LCommunes > 0) R = A;
    return true;
  });
  return R;
}

Cardinal TRequetesAlternance::NumerateurAlternanceHebdomadaire(TypeDomaine ADomaine, Cardinal ACalendrier) const {
  for (Cardinal A : AlternancesDeCalendrierSurDomaine(ADomaine, ACalendrier)) {
    const TypeAlternance& L = FAlternances->GetArticle(A, gaException)->FContenu;
    // The set must be H alone: an alternation on {H, QZ1} is passed over.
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
