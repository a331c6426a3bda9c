// The students' deletion with its cascade, their guardians' detachment, the delegate status,
// the departure from the establishment and the change of school year.
#include <algorithm>
#include <iterator>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "services/ExceptionsServices.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/people/I_ServiceDossierMedical.h"
#include "school/services/life/ServiceAbsenceFormatGEP.interface.h"
#include "school/services/life/ServicePassageInfirmerie.interface.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/life/I_ServiceRelationTravailAFaireEleve.h"
#include "school/services/life/I_ServiceStage.h"
#include "school/services/teaching/ServiceRelationMatiereEleve.interface.h"
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/people/PhotosExistantes.h"
#include "school/services/people/ServiceEleve.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"
#include "school/tables/assessment/Requetes_Conseils.h"
#include "school/tables/assessment/Requetes_CompetenceEleve.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/services/life/RetraitResponsableRencontres.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/communication/Requetes_Sconet.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/communication/RelationsPublicsInternet.h"

namespace qv {

// Removes a student from the base in part or whole, and undoes what depends on him when he leaves,
// loses his delegate status or enters a new school year. Each operation asks Liste for the numbers
// of the dependent records, then hands them to the service that owns them, so the rules of that
// service apply. SupprimerEnCascade is the widest path, shared by the single, array and
// whole-table deletions; the departure and the change of year call narrower steps and reuse the
// guardian and delegate methods. Operations nest their DansTransaction calls, so a step can run
// alone or inside a larger one.
QV_RESOURCESTRING(SRetraitDernierDelegueRefuse,
                  u"Impossible de retirer le statut de délégué : tous les élèves sont délégués")

namespace {

// The cast is to a reference, so a base that is not a TBaseXiVlt raises std::bad_cast instead of
// giving a null pointer.
const TParametresAnnee& Annee(TBaseXi* ABase) { return *dynamic_cast<TBaseXiVlt&>(*ABase).Parametres<TParametresAnnee>(); }

}  // namespace

// The single place where the operations of this class turn a kind of list into record numbers.
// ANumero is the student for most kinds, but a meeting, a link, an exam or a meta-subject for
// others, and some kinds ignore it; AAutre counts for two kinds and is passed as 0 elsewhere. The
// numbers come back as a separate array, so a caller may delete the records while walking through
// it.
TCardinalDynArray TServiceEleve::Liste(TypeListeEleve AListe, Cardinal ANumero, Cardinal AAutre) {
  using L = TypeListeEleve;
  TBaseXi* Base = BaseXi();
  auto* Ressources = TableDeBase<TXiRelationRessourceEleve>(Base);
  switch (AListe) {
    case L::RelationsMatiere: return TableDeBase<TXiRelationMatiereEleve>(Base)->GetListeRelationsDEleve(ANumero);
    case L::RelationsGroupe: return Ressources->NumerosRelationsDElevePourGenre(TypeGenreRessource::Groupe, ANumero);
    case L::RelationsRessource: return Ressources->NumerosRelationsDEleve(ANumero);
    case L::RelationsPartieDeClasse: return Ressources->NumerosRelationsDElevePourGenre(TypeGenreRessource::PartieDivision, ANumero);
    case L::RelationsClasse: return Ressources->NumerosRelationsDElevePourGenre(TypeGenreRessource::Classe, ANumero);
    case L::PassagesInfirmerie: return TableDeBase<TXiPassageInfirmerie>(Base)->NumerosPassagesDEleve(ANumero);
    case L::PassagesAccompagnes: return TableDeBase<TXiPassageInfirmerie>(Base)->NumerosPassagesDAccompagnateur(ANumero);
    case L::RelationsMetaMatiere: return TableDeBase<TXiRelationMetaMatiereEleve>(Base)->NumerosRelationsDEleve(ANumero);
    // Both years share one scan of the table and differ by the year kind alone:
    // RelationsMatiereEnCours selects IA_EnCours, the other label IA_Precedente.
    case L::RelationsMatierePrecedentes:
    case L::RelationsMatiereEnCours: {
      const TypeGenreAnnee Genre = AListe == L::RelationsMatiereEnCours ? IA_EnCours : IA_Precedente;
      return NumerosArticlesTels(*TableDeBase<TXiRelationMatiereEleve>(Base), [&](const TypeRelationMatiereEleve& R) {
        return R.NumeroEleve == ANumero && R.GenreAnnee == Genre;
      });
    }
    case L::Historiques:
      return NumerosArticlesTels(*TableDeBase<TXiHistorique>(Base), [&](const TypeHistorique& H) {
        // The kind is tested as well as the number, because NumeroEleve may name a student or a
        // former student: history of former student 40 must not be taken for that of student 40.
        return H.GenreEleveHistorique == EH_Eleve && H.NumeroEleve == ANumero;
      });
    case L::MatieresDeMetaMatiere: return TableDeBase<TXiMatiere>(Base)->NumerosMatieresDeMetaMatiere(ANumero);
    case L::RelationsAMetaMatiere:
      return NumerosArticlesTels(*TableDeBase<TXiRelationMetaMatiereEleve>(Base), [&](const TypeRelationMetaMatiereEleve& R) {
        return R.NumeroEleve == ANumero && R.NumeroMetaMatiere == AAutre;
      });
    case L::InfosBrevet: return TableDeBase<TXiInfosBrevetEleve>(Base)->GetListeInfosBrevetDEleve(ANumero);
    case L::InfosBrevetP3: {
      const Cardinal P3 = TableDeBase<TXiInfosBrevetEleve>(Base)->GetNumeroInfosBrevetPalierP3(ANumero);
      // The table gives one number, 0 meaning none, turned here into a list of one or no element
      // so that callers can loop over it without a test.
      return P3 ? TCardinalDynArray{P3} : TCardinalDynArray{};
    }
    case L::Absences: return TableDeBase<TXiAbsenceEleve>(Base)->GetListeAbsencesDEleve(ANumero);
    case L::AbsencesFormatGEP:
      return NumerosArticlesTels(*TableDeBase<TXiAbsenceFormatGEP>(Base),
                                 [&](const TypeAbsenceFormatGEP& A) { return A.NumeroEleve == ANumero; });
    case L::AbsencesInternat: return TableDeBase<TXiAbsenceInternat>(Base)->GetListeAbsencesInternatDEleve(ANumero);
    case L::AbsencesRepas: return TableDeBase<TXiAbsenceRepas>(Base)->GetListeAbsencesRepasDEleve(ANumero);
    case L::Notes: return TableDeBase<TXiNoteDEleve>(Base)->GetListeNotesDEleve(ANumero);
    case L::Orientations: return TableDeBase<TXiOrientationEleve>(Base)->OrientationsDEleve(ANumero);
    case L::RelationsPeriodeNotation:
      return TableDeBase<TXiRelationPeriodeNotationEleve>(Base)->GetListeRelationsDEleve(ANumero);
    case L::RelationsActualitePublic:
      return NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationActualitePublic>(Base), InternetPublic_Eleve, ANumero);
    case L::RelationsPilierDeCompetence:
      return TableDeBase<TXiRelationElevePilierDeCompetence>(Base)->GetListeRelationsDEleve(ANumero);
    case L::ConvocationsConseil:
      return TableDeBase<TXiConvocationConseil>(Base)->GetListeConvocationsDeConvoque(ANumero, GCC_Eleve);
    case L::ConvocationsConseilAVenir: {
      const auto* Dor = dynamic_cast<TBaseXiDor*>(Base);
      const auto* Conseils = Dor ? Dor->Requetes<TRequetesConseils>() : nullptr;
      // A base that is not a TBaseXiDor, or has no such requests, gives an empty list.
      // EnleverContraintesDelegue then finds no coming summons to delete.
      return Conseils ? Conseils->ListeConvocationsAVenir(GCC_Eleve, ANumero) : TCardinalDynArray{};
    }
    case L::IndisponibilitesConseil:
      return TableDeBase<TXiIndisponibiliteParticipantConseil>(Base)->GetListeIndisponibilitesDeParticipant(ANumero,
                                                                                                          PC_Eleve);
    case L::Rencontres: return TableDeBase<TXiRencontre>(Base)->GetListeRencontresDEleve(ANumero);
    case L::RelationsRencontreResponsable: {
      auto* Rencontres = TableDeBase<TXiRencontre>(Base);
      auto* Liens = TableDeBase<TXiRelationRencontreResponsable>(Base);
      TCardinalDynArray R;
      // Starts from the guardian's links and keeps those whose meeting is about this student. A
      // guardian with links to meetings about students 5 and 8 gives, for student 5, the first
      // link only; a link whose meeting cannot be read is passed over.
      for (const Cardinal Lien : Liens->GetListeRelationsDeResponsable(AAutre)) {
        TypeRencontre M;
        if (Rencontres->LireArticle(Liens->Lire(Lien).NumeroRencontre, M) && M.NumeroEleve == ANumero) R.push_back(Lien);
      }
      return R;
    }
    case L::RencontreDeRelation: {
      TypeRelationRencontreResponsable Lien;
      // A link that is no longer there gives an empty list, not an error;
      // EnleverResponsableDesRencontres turns this into meeting 0.
      if (!TableDeBase<TXiRelationRencontreResponsable>(Base)->LireArticle(ANumero, Lien)) return {};
      return {Lien.NumeroRencontre};
    }
    case L::RelationsDeRencontre:
      return TableDeBase<TXiRelationRencontreResponsable>(Base)->GetListeRelationsDeRencontre(ANumero);
    case L::Dossiers: return TableDeBase<TXiDossier>(Base)->GetListeDossiersDEleve(ANumero);
    case L::Dispenses: return TableDeBase<TXiDispense>(Base)->GetListeDispensesDEleve(ANumero);
    case L::Communications: return TableDeBase<TXiCommunication>(Base)->GetListeNumerosParEleve(ANumero);
    case L::Punitions: return TableDeBase<TXiPunition>(Base)->GetListePunitionsDEleve(ANumero);
    case L::Retards: return TableDeBase<TXiRetard>(Base)->GetListeRetardsDEleve(ANumero);
    case L::Sanctions: return TableDeBase<TXiSanction>(Base)->GetListeSanctionsDEleve(ANumero);
    case L::LettresEnvoyees: return TableDeBase<TXiLettreEnvoyee>(Base)->GetListeNumerosParCible(ANumero, GIM_Eleve);
    case L::Stages: return TableDeBase<TXiStage>(Base)->GetListeNumerosParEleve(ANumero);
    case L::Publications: return TableDeBase<TXiPublication>(Base)->GetListeNumerosParRessource(ANumero, EleveEx);
    case L::RelationsTravailAFaire:
      return TableDeBase<TXiRelationTravailAFaireEleve>(Base)->GetListeRelationsDEleve(ANumero);
    case L::StatsEspaceEleve:
      return TableDeBase<TXiStatsUtilisateurInternet>(Base)->GetListeNumerosParUtilisateur(Espace_Eleve, ANumero);
    case L::StatsMobileEleve:
      return TableDeBase<TXiStatsUtilisateurInternet>(Base)->GetListeNumerosParUtilisateur(Mobile_Eleve, ANumero);
    case L::ElevesAvecPhoto: {
      // No photo list exists as such: it is all the students less those that ListeSansPhoto
      // returns. With students 1, 2, 3 and 2 without photo, the result is 1, 3.
      const TCardinalDynArray Tous = NumerosArticlesTels(*FTable, [](const TypeEleve&) { return true; });
      const TCardinalDynArray Sans = ListeSansPhoto(*Base, PHOTO_Eleve, Tous);
      TCardinalDynArray Avec;
      // set_difference needs both lists in ascending order; if either were unsorted, students
      // without a photo could stay in the result.
      std::ranges::set_difference(Tous, Sans, std::back_inserter(Avec));
      return Avec;
    }
    case L::RelationsFamille: return TableDeBase<TXiRelationFamille>(Base)->RelationsDElement(ANumero, FAM_Eleve);
    case L::ModificationsRessource:
      return TableDeBase<TXiModificationRessource>(Base)->NumerosModificationsDeRessource(ANumero, EleveEx);
    case L::ReponsesQuestionnaires: return TableDeBase<TXiInternetReponseQuest>(Base)->GetListeNumerosParEleve(ANumero);
    case L::RelationsService: return TableDeBase<TXiRelationEleveService>(Base)->GetListeRelationsDEleve(ANumero);
    case L::Appreciations: return TableDeBase<TXiAppreciation>(Base)->GetListeAppreciationsDEleve(ANumero);
    case L::AppreciationsAnnuelles:
      return TableDeBase<TXiAppreciationAnnuelle>(Base)->GetListeAppreciationsAnnuellesDEleve(ANumero);
    case L::RelationsJeuCoefficient:
      return TableDeBase<TXiRelationEleveJeuCoefficient>(Base)->GetListeRelationsDEleve(ANumero);
    case L::RelationsEvaluation: return TableDeBase<TXiRelationEvaluationEleve>(Base)->GetListeResultatsDEleve(ANumero);
    case L::RelationsSousItem: return TableDeBase<TXiRelationEleveSousItem>(Base)->GetListeRelationsDEleve(ANumero);
    case L::RelationsPartieGaev: {
      // Every student's links to a part of class of a partition carrying the Gaev flag.
      const auto* Parties = TableDeBase<TXiPartieDeClasse>(Base);
      const auto* Partitions = TableDeBase<TXiPartition>(Base);
      return NumerosArticlesTels(*Ressources, [&](const TypeRelationRessourceEleve& R) {
        if (R.GenreRessource != TypeGenreRessource::PartieDivision) return false;
        TypePartieDeClasse Partie{};
        TypePartition Partition{};
        // Goes from the link to the part of class, then to its partition. When either record
        // cannot be read the link is left out, since the flag is then unknown.
        return Parties->LireArticle(R.NumeroRessource, Partie) && Partitions->LireArticle(Partie.NumeroPartition, Partition) &&
               Partition.Gaev;
      });
    }
    case L::MetaMatieresExamen: {
      // The exam's meta-subjects in the exam's order.
      const auto* Liens = TableDeBase<TXiRelationExamenScolaireMetaMatiere>(Base);
      TCardinalDynArray R;
      for (const Cardinal Lien : Liens->GetListeRelationsDExamen(ANumero)) R.push_back(Liens->Lire(Lien).NumeroMetaMatiere);
      return R;
    }
  }
  // Reached for a value outside the enumeration, as each listed kind returns above.
  return {};
}

