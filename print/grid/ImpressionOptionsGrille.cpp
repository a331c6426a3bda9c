/*
 * Stores the print options of a grid in a property tree, restores them, and converts its pen
 * widths and margin from millimetres to pixels. LireProps passes the present values as defaults,
 * so a missing key leaves its option as it was, apart from the list of useful days, which is
 * rebuilt. It also checks numbers and sets against what the options accept, while EcrireProps
 * writes the values as they stand. Both use the same paths, so an option added to one needs the
 * same key and kind of value in the other.
 */
#include "print/grid/ImpressionOptionsGrille.h"

#include <algorithm>
#include <cmath>

#include "core/base/Chaines.h"

namespace qv {

namespace {

// What a tree may hold for a length in centimetres, as the other print options.
constexpr double LongueurMax = 1000;

// The converter takes centimetres, hence the division: 2.5 mm is passed as 0.25.
Integer MillimetresEnPixelsX(double AMillimetres) {
  return ConvertisseurImpression().CentimetresEnPixelsX(AMillimetres / 10);
}

void LireBooleen(const TProprietes& AProps, StringView APath, bool& AVariable) {
  AVariable = AProps.Get(APath, Boolean(AVariable));
}

void LireEntierBorne(const TProprietes& AProps, StringView APath, Integer& AVariable, Integer AMin, Integer AMax) {
  // The bounds apply to the default too, so a present value outside them is corrected even when
  // the key is absent.
  AVariable = std::clamp(AProps.Get(APath, AVariable), AMin, AMax);
}

template <class E>
void LireEnsemble(const TProprietes& AProps, StringView APath, TEnsemble<E>& AEnsemble) {
  // A stored set may hold members that the enumeration has not: they are dropped.
  TEnsemble<E> Lu;
  // Reading goes into a local set first, so AEnsemble keeps its members when the read fails. A
  // stored empty set, by contrast, empties it.
  if (!AProps.GetSet(APath, Lu.FOctets.data(), TEnsemble<E>::Taille)) return;
  AEnsemble = {};
  for (Integer V = TEnsemble<E>::Minimum; V <= TEnsemble<E>::Maximum; ++V)
    if (Lu.Contient(E(V))) AEnsemble.Inclure(E(V));
}

template <class E>
void AjouterEnsemble(TProprietes& AProps, StringView APath, const TEnsemble<E>& AEnsemble) {
  AProps.AjouterSet(APath, AEnsemble.FOctets.data(), TEnsemble<E>::Taille);
}

void AjouterEntier(TProprietes& AProps, StringView APath, Integer AValeur) {
  AProps.Ajouter(APath, TProprietes::TypeValeurProp::DepuisInteger(AValeur));
}
void AjouterBooleen(TProprietes& AProps, StringView APath, bool AValeur) {
  AProps.Ajouter(APath, TProprietes::TypeValeurProp::DepuisBoolean(AValeur));
}
void AjouterSousArbre(TProprietes& AProps, StringView APath) {
  AProps.Ajouter(APath, TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
}

}  // namespace

// A fine line that converts to 0 pixels still gets a pen 1 pixel wide.
Integer TRenduGrille::PenWidthDemiPension() const { return std::max(MillimetresEnPixelsX(FPenWidthMMDemiPension), 1); }
Integer TRenduGrille::PenWidthRecreation() const { return std::max(MillimetresEnPixelsX(FPenWidthMMRecreation), 1); }
Integer TRenduGrille::PenWidthJourSemaine() const { return std::max(MillimetresEnPixelsX(FPenWidthMMJourSemaine), 1); }
// No minimum here, unlike the pens: the margin can be 0, and TFormatteurContenu then takes 3
// pixels for its tight gutter.
Integer TRenduGrille::MargesHorairesDansCours() const { return MillimetresEnPixelsX(FMargesMMHorairesDansCours); }

// Takes ownership of ARenduCours. A null one is replaced by a default TRenduCours, so FRenduCours
// is set once construction ends.
TOptionsImprimableGrille::TOptionsImprimableGrille(std::unique_ptr<TRenduCours> ARenduCours)
    : FRenduCours(ARenduCours ? std::move(ARenduCours) : std::make_unique<TRenduCours>()) {}

// Replaces both position sets with the one side that matches AValue, dropping any earlier choice.
// A caller that wants other positions must set them afterwards.
void TOptionsImprimableGrille::SetGrilleInversee(bool AValue) {
  FGrilleInversee = AValue;
  const TypePositionsInfoGrilleImp Cote{AValue ? impPosInverse : impPosNormal};
  FPositionsHoraire = Cote;
  FPositionsTranche = Cote;
}

void TOptionsImprimableGrille::LireProps(const TProprietes& AProps) {
  TOptionsImprimable::LireProps(AProps);
  TRenduGrille& R = FRenduGrille;
  LireEntierBorne(AProps, u"NbGrillesMaxParPage", FNbGrillesMaxParPage, 1, NbGrillesMaxParPageMax);
  LireBooleen(AProps, u"OptimiserNbGrillesParPage", FOptimiserNbGrillesParPage);
  LireBooleen(AProps, u"AutoriserSautPageAnticipe", FAutoriserSautPageAnticipe);
  LireBooleen(AProps, u"IgnorerGrillesVides", FIgnorerGrillesVides);
  // Checked as an integer before the cast. A number out of range is ignored and the present value
  // stays, where LireEntierBorne would move it to the nearest bound.
  Integer Horaires = FHorairesAffiches;
  Horaires = AProps.Get(u"HorairesAffiches", Horaires);
  if (Horaires >= 0 && Horaires <= impHorairesParSequence) FHorairesAffiches = TypeAffichageHorairesImp(Horaires);
  LireEnsemble(AProps, u"PositionsHoraire", FPositionsHoraire);
  LireEnsemble(AProps, u"PositionsTranche", FPositionsTranche);
  LireBooleen(AProps, u"RenduGrille.SeulementHorairesUtiles", R.FSeulementHorairesUtiles);
  LireBooleen(AProps, u"RenduGrille.SeulementTranchesUtiles", R.FSeulementTranchesUtiles);
  // -1 shows no place; a place beyond the grid's most places shows none that a grid can have.
  LireEntierBorne(AProps, u"RenduGrille.iHeureDebut", R.FHeureDebut, -1, NbPlacesMaxGrille - 1);
  LireEntierBorne(AProps, u"RenduGrille.iHeureFin", R.FHeureFin, -1, NbPlacesMaxGrille - 1);
  LireBooleen(AProps, u"DatesJourParJour", FDatesJourParJour);
  // The old days go even when the tree names none. The seven keys are looked up one by one and
  // gaps are skipped: iJour0 = 2, iJour1 = 9 and iJour3 = 4 give {2, 4}. Stored order and repeated
  // days are kept.
  R.FJoursUtiles.clear();
  for (Integer I = 0; I <= 6; ++I) {
    const String Cle = u"RenduGrille.JoursUtiles.iJour" + IntToStr(I);
    if (!AProps.ProprieteExiste(Cle)) continue;
    // A day of the grid week: another number names no day.
    const Integer Jour = AProps.GetAvecException(Cle).VersInteger();
    if (Jour >= 0 && Jour <= 6) R.FJoursUtiles.push_back(Jour);
  }
  // With no valid day stored, all seven are taken, so the list is not empty after reading.
  if (R.FJoursUtiles.empty()) R.FJoursUtiles = {0, 1, 2, 3, 4, 5, 6};
  LireBooleen(AProps, u"RenduGrille.HorairesEnLignes", R.FHorairesEnLignes);
  LireBooleen(AProps, u"RenduGrille.EncadrerTranches", R.FEncadrerTranches);
  LireBooleen(AProps, u"RenduGrille.EncadrerHoraires", R.FEncadrerHoraires);
  LireBooleen(AProps, u"RenduGrille.DemiPension", R.FDemiPension);
  LireBooleen(AProps, u"RenduGrille.QuadrillerFond", R.FQuadrillerFond);
  R.FCouleurCoursUni = TColor(AProps.Get(u"RenduGrille.CouleurCoursUni", Integer(R.FCouleurCoursUni)));
  LireEnsemble(AProps, u"RenduGrille.Disponibilites", R.FDisponibilites);
  FPiedGrilles = AProps.Get(u"PiedGrilles", FPiedGrilles);
  LireBooleen(AProps, u"AutoriserRepetitionGrilles", FAutoriserRepetitionGrilles);
  // Without this node the font keeps its present settings.
  if (AProps.ProprieteExiste(u"PoliceTranches"))
    FPoliceTranches.LireProps(*AProps.GetAvecException(u"PoliceTranches").VersProprietes());
  const double Largeur = double(AProps.Get(u"LargeurMaxTranche", static_cast<long double>(FLargeurMaxTranche)));
  // The finite test comes first because std::clamp would return a NaN unchanged. NaN and infinity
  // become 0, as does -2, and 2500 becomes 1000.
  FLargeurMaxTranche = std::isfinite(Largeur) ? std::clamp(Largeur, 0.0, LongueurMax) : 0.0;
  LireBooleen(AProps, u"AucunePrecisionPeriode", FAucunePrecisionPeriode);
  // The key ends in 2 although the field does not. EcrireProps uses the same spelling, and the two
  // must stay equal.
  LireBooleen(AProps, u"PreciserLaQuinzaine2", FPreciserLaQuinzaine);
  LireBooleen(AProps, u"LegendePriorite", FLegendePriorite);
  LireEnsemble(AProps, u"FiltresCours", FFiltreCours);
}

void TOptionsImprimableGrille::EcrireProps(TProprietes& AProps) const {
  TOptionsImprimable::EcrireProps(AProps);
  const TRenduGrille& R = FRenduGrille;
  AjouterEntier(AProps, u"NbGrillesMaxParPage", FNbGrillesMaxParPage);
  AjouterBooleen(AProps, u"OptimiserNbGrillesParPage", FOptimiserNbGrillesParPage);
  AjouterBooleen(AProps, u"AutoriserSautPageAnticipe", FAutoriserSautPageAnticipe);
  AjouterBooleen(AProps, u"IgnorerGrillesVides", FIgnorerGrillesVides);
  AjouterEntier(AProps, u"HorairesAffiches", FHorairesAffiches);
  AjouterEnsemble(AProps, u"PositionsHoraire", FPositionsHoraire);
  AjouterEnsemble(AProps, u"PositionsTranche", FPositionsTranche);
  // The parent node is added before the keys under it, as for JoursUtiles and PoliceTranches
  // below.
  AjouterSousArbre(AProps, u"RenduGrille");
  AjouterBooleen(AProps, u"RenduGrille.SeulementHorairesUtiles", R.FSeulementHorairesUtiles);
  AjouterBooleen(AProps, u"RenduGrille.SeulementTranchesUtiles", R.FSeulementTranchesUtiles);
  AjouterEntier(AProps, u"RenduGrille.iHeureDebut", R.FHeureDebut);
  AjouterEntier(AProps, u"RenduGrille.iHeureFin", R.FHeureFin);
  AjouterBooleen(AProps, u"DatesJourParJour", FDatesJourParJour);
  AjouterSousArbre(AProps, u"RenduGrille.JoursUtiles");
  // Keys are numbered by position in the list, not by day: {2, 4} is stored as iJour0 = 2 and
  // iJour1 = 4, so LireProps finds the days in the same order.
  for (size_t I = 0; I < R.FJoursUtiles.size(); ++I)
    AjouterEntier(AProps, u"RenduGrille.JoursUtiles.iJour" + IntToStr(I), R.FJoursUtiles[I]);
  AjouterBooleen(AProps, u"RenduGrille.HorairesEnLignes", R.FHorairesEnLignes);
  AjouterBooleen(AProps, u"RenduGrille.EncadrerTranches", R.FEncadrerTranches);
  AjouterBooleen(AProps, u"RenduGrille.EncadrerHoraires", R.FEncadrerHoraires);
  AjouterBooleen(AProps, u"RenduGrille.DemiPension", R.FDemiPension);
  AjouterBooleen(AProps, u"RenduGrille.QuadrillerFond", R.FQuadrillerFond);
  AjouterEntier(AProps, u"RenduGrille.CouleurCoursUni", Integer(R.FCouleurCoursUni));
  AjouterEnsemble(AProps, u"RenduGrille.Disponibilites", R.FDisponibilites);
  AProps.Ajouter(u"PiedGrilles", TProprietes::TypeValeurProp::DepuisString(FPiedGrilles));
  AjouterBooleen(AProps, u"AutoriserRepetitionGrilles", FAutoriserRepetitionGrilles);
  AjouterSousArbre(AProps, u"PoliceTranches");
  // Fetches the node added just above, so that step must come first; the font then writes its own
  // keys into it.
  FPoliceTranches.EcrireProps(*AProps.GetAvecException(u"PoliceTranches").VersProprietes());
  AProps.Ajouter(u"LargeurMaxTranche", TProprietes::TypeValeurProp::DepuisExtended(FLargeurMaxTranche));
  AjouterBooleen(AProps, u"AucunePrecisionPeriode", FAucunePrecisionPeriode);
  AjouterBooleen(AProps, u"PreciserLaQuinzaine2", FPreciserLaQuinzaine);
  AjouterBooleen(AProps, u"LegendePriorite", FLegendePriorite);
  AjouterEnsemble(AProps, u"FiltresCours", FFiltreCours);
}

}  // namespace qv
