#include "tests/support/school/services/people/AideJournalPersonnesStandIns.h"

namespace qv {
namespace test {

// Creer's result is dropped: the tests reach the recorder through AListe. No journal is passed, so
// its calls stand in its own record alone and never appear among a journal's lines.
void CreerEnregistreursEnseignement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  Creer<TIServiceSimulationProvisoire>(AListe, ABase);
}

void CreerServicesJournalisesPersonnes(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal) {
// The class name is pasted from the interface's, so hand-written forms such as
// TJournalIServiceHistorique are made exactly like the macro-made ones. An interface added here
// needs a class of that exact name taking the same three arguments.
#define QV_JOURNALISER_(I) Creer<TJournal##I>(AListe, ABase, AJournal);
  QV_SERVICES_SUIVI_PROVISOIRES_(QV_JOURNALISER_)
  QV_JOURNALISER_(IServiceRelationProfesseurProfesseurGEP)
  QV_SERVICES_EVALUATION_ESSAI_(QV_JOURNALISER_)
  QV_SERVICES_EMPLOI_DU_TEMPS_ESSAI_(QV_JOURNALISER_)
  QV_JOURNALISER_(IServiceModeleTravailAFaire)
  QV_JOURNALISER_(IServiceProgression)
  QV_JOURNALISER_(IServiceInternetRelationActualitePublic)
  QV_JOURNALISER_(IServiceInternetRelationEvenementPublic)
  QV_JOURNALISER_(IServiceInternetEvenement)
  QV_JOURNALISER_(IServiceInternetInfosDiverses)
  QV_JOURNALISER_(IServiceInternetReponseQuest)
  QV_JOURNALISER_(IServicePhotos)
  QV_JOURNALISER_(IServicePublication)
  QV_JOURNALISER_(IServiceService)
  QV_JOURNALISER_(IServiceRelationRessourceEleve)
  QV_JOURNALISER_(IServiceRelationRessourceEleveDor)
  QV_JOURNALISER_(IServiceInfosBrevetEleve)
  QV_JOURNALISER_(IServiceHistorique)
  QV_JOURNALISER_(IServiceSMSEnvoye)
  QV_JOURNALISER_(IServiceLettreEnvoyee)
  QV_JOURNALISER_(IServiceEleveGEP)
  QV_JOURNALISER_(IServiceResponsableGEP)
  QV_JOURNALISER_(IServiceRelationEleveGEPResponsableGEP)
  QV_JOURNALISER_(IServiceMatiere)
  QV_JOURNALISER_(IServiceRelationSpecialiteEtablissement)
  QV_JOURNALISER_(IServiceRelationOptionEtablissement)
  QV_JOURNALISER_(IServiceRelationFamille)
  QV_JOURNALISER_(IServiceFamilleGenerique)
  QV_JOURNALISER_(IServiceRelationClasseMatiere)
  QV_JOURNALISER_(IServiceRelationProfsIncompatibles)
  QV_JOURNALISER_(IServiceRelationProgressionProfesseur)
  QV_JOURNALISER_(IServiceRelationRemplacantMatiere)
  QV_JOURNALISER_(IServicePartieDeClasse)
  QV_JOURNALISER_(IServicePartition)
  QV_JOURNALISER_(IServiceSimulation)
  QV_JOURNALISER_(IServiceRelationClasseSimulation)
  QV_JOURNALISER_(IServiceRelationElevePilierDeCompetence)
  QV_JOURNALISER_(IServiceRelationClassePilierDeCompetence)
  QV_JOURNALISER_(IServiceRelationOrientationEtablissement)
  QV_JOURNALISER_(IServiceViolation)
  QV_JOURNALISER_(IServiceAbsenceRessource)
  QV_JOURNALISER_(IServiceRelationStageProfesseur)
  QV_JOURNALISER_(IServiceStage)
  QV_JOURNALISER_(IServiceRelationSessionDeStageRessource)
  QV_JOURNALISER_(IServiceRelationTravailAFaireEleve)
  QV_JOURNALISER_(IServiceVisaCahierDeTexte)
  QV_JOURNALISER_(IServiceRencontre)
  QV_JOURNALISER_(IServiceRelationRencontreResponsable)
  QV_JOURNALISER_(IServiceRelationRencontreMatiere)
  QV_JOURNALISER_(IServiceDisponibiliteRencontre)
  QV_JOURNALISER_(IServiceRelationClasseSessionRencontre)
  QV_JOURNALISER_(IServiceCommunication)
  QV_JOURNALISER_(IServiceCorrespondance)
  QV_JOURNALISER_(IServiceAbsenceInternat)
  QV_JOURNALISER_(IServiceBasesProfesseurs)
  QV_JOURNALISER_(IServicePunition)
  QV_JOURNALISER_(IServiceEntreprise)
  QV_JOURNALISER_(IServiceMaitreDeStage)
  QV_JOURNALISER_(IServiceProgrammationPunition)
  QV_JOURNALISER_(IServiceReportPunition)
  QV_JOURNALISER_(IServiceAbsenceEleve)
  QV_JOURNALISER_(IServiceRetard)
  QV_JOURNALISER_(IServiceSuiviAbsenceRetard)
  QV_JOURNALISER_(IServiceAbsenceRepas)
  QV_JOURNALISER_(IServiceStatsUtilisateurInternet)
  QV_JOURNALISER_(IServiceDispense)
  QV_JOURNALISER_(IServiceDossier)
  QV_JOURNALISER_(IServiceSanction)
#undef QV_JOURNALISER_
}

// The recording and the journalling stand-in of each interface the tests make by name.
template <class I>
struct TStandInEssai;
// Both primary templates stay undefined on purpose: an interface without a specialisation has no
// TClasse, so asking for it in this unit stops the compilation instead of making some default
// class.
template <class I>
struct TJournaliseEssai;

template <class I>
void CreerEnregistreurEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  Creer<typename TStandInEssai<I>::TClasse>(AListe, ABase);
}
// The specialisation comes before the explicit instantiation, which needs TClasse complete. The
// instantiation emits the function's body here, which lets other units link against the header's
// bare declaration; an interface not listed below fails at link time there.
#define QV_INSTANCIER_ENREGISTREUR_(I)                 \
  template <>                                          \
  struct TStandInEssai<I> {                            \
    using TClasse = T##I##Provisoire;                  \
  };                                                   \
  template void CreerEnregistreurEssai<I>(TListeProxiesServicesInvocables*, TBaseXi*);