// The student's marks, each dated by its test.
std::vector<TNoteDatee> TServiceEleve::NotesDatees(Cardinal ANumeroEleve) {
  // A mark holds no date of its own here: the date is that of the test it names, read once per
  // mark.
  const TXiNoteDEleve& Notes = *TableDeBase<TXiNoteDEleve>(BaseXi());
  const TXiDevoir& Devoirs = *TableDeBase<TXiDevoir>(BaseXi());
  std::vector<TNoteDatee> R;
  for (const Cardinal N : Notes.GetListeNotesDEleve(ANumeroEleve))
    R.push_back({N, Devoirs.Lire(Notes.Lire(N).NumeroDevoir).DateDevoir});
  return R;
}
TDateTime TServiceEleve::DerniereDateResultatCompetence(Cardinal ANumeroEleve) {
  const auto* Dor = dynamic_cast<TBaseXiDor*>(BaseXi());
  const auto* Requetes = Dor ? Dor->Requetes<TRequetesCompetenceEleve>() : nullptr;
  // 0 stands for no result and also for a base without these requests. As the earliest possible
  // value it never wins against a real date in the comparisons of ModifierDateSortieEtablissement.
  return Requetes ? Requetes->GetDateDerniereEvaluation(ANumeroEleve) : 0;
}

