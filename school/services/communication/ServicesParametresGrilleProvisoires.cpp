/*
 * Applies changes to the grid and label parameters of a school base through two services that
 * share one pattern. An operation first hands its name and numeric arguments to Enregistrer, then
 * fetches the parameter object from the base and calls one setter on it. Because the record comes
 * first, Enregistrer has already run when a range check or a setter raises. Neither class declares
 * a field of its own, so the values live in the base's parameter objects. Text arguments reach the
 * setter but not the record.
 */
#include "school/services/communication/ServicesParametresGrilleProvisoires.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceParametresGrilleProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceParametresLibelleProvisoire, TServiceEnregistreur)
QV_DEFINIR_GETTER_SERVICE(IServiceParametresGrille, GetServiceParametresGrille)
QV_DEFINIR_GETTER_SERVICE(IServiceParametresLibelle, GetServiceParametresLibelle)

TServiceParametresGrilleProvisoire::TServiceParametresGrilleProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceParametresGrille>(cMasqueServiceServeurSeul);
}

// Looked up again at each call, so no reference is held between operations. The base must be a
// TBaseXiDor: the cast is made on a reference, so another kind of base raises std::bad_cast
// instead of giving nil. The parameter object must exist too, since the result is dereferenced at
// once.
TParametresGrille& TServiceParametresGrilleProvisoire::Grille() {
  return *dynamic_cast<TBaseXiDor&>(*BaseXi()).Parametres<TParametresGrille>();
}

