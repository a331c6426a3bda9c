// The stand-ins of the week grid's and hour labels' services that the server's own code calls
// (the base's list has no parameter services): each operation records its call and sets its value through
// the parameter object's setter (one command per change, its range checks raising), registered
// for the server's own code only.
#pragma once

#include "core/base/Types.h"
#include "school/services/communication/I_ServicesParametresGrille.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

class TServiceParametresGrilleProvisoire : public TServiceEnregistreur, public virtual IServiceParametresGrille {
  QV_CLASSE(TServiceParametresGrilleProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceParametresGrille)
 public:
  TServiceParametresGrilleProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // A day outside 0 to 6 is refused.
  void ModifierJourOuvre(Cardinal AIndiceJour, Boolean AEstOuvre) override;
  void ModifierPlacesParSequence(Cardinal AValeur) override;
  void ModifierSequencesParJour(Cardinal AValeur) override;
  void ModifierDureeSequence(Double AValeur) override;
  // The courses are not moved with the first day (the course services do that).
  void ModifierPremierJourSemaine(Cardinal AValeur, Boolean AAvecMiseAjourBase) override;
  void ModifierJoursConcernesDemiPension(Cardinal AJour, Boolean AValeur) override;
  void ModifierDemiPensionServiceRemplissage(Cardinal AService, const TypeRemplissage& AValeur) override;
  void ModifierDemiPensionServiceActif(Cardinal AService, Boolean AValeur) override;
  void MettreDemiPensionServicesInactifFrom(Cardinal AService) override;
  void ModifierDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur) override;
  void ModifierDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin) override;
  void ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) override;
  void ModifierDemiPensionActivations(Boolean AActivation, Boolean AActivationRepartition) override;
  void ModifierJourneeContinue(Boolean AValeur) override;
  void ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, Boolean AValeur) override;
  void ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, Byte AValeur) override;
  void ModifierJoursLibres(TypeDemiJournee ADemiJour, Cardinal AJour, Boolean AVAleur) override;
  void ModifierAvecHeuresPleinesApresMidi(Boolean AValeur) override;
  void ModifierGrilleImposeeparKRT(Boolean AValeur) override;
  void ModifierPlaceDemiJourneeAbsence(Cardinal AValeur) override;

 private:
  TParametresGrille& Grille();
};

class TServiceParametresLibelleProvisoire : public TServiceEnregistreur, public virtual IServiceParametresLibelle {
  QV_CLASSE(TServiceParametresLibelleProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceParametresLibelle)
 public:
  TServiceParametresLibelleProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void ModifierLibelleSemaineA(const String& AValeur) override;
  void ModifierLibelleSemaineB(const String& AValeur) override;
  void ModifierHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TDateTime AHoraire) override;
  void ModifierStrLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, const String& AStrHeure) override;
  void ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TypeSortie ATypeSortie,
                                           Boolean AVisible) override;
  void RemplirLibelleHeures(Cardinal APlaceDebut, TypePositionPlage APositionPlage, Boolean ARepercuter,
                            Boolean ADepuisSaisie, TDateTime AHoraire) override;
  void ModifierStrSequence(Cardinal APlace, const String& AValeur) override;
  void ModifierAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie, Boolean AValeur) override;
  void RemplirSequencesParDefaut() override;

 private:
  TParametresLibelle& Libelles();
};

}  // namespace qv