Cardinal TServiceEleve::IdPrvDeEleve(Cardinal ANumeroEleve, bool& ADejaAttribue) {
  TypeEleve E;
  // The record's content is not used: the reading makes a missing student raise before an
  // identifier is looked for.
  FTable->LireArticleExistant(ANumeroEleve, E);
  return RequetesSconet(BaseXi()).GetIdPrvExportEleve(ANumeroEleve, ADejaAttribue);
}

// Runs without opening a transaction of its own, so callers must wrap it: Supprimer and
// SupprimerTous do. The dependent records go first and the student's record near the end, since
// many of the steps still look the student up. With APurgeDelegue the method stops before that end
// and the student remains, emptied of his year's data.
void TServiceEleve::SupprimerEnCascade(Cardinal N, Boolean AGestionParEleve, Boolean ASupprimerResponsablesIsoles,
                                       bool APurgeDelegue) {
  using L = TypeListeEleve;
  const TListeProxiesServicesInvocables* S = ListeProxies();
  constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
  // For the services called record by record. Liste is evaluated once, before the first operation,
  // so deleting records does not disturb the loop.
  const auto Chacun = [&](L AListe, const std::function<void(Cardinal)>& AOperation) {
    for (const Cardinal R : Liste(AListe, N, 0)) AOperation(R);
  };
  TypeEleve E;
  // This copy must be taken now: the medical file, login, address and staged student numbers are
  // read from it after the record itself has been deleted.
  FTable->LireArticleExistant(N, E);
  ServiceRecense<IServiceRelationMatiereEleve>(S)->SupprimerTableau(Liste(L::RelationsMatiere, N, 0), A);
  ServiceRecense<IServiceRelationFamille>(S)->SupprimerTableau(Liste(L::RelationsFamille, N, 0), A);
  // Skipped for a delegate who is being kept, as his council summons and unavailabilities must
  // survive the purge.
  if (!APurgeDelegue) EnleverContraintesDelegue(N, false);
  const TRef<IServiceRelationRessourceEleveDor> Dor = ServiceRecense<IServiceRelationRessourceEleveDor>(S);
  // Group links go first and one by one through the Dor service. The list built for the next step
  // is read afterwards, so it no longer contains them.
  Chacun(L::RelationsGroupe, [&](Cardinal R) { Dor->Detruire(R); });
  // A kept delegate loses his links to parts of class but not to his class; a deleted student
  // loses whatever resource links remain, class included.
  ServiceRecense<IServiceRelationRessourceEleve>(S)->SupprimerTableau(
      Liste(APurgeDelegue ? L::RelationsPartieDeClasse : L::RelationsRessource, N, 0), AGestionParEleve, false, false, A);
  // The meetings about the student go before his guardians are detached, so detaching finds no
  // meeting of his left to clear.
  ServiceRecense<IServiceRencontre>(S)->SupprimerTableau(Liste(L::Rencontres, N, 0), A);
  // With ASupprimerResponsablesIsoles, a guardian whose only student is this one is deleted along
  // with the link.
  DetacherDeSesResponsables(N, ASupprimerResponsablesIsoles);
  ServiceRecense<IServiceModificationRessource>(S)->SupprimerTableau(Liste(L::ModificationsRessource, N, 0), A);
  ServiceRecense<IServicePublication>(S)->SupprimerTableau(Liste(L::Publications, N, 0), A);
  const TRef<IServiceStatsUtilisateurInternet> Stats = ServiceRecense<IServiceStatsUtilisateurInternet>(S);
  Chacun(L::StatsEspaceEleve, [&](Cardinal R) { Stats->Supprimer(R); });
  // The student has statistics under two kinds of user, the web space and the mobile one, each
  // with its own list; both are needed to leave none behind.
  Chacun(L::StatsMobileEleve, [&](Cardinal R) { Stats->Supprimer(R); });
  ServiceRecense<IServiceInternetReponseQuest>(S)->SupprimerTableau(Liste(L::ReponsesQuestionnaires, N, 0), A);
  const TRef<IServiceRelationEleveService> Services = ServiceRecense<IServiceRelationEleveService>(S);
  Chacun(L::RelationsService, [&](Cardinal R) { Services->Supprimer(R); });
  ServiceRecense<IServiceAppreciation>(S)->SupprimerTableau(Liste(L::Appreciations, N, 0), A);
  const TRef<IServiceAppreciationAnnuelle> Annuelles = ServiceRecense<IServiceAppreciationAnnuelle>(S);
  Chacun(L::AppreciationsAnnuelles, [&](Cardinal R) { Annuelles->Supprimer(R); });
  ServiceRecense<IServiceRelationPeriodeNotationEleve>(S)->SupprimerTableau(Liste(L::RelationsPeriodeNotation, N, 0), A);
  const TRef<IServiceRelationEleveJeuCoefficient> Jeux = ServiceRecense<IServiceRelationEleveJeuCoefficient>(S);
  Chacun(L::RelationsJeuCoefficient, [&](Cardinal R) { Jeux->Supprimer(R); });
  const TRef<IServiceInfosBrevetEleve> Brevets = ServiceRecense<IServiceInfosBrevetEleve>(S);
  Chacun(L::InfosBrevet, [&](Cardinal R) { Brevets->Supprimer(R); });
  ServiceRecense<IServiceAbsenceEleve>(S)->SupprimerTableau(Liste(L::Absences, N, 0), A);
  const TRef<IServiceAbsenceFormatGEP> AbsencesGEP = ServiceRecense<IServiceAbsenceFormatGEP>(S);
  Chacun(L::AbsencesFormatGEP, [&](Cardinal R) { AbsencesGEP->Supprimer(R); });
  ServiceRecense<IServiceAbsenceInternat>(S)->SupprimerTableau(Liste(L::AbsencesInternat, N, 0), A);
  ServiceRecense<IServiceAbsenceRepas>(S)->SupprimerTableau(Liste(L::AbsencesRepas, N, 0), A);
  ServiceRecense<IServiceCommunication>(S)->SupprimerTableau(Liste(L::Communications, N, 0), A);
  ServiceRecense<IServiceDispense>(S)->SupprimerTableau(Liste(L::Dispenses, N, 0), A);
  ServiceRecense<IServiceDossier>(S)->SupprimerTableau(Liste(L::Dossiers, N, 0), A);
  const TRef<IServiceNoteDEleve> Notes = ServiceRecense<IServiceNoteDEleve>(S);
  Chacun(L::Notes, [&](Cardinal R) { Notes->Supprimer(R, true); });
  const TRef<IServiceOrientationEleve> Orientations = ServiceRecense<IServiceOrientationEleve>(S);
  Chacun(L::Orientations, [&](Cardinal R) { Orientations->Supprimer(R); });
  // The photo is found by the student's number, so it is removed here with the rest of a full
  // deletion and stays for a kept delegate.
  if (!APurgeDelegue) ServiceRecense<IServicePhotos>(S)->SupprimerPhoto(PHOTO_Eleve, N);
  const TRef<IServicePassageInfirmerie> Passages = ServiceRecense<IServicePassageInfirmerie>(S);
  Passages->SupprimerTableau(Liste(L::PassagesInfirmerie, N, 0), A);
  // Here the student only accompanied somebody else. The visit belongs to the other student, so it
  // is kept and its accompanying student set to 0.
  Chacun(L::PassagesAccompagnes, [&](Cardinal R) { Passages->ModifierAccompagnateur(R, 0); });
  ServiceRecense<IServicePunition>(S)->SupprimerTableau(Liste(L::Punitions, N, 0), A);
  ServiceRecense<IServiceRetard>(S)->SupprimerTableau(Liste(L::Retards, N, 0), A);
  ServiceRecense<IServiceSanction>(S)->SupprimerTableau(Liste(L::Sanctions, N, 0), A);
  ServiceRecense<IServiceStage>(S)->SupprimerTableau(Liste(L::Stages, N, 0), A);
  ServiceRecense<IServiceInternetRelationActualitePublic>(S)->SupprimerTableau(Liste(L::RelationsActualitePublic, N, 0), A);
  ServiceRecense<IServiceRelationEvaluationEleve>(S)->SupprimerTableau(Liste(L::RelationsEvaluation, N, 0), A);
  ServiceRecense<IServiceRelationElevePilierDeCompetence>(S)->SupprimerTableau(
      Liste(L::RelationsPilierDeCompetence, N, 0), A);
  ServiceRecense<IServiceRelationEleveSousItem>(S)->SupprimerTableau(Liste(L::RelationsSousItem, N, 0), A);
  ServiceRecense<IServiceRelationMetaMatiereEleve>(S)->SupprimerTableau(Liste(L::RelationsMetaMatiere, N, 0), A);
  ServiceRecense<IServiceRelationTravailAFaireEleve>(S)->SupprimerTableau(Liste(L::RelationsTravailAFaire, N, 0), A);
  // A lambda because the file is deleted at two different points: at once in a delegate's purge,
  // and after the history has been moved in a full deletion. Number 0 means that the student has
  // none.
  const auto DossierMedical = [&] {
    if (E.NumeroDossierMedical) ServiceRecense<IServiceDossierMedical>(S)->Supprimer(E.NumeroDossierMedical);
  };
  // The end of the road for a delegate's purge: his history, letters, record, logins and address,
  // all handled below, stay untouched.
  if (APurgeDelegue) {
    DossierMedical();
    return;
  }
  // A former student's record is created only when there is history to keep. A student without any
  // leaves no trace in that table.
  if (const TCardinalDynArray Historiques = Liste(L::Historiques, N, 0); !Historiques.empty()) {
    Cardinal Ancien = 0;
    // The identity comes from the copy taken at the start, and the new number returned in Ancien
    // becomes the owner of the history.
    ServiceRecense<IServiceEleveHistorique>(S)->Creer(E.Nom, E.Prenom, E.InfoNaissance.Date, E.NumeroNational, Ancien);
    const TRef<IServiceHistorique> Historique = ServiceRecense<IServiceHistorique>(S);
    // Each history record changes both owner kind and number. Changing the number alone would
    // attach it to whichever student happens to have the number Ancien.
    for (const Cardinal H : Historiques) Historique->ModifierNumeroEleve(H, EH_EleveHistorique, Ancien);
  }
  DossierMedical();
  // Letters and text messages are not deleted by number lists here: their services are told that
  // this target or recipient disappears and settle what becomes of them.
  ServiceRecense<IServiceLettreEnvoyee>(S)->GererSuppressionCibleOuDestinataire(GIM_Eleve, N);
  ServiceRecense<IServiceSMSEnvoye>(S)->GererSuppressionCibleOuDestinataire(GIM_Eleve, N);
  // From here on the student no longer exists, and the steps below rely on the copy E alone.
  FTable->Supprimer(N);
  // These records are ones the student pointed to. They go after him, so that he never refers to a
  // staged student, login or address already deleted.
  if (E.NumeroEleveGEP) ServiceRecense<IServiceEleveGEP>(S)->Supprimer(E.NumeroEleveGEP);
  const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(S);
  // A student may lack one or more of the three logins; a 0 is skipped.
  for (const Cardinal Login : {E.NumeroAuthentifiant, E.NumeroAuthentifiantENT, E.NumeroAuthentifiantCAS})
    if (Login) Logins->Supprimer(Login);
  // The existence test lets the deletion succeed when the student names an address that is already
  // gone.
  if (E.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->ArticleExiste(E.NumeroCoordonnees))
    ServiceRecense<IServiceCoordonnees>(S)->Supprimer(E.NumeroCoordonnees);
}

