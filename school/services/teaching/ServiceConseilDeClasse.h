// The class councils' service: councils made for classes with their teaching teams, summoned
// delegates and initial unavailabilities; classes added; teachers and staff made obligatory (the
// council unplaced, when asked, rather than double-booked, after the council sheet's diagnostic);
// the session's dates and the school year followed; councils copied into another session;
// participants removed; councils deleted with what hangs on them. Courses and their links change
// only through the low-level course service, courses are deleted through the course API: both
// are declared with the teaching services, so this service lives beside them.
#pragma once

#include <functional>

#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiConseilDeClasse;
struct IServiceCours_DirectBasNiveau;
struct IServiceIndisponibiliteConseil;

// The colour of a council whose classes do not share one.
inline constexpr Cardinal cCouleurConseilClassesDiverses = 0x0099FFFF;

class TServiceConseilDeClasse : public TServiceTableDorvan<IServiceConseilDeClasse, TXiConseilDeClasse> {
  QV_CLASSE(TServiceConseilDeClasse)
 public:
  // Registers itself in the list (mask 10) with its conversions, the resource number by its kind.
  TServiceConseilDeClasse(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeConseilDeClasse& AConseilDeClasse, Cardinal& ANumeroCree) override;
  // The session and the course are required.
  void Creer(Cardinal ANumeroSession, Cardinal ANumeroCours, Cardinal& ANumeroCree) override;
  // One council per class, each in a level of its own: a failing class leaves none behind.
  // Successes are not counted.
  TRef<IResultat> NouveauxParClasseTableau(Cardinal ANumeroSession, const TCardinalDynArray& ATableauClasses,
                                           const TCardinalDynArray& ATableauPeriodesCalendrier,
                                           Cardinal ANumeroSessionPourPresence, Boolean AAvecTouteLEquipe,
                                           Boolean AConserverCritereObligatoire, TCardinalDynArray& AConseilsCrees,
                                           TypeOptionOperationTableau AOption) override;
  void NouveauAvecClasses(Cardinal ANumeroSession, const TCardinalDynArray& ATableauClasses,
                          const TCardinalDynArray& ATableauPeriodesCalendrier, Cardinal ANumeroSessionPourPresence,
                          Boolean AAvecTouteLEquipe, Boolean AConserverCritereObligatoire,
                          Cardinal& AConseilCree) override;
  void AjouterClasses(Cardinal ANumeroConseilDeClasse, const TCardinalDynArray& ATableauClasses,
                      const TCardinalDynArray& ATableauPeriodesCalendrier, Cardinal ANumeroSessionPourPresence,
                      Boolean AAvecTouteLEquipe, Boolean AConserverCritereObligatoire) override;
  void ModifierClotureNotes(Cardinal ANumeroConseilDeClasse, TDateTime AClotureNotes) override;
  void ModifierCouleurConseil(Cardinal ANumeroConseilDeClasse, Cardinal ACouleurConseil) override;
  // A shift that would bring the council's place below 0 unplaces it.
  void TraiterSurModificationPlageDates(Cardinal ANumeroConseilDeClasse, TDateTime ADateDebut, TDateTime ADateFin,
                                        Integer AOffSetDateDebut, Integer AOffSetDateFin) override;
  void TraiterSurChangementAnneeScolaire(Cardinal ANumeroConseilDeClasse, Boolean ADepositionner,
                                         Cardinal APlacesDansSession) override;
  void EnleverRessourceDuGenre(Cardinal ANumeroConseilDeClasse, Cardinal ANumeroRessource,
                               TypeGenreRessource AGenreRessource) override;
  void DupliquerDansSession(Cardinal ANumeroConseilDeClasse, Cardinal ANoSessionCible, Boolean ADepositionnerConseils,
                            Boolean ADupliquerIndispos, Cardinal& ANoConseilCree) override;
  // Refusals by rule (not summoned, a president or main teacher made not obligatory, a clash
  // without leave to unplace) change nothing and count as done.
  TRef<IResultat> SetObligatoireTableauPersonnelsDansTableau(const TCardinalDynArray& ATableauPersonnels,
                                                             const TCardinalDynArray& ATableauConseilsDeClasse,
                                                             Boolean AObligatoire,
                                                             TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
                                                             Boolean ADepositionnerConseil,
                                                             TCardinalDynArray& AConseilsDepositionnes,
                                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SetObligatoireTableauProfsDansTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                        const TCardinalDynArray& ATableauConseils, Boolean AObligatoire,
                                                        TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
                                                        Boolean ADepositionnerConseil,
                                                        TCardinalDynArray& AConseilsDepositionnes,
                                                        TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
      const TCardinalDynArray& ATableauConseilsDeClasse, Cardinal ANumeroProfesseur, Boolean AAjouterRessourceDansConseil,
      TypeDiagnosticsConseil AContraintesAPrendreEnCompte, TCardinalDynArray& AConseilsDepositionnes,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> TraiterTableauSurModificationPlageDates(const TCardinalDynArray& ATableauConseilsDeClasse,
                                                          TDateTime ADateDebut, TDateTime ADateFin,
                                                          Integer AOffSetDateDebut, Integer AOffSetDateFin,
                                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> TraiterTableauSurChangementAnneeScolaire(const TCardinalDynArray& ATableauConseilsDeClasse,
                                                           Boolean ADepositionner, Cardinal APlacesDansSession,
                                                           TypeOptionOperationTableau AOption) override;
  void EnleverProfesseur(Cardinal ANumeroProfesseur, Cardinal ANumeroSession) override;
  // Its summonses, its unavailabilities, the council, then its course; all or nothing.
  void Supprimer(Cardinal ANumeroConseilDeClasse) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauConseilsDeClasse,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 private:
  TRef<IServiceCours_DirectBasNiveau> CoursDirect() const;
  Cardinal CreerPourSession(Cardinal ASession);
  void CreerIndisponibilitesInitiales(Cardinal AConseil, Cardinal ASession);
  void AjouterClassesAuConseil(Cardinal AConseil, const TCardinalDynArray& AClasses,
                               const TCardinalDynArray& APeriodesCalendrier, Cardinal ASessionPresence,
                               Boolean AAvecTouteLEquipe, Boolean AConserverCritereObligatoire);
  void LierRessource(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource, bool AObligatoire);
  void Depositionner(Cardinal ACours);
  TRef<IServiceIndisponibiliteConseil> IndisposConseil() const;
  void ModifierChangementAnnee(Cardinal AConseil, Boolean ADepositionner, Cardinal APlacesDansSession);
  // Whether the council was unplaced for the teacher's clash; false when nothing changed.
  // AOperation for each person and, inside, each council, the council being the element of the
  // modification's partial result; successes not counted.
  TRef<IResultat> ParPersonneEtConseil(const TCardinalDynArray& APersonnes, const TCardinalDynArray& AConseils,
                                       TypeOptionOperationTableau AOption,
                                       const std::function<void(Cardinal, Cardinal)>& AOperation);
  bool ObligationProfesseur(Cardinal AProfesseur, Cardinal AConseil, bool AObligatoire,
                            TypeDiagnosticsConseil AContraintes, bool ADepositionner, bool AVerifierPresence);
};

}  // namespace qv