// For the appraisals this gives the plain TIServiceAppreciationProvisoire, not TAppreciationEssai,
// whose own Modifier is reached only through the journalling form.
QV_SERVICES_EVALUATION_ESSAI_(QV_INSTANCIER_ENREGISTREUR_)
QV_INSTANCIER_ENREGISTREUR_(IServicePhotos)
#undef QV_INSTANCIER_ENREGISTREUR_

template <class I>
void CreerJournaliseEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal) {
  Creer<typename TJournaliseEssai<I>::TClasse>(AListe, ABase, AJournal);
}
// The pasted TJournal class is the one CreerServicesJournalisesPersonnes makes, so a test that
// makes a single link service gets the same lines as one that makes them all.
#define QV_INSTANCIER_JOURNALISE_(I)                   \
  template <>                                          \
  struct TJournaliseEssai<I> {                         \
    using TClasse = TJournal##I;                       \
  };                                                   \
  template void CreerJournaliseEssai<I>(TListeProxiesServicesInvocables*, TBaseXi*, TJournalEssai*);
QV_INSTANCIER_JOURNALISE_(IServiceRelationOrientationEtablissement)
QV_INSTANCIER_JOURNALISE_(IServiceRelationSpecialiteEtablissement)
QV_INSTANCIER_JOURNALISE_(IServiceRelationOptionEtablissement)
#undef QV_INSTANCIER_JOURNALISE_

}  // namespace test
}  // namespace qv