void TServiceEleve::Supprimer(Cardinal ANumeroEleve, Boolean AGestionParEleve, Boolean ASupprimerResponsablesIsoles) {
  // One transaction covers the whole cascade, so that a failure in a late step does not leave a
  // student stripped of half his data. The last argument false asks for the full deletion, not the
  // delegate's purge.
  DansTransaction(this, [&] { SupprimerEnCascade(ANumeroEleve, AGestionParEleve, ASupprimerResponsablesIsoles, false); });
}

TRef<IResultat> TServiceEleve::SupprimerTableau(const TCardinalDynArray& ATableauEleves, Boolean AGestionParEleve,
                                               Boolean ASupprimerResponsablesIsoles, TypeOptionOperationTableau AOption) {
  // Each student goes through Supprimer and thus has his own transaction; AOption decides whether
  // an error on one of them stops the others.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauEleves, AOption,
                          [&](Cardinal N) { Supprimer(N, AGestionParEleve, ASupprimerResponsablesIsoles); }, false);
}

// Splits the students in two lists, then deletes the first and purges the second. When
// ALaisserDelegues is false the list of delegates stays empty and everybody is deleted. The
// numbers are collected before any deletion, so the walk never runs over a table that is changing.
TRef<IResultat> TServiceEleve::SupprimerTous(Boolean AGestionParEleve, Boolean ASupprimerResponsablesIsoles,
                                            Boolean ALaisserDelegues, TypeOptionOperationTableau AOption) {
  TCardinalDynArray Delegues, Autres;
  TypeParcoursXi LParcours;
  FTable->InitialiserParcours(LParcours);
  // The condition picks the list that receives the number: with ALaisserDelegues, delegate 4 goes
  // to Delegues and student 5 to Autres; without it, both go to Autres.
  while (FTable->Suivant(LParcours))
    (ALaisserDelegues && TXiEleve::ArticleParcours(LParcours)->FContenu.EstDelegue ? Delegues : Autres)
        .push_back(LParcours.FNumero);
  // Both lists are put in ascending order, so the deletions and their results do not depend on the
  // order in which the table was walked.
  std::ranges::sort(Delegues);
  std::ranges::sort(Autres);
  TRef<IResultat> Resultat;
  DansTransaction(this, [&] {
    Resultat = SupprimerTableau(Autres, AGestionParEleve, ASupprimerResponsablesIsoles, AOption);
    const TRef<IResultat> DesDelegues =
        OperationTableau(this, FTable, TGenreOperationTableau::Suppression, Delegues, AOption, [&](Cardinal N) {
          // SupprimerEnCascade opens no transaction, and Supprimer cannot be used here since it
          // asks for the full deletion, so each delegate gets his transaction at this point.
          DansTransaction(this, [&] { SupprimerEnCascade(N, AGestionParEleve, ASupprimerResponsablesIsoles, true); });
        });
    // The delegates' result goes under the others'; alone when the others' deletion gave none.
    if (!DesDelegues) return;
    if (Resultat)
      Resultat->AjouterResultat(DesDelegues.get());
    else
      Resultat = DesDelegues;
  });
  return Resultat;
}

