#include "school/tables/timetable/UtilitaireDor_Duree.h"

#include <cmath>
#include <memory>

#include "core/base/Format.h"
#include "core/objets/Mathematique.h"
#include "core/objets/Times.h"

namespace qv {

namespace {

struct TFormateurs {
  std::unique_ptr<TCustomFormateurDuree> HeuresEtMinutes, HeuresEtMinutesEtSecondes, HeuresEtCentiemes, Debogage,
      HeuresEtCentiemesMinimise;
  bool FinalisationDemandee = false;
};

// Never destroyed: the finalisation frees the formatters whenever it runs, and it may run after
// the statics made since its handler was registered have been destroyed.
TFormateurs& Formateurs() {
  static TFormateurs& F = *new TFormateurs;
  return F;
}

String SeparateurMilliers() { return String(1, FormatSettings().ThousandSeparator); }

// Makes the formatter on first use; the first one made asks for the finalisation.
template <typename F>
const TCustomFormateurDuree& Obtenir(std::unique_ptr<TCustomFormateurDuree>& AFormateur, void (*AFinaliser)(), F ACreer) {
  TFormateurs& L = Formateurs();
  if (!L.FinalisationDemandee) {
    TClasseFinalisable::DemanderFinalisation(AFinaliser);
    L.FinalisationDemandee = true;
  }
  if (!AFormateur) AFormateur = ACreer();
  return *AFormateur;
}

}  // namespace

String TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstIndefinie() || ADuree.EstInfinie()) return {};
  return TCustomTime::CentihourToString(EnNombreCentiemes(ADuree), true);
}

void TOutilDuree::Finaliser() {
  TFormateurs& L = Formateurs();
  L.HeuresEtMinutes.reset();
  L.HeuresEtMinutesEtSecondes.reset();
  L.HeuresEtCentiemes.reset();
  L.Debogage.reset();
  L.HeuresEtCentiemesMinimise.reset();
  L.FinalisationDemandee = false;
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtMinutes() {
  return Obtenir(Formateurs().HeuresEtMinutes, &Finaliser, [] {
    return std::make_unique<TFormateurDureeEnHeuresEtMinutes>(String(1, TCustomTime::Reglages().FLettreHeure), String(),
                                                              SeparateurMilliers());
  });
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtMinutesEtSecondes() {
  return Obtenir(Formateurs().HeuresEtMinutesEtSecondes, &Finaliser, [] {
    const TCustomTime::TReglages& R = TCustomTime::Reglages();
    return std::make_unique<TFormateurDureeEnHeuresEtMinutesEtSecondes>(
        String(1, R.FLettreHeure), R.FAbreviationMinute, R.FLettreSeconde, SeparateurMilliers());
  });
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtCentiemes() {
  return Obtenir(Formateurs().HeuresEtCentiemes, &Finaliser,
                 [] { return std::make_unique<TFormateurDureeEnHeuresEtCentiemes>(); });
}

const TCustomFormateurDuree& TOutilDuree::FormateurDebogage() {
  return Obtenir(Formateurs().Debogage, &Finaliser, [] { return std::make_unique<TFormateurDureePourDebogage>(); });
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtCentiemesMinimise() {
  return Obtenir(Formateurs().HeuresEtCentiemesMinimise, &Finaliser,
                 [] { return std::make_unique<TFormateurDureeEnHeuresEtCentiemesMinimise>(); });
}

String TOutilDuree::DureeEnChaine(TypeDuree ADuree) {
  return FModeAffichageDurees == 1 ? DureeEnChaineHeuresEtCentiemes(ADuree) : DureeEnChaineHeuresEtMinutes(ADuree);
}

TRef<TErreurChaineEnDuree> TOutilDuree::TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) {
  return FModeAffichageDurees == 1 ? ChaineHeuresEtCentiemesEnDuree(AChaine, ADuree)
                                   : ChaineHeuresEtMinutesEnDuree(AChaine, ADuree);
}

String TOutilDuree::DureeEnChaineHeuresEtMinutes(TypeDuree ADuree) {
  return FormateurHeuresEtMinutes().DureeEnChaine(ADuree);
}
String TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree) {
  return FormateurHeuresEtMinutesEtSecondes().DureeEnChaine(ADuree);
}
String TOutilDuree::DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree) {
  return FormateurHeuresEtCentiemes().DureeEnChaine(ADuree);
}
String TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree) {
  return FormateurHeuresEtCentiemesMinimise().DureeEnChaine(ADuree);
}
String TOutilDuree::DureeEnChaineDebug(TypeDuree ADuree) { return FormateurDebogage().DureeEnChaine(ADuree); }

TRef<TErreurChaineEnDuree> TOutilDuree::ChaineHeuresEtMinutesEnDuree(const String& AChaine, TypeDuree& ADuree) {
  return FormateurHeuresEtMinutes().TryChaineEnDuree(AChaine, ADuree);
}
TRef<TErreurChaineEnDuree> TOutilDuree::ChaineHeuresEtCentiemesEnDuree(const String& AChaine, TypeDuree& ADuree) {
  return FormateurHeuresEtCentiemes().TryChaineEnDuree(AChaine, ADuree);
}

TypeDuree TOutilDuree::NombrePlacesSHEnDuree(Double ANbPlaces, Cardinal APlacesParHeure) {
  return TypeDuree::Creer(ANbPlaces / (static_cast<Double>(APlacesParHeure) * 24.0));
}

Integer TOutilDuree::DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace) {
  if (ADureePlace.FValeur == 0.0) return TMethodesMathematique::CPlusInfini32;
  return TMethodesMathematique::PartieEntiere(ADuree / ADureePlace);
}

Integer TOutilDuree::DureeEnNombrePlacesSH(TypeDuree ADuree, Cardinal APlacesParHeure) {
  return TMethodesMathematique::ReelEnEntier(ADuree.FValeur * APlacesParHeure * 24.0, ArrondiAuPlusProche);
}

Integer TOutilDuree::DureeChaineEnMinutes(const String& AChaine) {
  TypeDuree L;
  if (TryChaineEnDuree(AChaine, L)) return 0;
  return DureeEnNombrePlacesSH(L, 60);
}

Cardinal TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                                 TypeArrondisSelonPasHoraire ATypesArrondi) {
  // A step that lasts nothing, or a duration that is no number, holds no count of steps.
  if (!(ADureePasHoraire.FValeur > 0.0) || !std::isfinite(ADuree.FValeur)) return 0;
  const Double Q = ADuree / ADureePasHoraire;
  const auto Borne = [](Double AValeur) -> Cardinal {
    if (!(AValeur > 0.0)) return 0;
    return AValeur >= 4294967295.0 ? 4294967295u : static_cast<Cardinal>(AValeur);
  };
  const Double N = std::nearbyint(Q);  // the default rounding mode: halves to even
  if (ADureePasHoraire * N == ADuree) return Borne(N);
  const auto Dans = [&](TypeArrondiSelonPasHoraire A) { return (ATypesArrondi >> A) & 1u; };
  if (Dans(asph_ExcesSiInferieurPasHoraire) && ADuree > 0.0 && ADuree < ADureePasHoraire) return 1;
  if (Dans(asph_Defaut)) return Borne(TMethodesMathematique::PartieEntiere(Q));
  if (Dans(asph_Exces)) return Borne(TMethodesMathematique::ReelEnEntier(Q, ArrondiParExces));
  return Borne(N);
}

}  // namespace qv