void TServiceParametresGrilleProvisoire::ModifierJourOuvre(Cardinal AIndiceJour, Boolean AEstOuvre) {
  // The double() conversions are required: inside braces C++ refuses to narrow an integer or
  // Boolean variable to floating point. Day 2 opened is passed as {2, 1}, day 2 closed as {2, 0}.
  Enregistrer(u"ModifierJourOuvre", {double(AIndiceJour), double(AEstOuvre)});
  // J is a working copy of the whole set of days. Changing it has no effect on the grid until
  // SetJoursOuvres receives it below, with the other days as they were read.
  TypeJoursOuvres J = Grille().GetJoursOuvres();
  // Must stay ahead of the indexing, which would otherwise go past the end. With seven days, index
  // 6 passes and 7 raises, leaving the grid unchanged.
  if (AIndiceJour >= J.size()) throw ERangeError(u"Jour hors de la semaine : " + IntToStr(static_cast<Integer>(AIndiceJour)));
  J[AIndiceJour] = AEstOuvre;
  Grille().SetJoursOuvres(J);
}
void TServiceParametresGrilleProvisoire::ModifierPlacesParSequence(Cardinal AValeur) {
  Enregistrer(u"ModifierPlacesParSequence", {double(AValeur)});
  Grille().SetPlacesParSequence(AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierSequencesParJour(Cardinal AValeur) {
  Enregistrer(u"ModifierSequencesParJour", {double(AValeur)});
  Grille().SetSequencesParJour(AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierDureeSequence(Double AValeur) {
  // No conversion here, as AValeur is already a Double and nothing is narrowed.
  Enregistrer(u"ModifierDureeSequence", {AValeur});
  Grille().SetDureeSequence(AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierPremierJourSemaine(Cardinal AValeur, Boolean AAvecMiseAjourBase) {
  // AAvecMiseAjourBase goes into the record only; the setter call is the same whether it is true
  // or false.
  Enregistrer(u"ModifierPremierJourSemaine", {double(AValeur), double(AAvecMiseAjourBase)});
  Grille().SetPremierJourSemaine(AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierJoursConcernesDemiPension(Cardinal AJour, Boolean AValeur) {
  Enregistrer(u"ModifierJoursConcernesDemiPension", {double(AJour), double(AValeur)});
  Grille().SetJourConcerneDemiPension(AJour, AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierDemiPensionServiceRemplissage(Cardinal AService,
                                                                               const TypeRemplissage& AValeur) {
  // AValeur is not a number and stays out of the record, so two calls giving the same service
  // different values are recorded alike.
  Enregistrer(u"ModifierDemiPensionServiceRemplissage", {double(AService)});
  Grille().SetRemplissageServiceDemiPension(AService, AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierDemiPensionServiceActif(Cardinal AService, Boolean AValeur) {
  Enregistrer(u"ModifierDemiPensionServiceActif", {double(AService), double(AValeur)});
  Grille().SetServiceDemiPensionActif(AService, AValeur);
}
void TServiceParametresGrilleProvisoire::MettreDemiPensionServicesInactifFrom(Cardinal AService) {
  Enregistrer(u"MettreDemiPensionServicesInactifFrom", {double(AService)});
  // The service number is a starting point, not a single target; how far the deactivation reaches
  // is decided in the parameter object, not here.
  Grille().DesactiverServicesDemiPensionDepuis(AService);
}
void TServiceParametresGrilleProvisoire::ModifierDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur) {
  Enregistrer(u"ModifierDemiPensionServiceEffectif", {double(AService), double(AValeur)});
  Grille().SetEffectifServiceDemiPension(AService, AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut,
                                                                            Cardinal AFin) {
  Enregistrer(u"ModifierDemiPensionServiceDebutFin", {double(AService), double(ADebut), double(AFin)});
  // Both bounds travel in one call, so the setter can judge them as a pair. Two separate calls
  // would pass through a state mixing the new start with the old end.
  Grille().SetServiceDemiPensionDebutFin(AService, ADebut, AFin);
}
void TServiceParametresGrilleProvisoire::ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) {
  Enregistrer(u"ModifierDemiPensionDebutFin", {double(ADebut), double(AFin)});
  // Takes no service number: these bounds belong to the half-board as a whole, unlike those set by
  // ModifierDemiPensionServiceDebutFin.
  Grille().SetDemiPensionDebutFin(ADebut, AFin);
}
void TServiceParametresGrilleProvisoire::ModifierDemiPensionActivations(Boolean AActivation,
                                                                        Boolean AActivationRepartition) {
  Enregistrer(u"ModifierDemiPensionActivations", {double(AActivation), double(AActivationRepartition)});
  Grille().SetDemiPensionActivations(AActivation, AActivationRepartition);
}
void TServiceParametresGrilleProvisoire::ModifierJourneeContinue(Boolean AValeur) {
  Enregistrer(u"ModifierJourneeContinue", {double(AValeur)});
  Grille().SetJourneeContinue(AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse,
                                                                   Boolean AValeur) {
  // The enumeration is recorded as its underlying number, so reordering its values would change
  // what a recorded number means.
  Enregistrer(u"ModifierInterClasseActive", {double(AInterClasse), double(AValeur)});
  Grille().SetInterClasseActive(AInterClasse, AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse,
                                                                  Byte AValeur) {
  Enregistrer(u"ModifierInterClassePlace", {double(AInterClasse), double(AValeur)});
  Grille().SetPlaceInterClasse(AInterClasse, AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierJoursLibres(TypeDemiJournee ADemiJour, Cardinal AJour,
                                                             Boolean AVAleur) {
  // The half-day comes before the day, in the record as in the setter. AJour is not checked here,
  // unlike in ModifierJourOuvre; any refusal comes from the setter.
  Enregistrer(u"ModifierJoursLibres", {double(ADemiJour), double(AJour), double(AVAleur)});
  Grille().SetJourLibre(ADemiJour, AJour, AVAleur);
}
void TServiceParametresGrilleProvisoire::ModifierAvecHeuresPleinesApresMidi(Boolean AValeur) {
  Enregistrer(u"ModifierAvecHeuresPleinesApresMidi", {double(AValeur)});
  Grille().SetAvecHeuresPleinesApresMidi(AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierGrilleImposeeparKRT(Boolean AValeur) {
  // The recorded name follows the operation's spelling, with a small "par", which differs from the
  // setter's "Par".
  Enregistrer(u"ModifierGrilleImposeeparKRT", {double(AValeur)});
  Grille().SetGrilleImposeeParKRT(AValeur);
}
void TServiceParametresGrilleProvisoire::ModifierPlaceDemiJourneeAbsence(Cardinal AValeur) {
  Enregistrer(u"ModifierPlaceDemiJourneeAbsence", {double(AValeur)});
  Grille().SetPlaceDemiJourneeAbsence(AValeur);
}

TServiceParametresLibelleProvisoire::TServiceParametresLibelleProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                         TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceParametresLibelle>(cMasqueServiceServeurSeul);
}

// The counterpart of Grille() for the labels, with the same preconditions: a TBaseXiDor that holds
// its label parameters.
TParametresLibelle& TServiceParametresLibelleProvisoire::Libelles() {
  return *dynamic_cast<TBaseXiDor&>(*BaseXi()).Parametres<TParametresLibelle>();
}

void TServiceParametresLibelleProvisoire::ModifierLibelleSemaineA(const String& AValeur) {
  // The empty list means that the record shows a change of label but not the new text.
  Enregistrer(u"ModifierLibelleSemaineA", {});
  Libelles().SetLibelleSemaineA(AValeur);
}
void TServiceParametresLibelleProvisoire::ModifierLibelleSemaineB(const String& AValeur) {
  Enregistrer(u"ModifierLibelleSemaineB", {});
  Libelles().SetLibelleSemaineB(AValeur);
}
void TServiceParametresLibelleProvisoire::ModifierHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                                      TDateTime AHoraire) {
  // AHoraire needs no double(), unlike the enumeration and the place, because a TDateTime converts
  // without narrowing.
  Enregistrer(u"ModifierHeureLibelleHoraire", {double(APosition), double(APlace), AHoraire});
  Libelles().SetHeureLibelleHoraire(APosition, APlace, AHoraire);
}
void TServiceParametresLibelleProvisoire::ModifierStrLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                                    const String& AStrHeure) {
  // Position and place identify the label that changed; AStrHeure itself is left out, being text.
  Enregistrer(u"ModifierStrLibelleHoraire", {double(APosition), double(APlace)});
  Libelles().SetStrLibelleHoraire(APosition, APlace, AStrHeure);
}
void TServiceParametresLibelleProvisoire::ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition,
                                                                              Cardinal APlace, TypeSortie ATypeSortie,
                                                                              Boolean AVisible) {
  // Visibility is set for one ATypeSortie at a time, so showing a label in several outputs takes
  // one call for each.
  Enregistrer(u"ModifierAfficherHeureLibelleHoraire",
              {double(APosition), double(APlace), double(ATypeSortie), double(AVisible)});
  Libelles().SetAfficherHeureLibelleHoraire(APosition, APlace, ATypeSortie, AVisible);
}
void TServiceParametresLibelleProvisoire::RemplirLibelleHeures(Cardinal APlaceDebut, TypePositionPlage APositionPlage,
                                                               Boolean ARepercuter, Boolean ADepuisSaisie,
                                                               TDateTime AHoraire) {
  // The place comes before the position here, the reverse of the other hour label operations. In
  // the record both are plain doubles, so the compiler would not catch a swap.
  Enregistrer(u"RemplirLibelleHeures",
              {double(APlaceDebut), double(APositionPlage), double(ARepercuter), double(ADepuisSaisie), AHoraire});
  Libelles().RemplirLibelleHeures(APlaceDebut, APositionPlage, ARepercuter, ADepuisSaisie, AHoraire);
}
void TServiceParametresLibelleProvisoire::ModifierStrSequence(Cardinal APlace, const String& AValeur) {
  // Only the place is recorded, the new text being left out.
  Enregistrer(u"ModifierStrSequence", {double(APlace)});
  Libelles().SetStrSequence(APlace, AValeur);
}
void TServiceParametresLibelleProvisoire::ModifierAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie,
                                                                    Boolean AValeur) {
  Enregistrer(u"ModifierAffichageSequence", {double(APlace), double(ATypeSortie), double(AValeur)});
  Libelles().SetAffichageSequence(APlace, ATypeSortie, AValeur);
}
void TServiceParametresLibelleProvisoire::RemplirSequencesParDefaut() {
  // The empty list is complete here, since the operation takes no arguments.
  Enregistrer(u"RemplirSequencesParDefaut", {});
  Libelles().RemplirSequencesParDefaut();
}

QV_SERVICE_LOCAL(TServiceParametresGrilleProvisoire)
QV_SERVICE_LOCAL(TServiceParametresLibelleProvisoire)

}  // namespace qv