void TServiceEleve::EnleverResponsableDesRencontres(Cardinal ANumeroEleve, Cardinal AResponsable) {
  using L = TypeListeEleve;
  // The shared routine knows nothing of the student: it receives the guardian's links about him
  // and two ways to go on, from a link to its meeting and from a meeting to its remaining links.
  // Both read Liste when called, so they see the links as they are after the previous deletions.
  RetirerResponsableDesRencontres(
      ListeProxies(), Liste(L::RelationsRencontreResponsable, ANumeroEleve, AResponsable),
      [&](Cardinal ALien) {
        const TCardinalDynArray Rencontre = Liste(L::RencontreDeRelation, ALien, 0);
        // 0 tells the routine that the link no longer leads to a meeting.
        return Rencontre.empty() ? 0u : Rencontre.front();
      },
      [&](Cardinal ARencontre) { return Liste(L::RelationsDeRencontre, ARencontre, 0); });
}

void TServiceEleve::DetacherResponsable(Cardinal ANumeroEleve, Cardinal AResponsable, Boolean ASupprimerSiSansEleve) {
  auto* Liens = TableDeBase<TXiRelationEleveResponsable>(BaseXi());
  // Counted before the link is removed, while this student is still included: 1 means that he is
  // the only one, 2 that a brother or sister remains and the guardian must stay. After the removal
  // the same test would pick the wrong guardians.
  const bool Isole = ASupprimerSiSansEleve && Liens->GetNombreElevesDeResponsable(AResponsable) == 1;
  // The guardians' service refuses a guardian who still has a student: the link goes first.
  ServiceRecense<IServiceRelationEleveResponsable>(ListeProxies())
      ->Supprimer(Liens->GetNumeroRelation(ANumeroEleve, AResponsable));
  // Relies on Isole, not on a new count, and runs last because the guardian is free of links only
  // now.
  if (Isole) ServiceRecense<IServiceResponsable>(ListeProxies())->Supprimer(AResponsable);
}

void TServiceEleve::DetacherDeSonResponsableLegal(Cardinal ANumeroEleve, Cardinal AIndiceResponsable,
                                                  Boolean ASupprimerResponsableSiSansEleve) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  // An index other than 1 or 2 does nothing, but a student who does not exist has already raised
  // above.
  if (AIndiceResponsable != 1 && AIndiceResponsable != 2) return;
  auto* Liens = TableDeBase<TXiRelationEleveResponsable>(BaseXi());
  const Cardinal Responsable = Liens->GetNumeroResponsableLegal(ANumeroEleve, AIndiceResponsable);
  // No legal guardian at this index is an ordinary case: DetacherDeSesResponsables asks for both
  // without knowing whether they exist.
  if (!Responsable) return;
  auto* Responsables = TableDeBase<TXiResponsable>(BaseXi());
  // The link may name a guardian missing from the table; this is reported before any transaction
  // opens, so nothing has been changed.
  if (!Responsables->ArticleExiste(Responsable)) throw EExceptionArticleInexistant(Responsables, Responsable);
  // Two outcomes: a guardian with this student alone is deleted with the link, while any other
  // guardian stays and loses the meeting links about this student, then the link itself.
  if (ASupprimerResponsableSiSansEleve && Liens->GetNombreElevesDeResponsable(Responsable) == 1) {
    DansTransaction(this, [&] { DetacherResponsable(ANumeroEleve, Responsable, true); });
    return;
  }
  DansTransaction(this, [&] {
    // Done while the guardian is still linked to the student. The guardian lives on in this
    // branch, so his links to this student's meetings have to be cleared one by one.
    EnleverResponsableDesRencontres(ANumeroEleve, Responsable);
    ServiceRecense<IServiceRelationEleveResponsable>(ListeProxies())
        ->Supprimer(Liens->GetNumeroRelation(ANumeroEleve, Responsable));
  });
}

void TServiceEleve::DetacherDeSesResponsables(Cardinal ANumeroEleve, Boolean ASupprimerResponsableSiSansEleve) {
  // One transaction around the separate ones of the calls below, so the student's guardians are
  // detached together.
  DansTransaction(this, [&] {
    DetacherDeSonResponsableLegal(ANumeroEleve, 1, ASupprimerResponsableSiSansEleve);
    DetacherDeSonResponsableLegal(ANumeroEleve, 2, ASupprimerResponsableSiSansEleve);
    // Asked after the two legal guardians have been detached, so the list holds the remaining
    // ones. With legal guardians 10 and 11 and another contact 12, the loop handles 12 alone.
    for (const Cardinal R : TableDeBase<TXiRelationEleveResponsable>(BaseXi())->GetResponsablesDEleve(ANumeroEleve))
      DetacherResponsable(ANumeroEleve, R, ASupprimerResponsableSiSansEleve);
  });
}

TRef<IResultat> TServiceEleve::DetacherDeSonResponsableLegalTableau(const TCardinalDynArray& ATableauEleves,
                                                                   Cardinal AIndiceResponsable,
                                                                   Boolean ASupprimerResponsableSiSansEleve,
                                                                   TypeOptionOperationTableau AOption) {
  // The final false means that successes are not counted in the result, unlike
  // ModifierDateSortieEtablissementTableau, which leaves the default.
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) {
    DetacherDeSonResponsableLegal(N, AIndiceResponsable, ASupprimerResponsableSiSansEleve);
  }, false);
}

// ALaisserDelegueDansAnciensConseils affects the summons alone: true removes those of councils
// still to come and keeps the past ones, false removes them all. The unavailabilities go in both
// cases.
void TServiceEleve::EnleverContraintesDelegue(Cardinal ANumeroEleve, Boolean ALaisserDelegueDansAnciensConseils) {
  using L = TypeListeEleve;
  DansTransaction(this, [&] {
    TypeEleve E;
    // Read so that a missing student raises, instead of passing for a student without summons.
    FTable->LireArticleExistant(ANumeroEleve, E);
    ServiceRecense<IServiceConvocationConseil>(ListeProxies())
        ->SupprimerTableau(
            Liste(ALaisserDelegueDansAnciensConseils ? L::ConvocationsConseilAVenir : L::ConvocationsConseil, ANumeroEleve, 0),
            OOT_AnnulerSiErreur);
    ServiceRecense<IServiceIndisponibiliteParticipantConseil>(ListeProxies())
        ->SupprimerTableau(Liste(L::IndisponibilitesConseil, ANumeroEleve, 0), OOT_AnnulerSiErreur);
  });
}

void TServiceEleve::ChangerStatutDelegue(Cardinal ANumeroEleve, Boolean AEstDelegue, Boolean AGestionParEleve,
                                         Boolean ALaisserDelegueDansAnciensConseils) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  // Nothing to change means no transaction and no clean-up: asking to remove the status of a
  // student who is not a delegate leaves his council records as they are.
  if (E.EstDelegue == AEstDelegue) return;
  // Ceasing to be a delegate when students are not managed one by one and every student is one
  // would delete the student: refused instead, nothing changed.
  if (!AEstDelegue && !AGestionParEleve && FTable->NombreElevesDelegues() == static_cast<Integer>(FTable->NombreArticles()))
    throw EArgumentInvalide(Texte(SRetraitDernierDelegueRefuse));
  DansTransaction(this, [&] {
    // The flag and the council records change in one transaction, so a student cannot end up
    // without the status but still summoned as a delegate. Granting the status creates no summons.
    ModifierEstDelegue(ANumeroEleve, AEstDelegue);
    if (!AEstDelegue) EnleverContraintesDelegue(ANumeroEleve, ALaisserDelegueDansAnciensConseils);
  });
}

TRef<IResultat> TServiceEleve::ChangerStatutDelegueTableau(const TCardinalDynArray& ATableauEleves, Boolean AEstDelegue,
                                                          Boolean AGestionParEleve,
                                                          Boolean ALaisserDelegueDansAnciensConseils,
                                                          TypeOptionOperationTableau AOption) {
  // The refusal is tested again for each student against the current count, so an element of the
  // array can be accepted after earlier ones have changed it.
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) {
    ChangerStatutDelegue(N, AEstDelegue, AGestionParEleve, ALaisserDelegueDansAnciensConseils);
  }, false);
}

// Reads the exit date from the stored record, not from an argument: a caller that changes the date
// must have written the record before calling.
void TServiceEleve::TerminerRessourcesALaSortie(Cardinal ANumeroEleve) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  const TParametresAnnee& LAnnee = Annee(BaseXi());
  // No exit date means the year's last date, so cancelling a departure gives the links back the
  // full year as their end.
  const TDateTime Sortie = E.DateSortieEtablissement ? E.DateSortieEtablissement : LAnnee.GetDerniereDate();
  auto* Ressources = TableDeBase<TXiRelationRessourceEleve>(BaseXi());
  const TCardinalDynArray Classes = Ressources->NumerosRelationsDElevePourGenreSurPeriode(
      TypeGenreRessource::Classe, ANumeroEleve, LAnnee.GetPremiereDate(), LAnnee.GetDerniereDate());
  // A student without any class link in the year is left as he is, his group links included, since
  // there is no class period to compare them with.
  if (Classes.empty()) return;
  DansTransaction(this, [&] {
    // The last link of the list is taken as the current class. Earlier classes of the year keep
    // their own end dates.
    const TypeRelationRessourceEleve Courante = Ressources->Lire(Classes.back());
    TCardinalDynArray Groupes;
    for (const Cardinal G : Ressources->NumerosRelationsDElevePourGenre(TypeGenreRessource::Groupe, ANumeroEleve)) {
      const TypeRelationRessourceEleve R = Ressources->Lire(G);
      // Keeps the groups whose period meets that of the class, both ends included. For a class
      // from day 100 to 300, a group from 50 to 100 is kept, one from 301 to 350 is not.
      if (R.DateDebut <= Courante.DateFin && R.DateFin >= Courante.DateDebut) Groupes.push_back(G);
    }
    const TRef<IServiceRelationRessourceEleve> Service = ServiceRecense<IServiceRelationRessourceEleve>(ListeProxies());
    // The groups go first and tolerate errors, so one group that refuses the new end does not keep
    // the others from ending.
    Service->ModifierDateFinTableau(Groupes, Sortie, OOT_ContinuerSiErreur);
    // The class link is the essential one, so its change asks for cancellation on error, where the
    // groups simply continue.
    Service->ModifierDateFinTableau({Classes.back()}, Sortie, OOT_AnnulerSiErreur);
  });
}

// The consequences of an exit date, without setting the date itself:
// ModifierDateSortieEtablissement writes it first and then calls this. Used alone, it makes the
// resource links end at the date already stored, while ADateSortie serves to close the open
// absences.
void TServiceEleve::TtSurSortieEtablissement(Cardinal ANumeroEleve, TDateTime ADateSortie,
                                             Boolean ARepercuterAuxRessourcesDeLEleve) {
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->LireArticleExistant(ANumeroEleve, E);
    // The false takes the summons of past councils too, not just the coming ones.
    EnleverContraintesDelegue(ANumeroEleve, false);
    // Sets the flag directly and not through ChangerStatutDelegue, whose refusal when all students
    // are delegates must not block a departure.
    ModifierEstDelegue(ANumeroEleve, false);
    if (ARepercuterAuxRessourcesDeLEleve) TerminerRessourcesALaSortie(ANumeroEleve);
    ServiceRecense<IServiceAbsenceEleve>(ListeProxies())->FermerOuvertesDeEleveNumeroALaDate(ANumeroEleve, ADateSortie);
    ServiceRecense<IServiceRencontre>(ListeProxies())
        ->SupprimerTableau(Liste(TypeListeEleve::Rencontres, ANumeroEleve, 0), OOT_AnnulerSiErreur);
  });
}

void TServiceEleve::ModifierDateSortieEtablissement(Cardinal ANumeroEleve, TDateTime ADate,
                                                    Boolean ARepercuterAuxRessourcesDeLEleve) {
  // -1 stands for no change: the method returns before looking the student up, so neither the date
  // nor the links are touched. 0, by contrast, clears the exit date.
  if (ADate == -1) return;
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->LireArticleExistant(ANumeroEleve, E);
    E.DateSortieEtablissement = ADate;
    if (ADate > 0) {
      const std::vector<TNoteDatee> Notes = NotesDatees(ANumeroEleve);
      // Starts from the last competence result, then rises with each mark dated after ADate. For
      // ADate 45000, a competence result of 45005 and marks of 44990 and 45010, Derniere goes from
      // 45005 to 45010.
      TDateTime Derniere = DerniereDateResultatCompetence(ANumeroEleve);
      for (const TNoteDatee& Note : Notes)
        if (Note.Date > ADate) Derniere = std::max(Derniere, Note.Date);
      // The departure cannot precede the student's last assessment: in that example the stored
      // date becomes 45010 instead of the 45000 asked for. When nothing is later than ADate, the
      // date stays as given.
      if (Derniere > ADate) E.DateSortieEtablissement = Derniere;
      // The marks after the exit date, up to the year's last date, go; each is journalled.
      const TDateTime Fin = Annee(BaseXi()).GetDerniereDate();
      const TRef<IServiceNoteDEleve> Service = ServiceRecense<IServiceNoteDEleve>(ListeProxies());
      for (const TNoteDatee& Note : Notes) {
        if (Note.Date < E.DateSortieEtablissement + 1 || Note.Date > Fin) continue;
        Service->Supprimer(Note.Numero, false);
        AjouterEvenementSiPublie(u"Base", u"Information",
                                 u"Note supprimée à la sortie de l'établissement : élève " + IntToStr(ANumeroEleve) +
                                     u", note " + IntToStr(Note.Numero),
                                 u"date " + FormaterFlottantGeneral(Note.Date), 1);
      }
    }
    // Written before the next call, because TerminerRessourcesALaSortie reads the exit date back
    // from the table; the other way round, the links would end at the former date.
    FTable->Modifier(ANumeroEleve, E);
    // Passes the date kept in E, which may be later than ADate, so that the absences close on the
    // same day as the stored departure.
    TtSurSortieEtablissement(ANumeroEleve, E.DateSortieEtablissement, ARepercuterAuxRessourcesDeLEleve);
    // A student who is no longer leaving has no reason for leaving. This comes after the record's
    // write above, which would otherwise put the old reason back from the copy E.
    if (ADate == 0) ModifierMotifDeSortie(ANumeroEleve, 0);
  });
}

TRef<IResultat> TServiceEleve::ModifierDateSortieEtablissementTableau(const TCardinalDynArray& ATableauEleves,
                                                                     TDateTime ADate,
                                                                     Boolean ARepercuterAuxRessourcesDeLEleve,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauEleves, AOption,
                         [&](Cardinal N) { ModifierDateSortieEtablissement(N, ADate, ARepercuterAuxRessourcesDeLEleve); });
}

// Three outcomes for a student: deleted, kept with his schooling moved to the previous year, or
// kept as he is but for the clean-up at the end. The former year's dates come as arguments and are
// used to find his last class and the group periods to remove.
void TServiceEleve::TtSurChangementAnneeScolaire(Cardinal N, Boolean AConserverLesEleves,
                                                 Boolean ATransfererInfosScolariteEleves,
                                                 Boolean AReinitialiserOptionsEleves,
                                                 Boolean AIgnorerElevesSortisDEtablissement,
                                                 Boolean ASupprimerResponsablesIsoles,
                                                 TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate) {
  using L = TypeListeEleve;
  constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->LireArticleExistant(N, E);
    // The day that an early departure is measured against: the student's own end of schooling when
    // he has one, else the last day of the former year.
    const TDateTime Reference = E.ScolariteActive.DateFinScolarite ? E.ScolariteActive.DateFinScolarite
                                                                   : AAncienneDerniereDate;
    // With a reference of 45840, an exit on 45800 deletes the student when
    // AIgnorerElevesSortisDEtablissement is set; an exit on 45840 itself, or no exit date, keeps
    // him. Without AConserverLesEleves nobody is kept.
    if (!AConserverLesEleves ||
        (AIgnorerElevesSortisDEtablissement && E.DateSortieEtablissement > 0 && E.DateSortieEtablissement < Reference)) {
      Supprimer(N, true, ASupprimerResponsablesIsoles);
      // Leaves the lambda, not just the test: the steps below would otherwise work on a student
      // who is gone.
      return;
    }
    const TListeProxiesServicesInvocables* S = ListeProxies();
    const TRef<IServiceRelationRessourceEleve> Ressources = ServiceRecense<IServiceRelationRessourceEleve>(S);
    if (ATransfererInfosScolariteEleves) {
      auto* Liens = TableDeBase<TXiRelationRessourceEleve>(BaseXi());
      auto* Classes = TableDeBase<TXiClasse>(BaseXi());
      // The changes go into the copy M, so E still gives the schooling as it was while the active
      // fields of M are being emptied.
      TypeEleve M = E;
      M.ScolaritePrecedente.NumeroMEF = E.ScolariteActive.NumeroMEF;
      M.ScolaritePrecedente.NumeroStatutEleve = E.ScolariteActive.NumeroStatutEleve;
      M.ScolaritePrecedente.DateDebutScolarite = E.ScolariteActive.DateDebutScolarite;
      M.ScolaritePrecedente.DateFinScolarite = E.ScolariteActive.DateFinScolarite;
      const TCardinalDynArray DeLAnnee =
          Liens->NumerosRelationsDElevePourGenreSurPeriode(TypeGenreRessource::Classe, N, AAnciennePremiereDate, AAncienneDerniereDate);
      // Starts empty, so a student without a class in the former year gets an empty previous class
      // name, and base establishment 0 in the reading that follows.
      TypeClasse C{};
      // The last class link of the former year's period counts: a student who changed class during
      // the year is recorded under the later link of the list.
      if (!DeLAnnee.empty()) Classes->LireArticle(Liens->Lire(DeLAnnee.back()).NumeroRessource, C);
      // The class's establishment is that of its base establishment.
      TypeEtablissementBase B{};
      TableDeBase<TXiEtablissementBase>(BaseXi())->LireArticle(C.NumeroEtablissementBase, B);
      M.ScolaritePrecedente.NomClasse = C.Nom;
      M.ScolaritePrecedente.NumeroEtablissement = B.NumeroEtablissement;
      // Only after being copied into the previous schooling are these fields emptied for the new
      // year. The status number is copied too but not reset, so it carries over.
      M.ScolariteActive.NumeroMEF = 0;
      M.ScolariteActive.Redoublant = false;
      M.ScolariteActive.DateDebutScolarite = 0;
      M.ScolariteActive.DateFinScolarite = 0;
      ModifierSurModele(N, M, false, false);
      const TRef<IServiceRelationMatiereEleve> Matieres = ServiceRecense<IServiceRelationMatiereEleve>(S);
      // Last year's choices go before this year's take their place. Done after the move below,
      // this deletion would take the moved links as well, since it selects by the previous-year
      // kind.
      Matieres->SupprimerTableau(Liste(L::RelationsMatierePrecedentes, N, 0), A);
      const TCardinalDynArray EnCours = Liste(L::RelationsMatiereEnCours, N, 0);
      if (AReinitialiserOptionsEleves) {
        // The links themselves change year, which leaves the new year empty: subjects 3 and 7
        // become previous choices and the student has no current ones.
        Matieres->ModifierGenreAnneeTableau(EnCours, IA_Precedente, A);
      } else {
        auto* Table = TableDeBase<TXiRelationMatiereEleve>(BaseXi());
        // The links are copied instead: subjects 3 and 7 are then both previous choices and still
        // current ones for the new year, each copy keeping its rank and election mode.
        for (const Cardinal R : EnCours) {
          const TypeRelationMatiereEleve Lien = Table->Lire(R);
          Cardinal Copie = 0;
          Matieres->AjouterMatiereALEleveVT(Lien.NumeroMatiere, N, Lien.Ordre, IA_Precedente, Lien.Ordre == 1,
                                            Lien.ModaliteDElection, Copie);
        }
      }
      // Groups are left through the service's own operation, over the former year's dates, before
      // the remaining resource links are deleted as a whole just after.
      for (const Cardinal G : Liste(L::RelationsGroupe, N, 0))
        Ressources->SupprimerEleveDuGroupe(N, Liens->Lire(G).NumeroRessource, AAnciennePremiereDate,
                                           AAncienneDerniereDate);
      // Read after the group step, the list contains what is left, class links included, so the
      // student starts the new year without a class.
      Ressources->SupprimerTableau(Liste(L::RelationsRessource, N, 0), true, false, false, A);
      // AGestionParEleve is true, so the refusal made when all students are delegates cannot stop
      // the change of year. A student who is not a delegate returns from the call at once.
      ChangerStatutDelegue(N, false, true, false);
      // Continues after an error, unlike the other array deletions of this method, so a link that
      // resists does not undo the student's change of year.
      ServiceRecense<IServiceRelationEleveJeuCoefficient>(S)->SupprimerTableau(Liste(L::RelationsJeuCoefficient, N, 0),
                                                                                OOT_ContinuerSiErreur);
    } else {
      Ressources->SupprimerTableau(Liste(L::RelationsPartieGaev, N, 0), true, false, false, A);
    }
    // Common to both kinds of kept student: meetings, resource changes, publications and letters
    // belong to the year that has ended. A deleted student never gets here, as the cascade has
    // dealt with his.
    ServiceRecense<IServiceRencontre>(S)->SupprimerTableau(Liste(L::Rencontres, N, 0), A);
    ServiceRecense<IServiceModificationRessource>(S)->SupprimerTableau(Liste(L::ModificationsRessource, N, 0), A);
    ServiceRecense<IServicePublication>(S)->SupprimerTableau(Liste(L::Publications, N, 0), A);
    ServiceRecense<IServiceLettreEnvoyee>(S)->SupprimerTableau(Liste(L::LettresEnvoyees, N, 0), A);
  });
}

TRef<IResultat> TServiceEleve::TtTableauSurChangementAnneeScolaire(
    const TCardinalDynArray& ATableauEleves, Boolean AConserverLesEleves, Boolean ATransfererInfosScolariteEleves,
    Boolean AReinitialiserOptionsEleves, Boolean AIgnorerElevesSortisDEtablissement, Boolean ASupprimerResponsablesIsoles,
    TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate, TypeOptionOperationTableau AOption) {
  // Each student is handled by the single form, so the array may mix students who are deleted with
  // students who are kept.
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) {
    TtSurChangementAnneeScolaire(N, AConserverLesEleves, ATransfererInfosScolariteEleves, AReinitialiserOptionsEleves,
                                 AIgnorerElevesSortisDEtablissement, ASupprimerResponsablesIsoles,
                                 AAnciennePremiereDate, AAncienneDerniereDate);
  }, false);
}

// Brings what hangs on the exam in line with it: the student's exam information, the exam of his
// classes and his meta-subject links. ANumeroExamen 0 takes the student out of any exam.
void TServiceEleve::ModifierExamenScolaire(Cardinal N, Cardinal ANumeroExamen) {
  using L = TypeListeEleve;
  VerifierReference<TXiExamenScolaire>(BaseXi(), ANumeroExamen);
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->LireArticleExistant(N, E);
    // Kept before it is overwritten, to tell below which meta-subjects came with the former exam.
    const Cardinal Ancien = E.NumeroExamenScolaire;
    E.NumeroExamenScolaire = ANumeroExamen;
    FTable->Modifier(N, E);
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // The exam information at the level "P3": made for a new exam (when the base has the
    // level), deleted when leaving every exam.
    if (ANumeroExamen)
      InfosBrevetP3(N, true);
    else
      for (const Cardinal I : Liste(L::InfosBrevetP3, N, 0)) ServiceRecense<IServiceInfosBrevetEleve>(S)->Supprimer(I);
    auto* Classes = TableDeBase<TXiClasse>(BaseXi());
    auto* Liens = TableDeBase<TXiRelationRessourceEleve>(BaseXi());
    if (ANumeroExamen)
      for (const Cardinal R : Liste(L::RelationsClasse, N, 0)) {
        const Cardinal C = Liens->Lire(R).NumeroRessource;
        // A class that has no exam yet takes the student's. One that already has an exam keeps it,
        // even if it differs.
        if (!Classes->Lire(C).NumeroExamenScolaire) ServiceRecense<IServiceClasse>(S)->ModifierExamenScolaire(C, ANumeroExamen);
      }
    // Setting the same exam again still completes the exam information and the classes above, but
    // leaves the meta-subject links alone.
    if (Ancien == ANumeroExamen) return;
    // An exam number of 0 gives an empty list, so a first exam has nothing to remove and leaving
    // every exam has nothing to add.
    const TCardinalDynArray DeLAncien = Ancien ? Liste(L::MetaMatieresExamen, Ancien, 0) : TCardinalDynArray{};
    const TCardinalDynArray DuNouveau = ANumeroExamen ? Liste(L::MetaMatieresExamen, ANumeroExamen, 0) : TCardinalDynArray{};
    const auto Contient = [](const TCardinalDynArray& T, Cardinal M) { return std::ranges::find(T, M) != T.end(); };
    const TRef<IServiceRelationMetaMatiereEleve> Service = ServiceRecense<IServiceRelationMetaMatiereEleve>(S);
    // The two lists are compared both ways. From {1, 2, 3} to {2, 3, 4}, the links to 1 are
    // deleted here, 4 is added further down, and those to 2 and 3 are never touched, which keeps
    // what the student already had there.
    for (const Cardinal M : DeLAncien)
      if (!Contient(DuNouveau, M)) Service->SupprimerTableau(Liste(L::RelationsAMetaMatiere, N, M), OOT_AnnulerSiErreur);
    // A new meta-subject is passed over only when it is at once the meta-subject of both fixed
    // kinds (27 and 28), as the rule reads.
    auto* Metas = TableDeBase<TXiMetaMatiere>(BaseXi());
    const Cardinal Meta27 = Metas->ChercherParOrigineCreation(static_cast<TypeOrigineCreationMetaMatiere>(27));
    const Cardinal Meta28 = Metas->ChercherParOrigineCreation(static_cast<TypeOrigineCreationMetaMatiere>(28));
    for (const Cardinal M : DuNouveau) {
      if (Contient(DeLAncien, M) || (M == Meta27 && M == Meta28)) continue;
      TCardinalDynArray Matieres = Liste(L::MatieresDeMetaMatiere, M, 0);
      // A meta-subject without subjects still needs one link, made with subject 0; with subjects 5
      // and 6 it gets two links, one for each.
      if (Matieres.empty()) Matieres.push_back(0);
      for (const Cardinal Matiere : Matieres) {
        try {
          // Each link has its own transaction inside the try, so the failure of one creation is
          // confined to that link.
          DansTransaction(this, [&] {
            Cardinal Cree = 0;
            Service->Creer(M, N, Matiere, Cree);
          });
        } catch (const Exception&) {
          // The exception stops here and is journalled: the next subject is tried, and the exam
          // change itself stands even when a link could not be made.
          JournaliserExceptionIgnoree(u"ModifierExamenScolaire");
        }
      }
    }
  });
}

TRef<IResultat> TServiceEleve::ModifierExamenScolaireTableau(const TCardinalDynArray& ATableauEleves,
                                                            Cardinal ANumeroExamen, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) { ModifierExamenScolaire(N, ANumeroExamen); });
}

void TServiceEleve::ReintegrerLesAnciensEleves(const TCardinalDynArray& ATableauElevesHistoriques,
                                               TypeOptionOperationTableau AOption) {
  auto* Anciens = TableDeBase<TXiEleveHistorique>(BaseXi());
  // The numbers are those of the former students' table, which is why that table and not the
  // students' is given to the operation.
  OperationTableau(this, Anciens, TGenreOperationTableau::Suppression, ATableauElevesHistoriques, AOption,
                   [&](Cardinal A) {
                     TypeEleveHistorique H;
                     // A number that no longer exists is passed over without an error, so a list
                     // that has become out of date can still be processed.
                     if (!Anciens->LireArticle(A, H)) return;
                     Cardinal Cree = 0;
                     // The new student receives the identity alone: last name, first name and date
                     // of birth. The national number held by the former student is not passed on
                     // here.
                     Creer(H.Nom, H.Prenom, H.DateDeNaissance, Cree);
                   });
}

// AIdPrvTrouve returns the identifier as found, without the 100000 added for storage, and it is
// filled whether or not anything is written.
void TServiceEleve::ReserverIdPrvSiNonAttribue(Cardinal ANumeroEleve, Cardinal& AIdPrvTrouve) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  DansTransaction(this, [&] {
    bool DejaAttribue = false;
    AIdPrvTrouve = IdPrvDeEleve(ANumeroEleve, DejaAttribue);
    // A found identifier of 123 is stored as 100123. Nothing is written when the student already
    // has an attributed one, when 100123 is already stored, or when none is free: Cardinal -1 is
    // the largest value and fails the test against 100000.
    if (!DejaAttribue && AIdPrvTrouve < 100000 && E.IdPrv != AIdPrvTrouve + 100000)
      ModifierIdPrv(ANumeroEleve, AIdPrvTrouve + 100000);
  });
}

void TServiceEleve::RemplirTableauSansPhoto(TCardinalDynArray& ATableauEleves) {
  // Calls for all students by passing 0 twice, as this list ignores both numbers.
  const TCardinalDynArray AvecPhoto = Liste(TypeListeEleve::ElevesAvecPhoto, 0, 0);
  ATableauEleves = NumerosArticlesTels(*FTable, [](const TypeEleve&) { return true; });
  // Takes away from all students those with a photo, and so replaces whatever the caller's array
  // contained; the remaining numbers keep their order.
  std::erase_if(ATableauEleves, [&](Cardinal N) { return std::ranges::find(AvecPhoto, N) != AvecPhoto.end(); });
}

}  // namespace qv
