/*
 * Manages classes: their creation with everything that must exist beside them, the change of
 * single fields or timetable constraints, and their deletion with everything that refers to them.
 * Field changes pass through ModifierClasse and constraint changes through ModifierContraintes,
 * both of which read, change and store a whole record. Array forms run the single-class method on
 * each number through Tableau, so checks stay in one place. A class owns a separate constraints
 * record, created before it and removed after it. Students' history moves to a past-year class
 * when a class is deleted and returns when a class takes that name again.
 */
#include "school/services/teaching/ServiceClasse.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/services/life/I_ServiceRelationClasseSessionRencontre.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/teaching/I_ServiceClasseHistorique.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceRelationClasseMEF.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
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
#include "school/services/life/I_ServiceRelationSessionDeStageRessource.h"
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
#include "school/services/communication/ServiceCorrespondance.interface.h"
#include "school/services/core/ReglesContraintes.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/teaching/Requetes_Classe.h"
#include "school/tables/assessment/Requetes_Conseils.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/Requetes_Competence.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.interface.h"
#include "school/tables/communication/RelationsPublicsInternet.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/teaching/TableDor_RelationClasseMatiere.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/lists/TableDor_Filiere.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/Requetes_Disponibilite.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "services/ServiceDeListe.h"
#include "tables/ResultatBase.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceClasse, TServiceDorvan)

TServiceClasse::TServiceClasse(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceClasse)) {}

// ---- Creation

Cardinal TServiceClasse::NiveauDeNomDeClasse(const String& ANom) {
  // Finds the level a class name implies, and may create one, so it is not a plain lookup. For
  // "3A" it tries the level the table reads from the whole name, then a level labelled "3", and
  // last creates "3". The early exit gives 0, meaning no level, and keeps front() from being
  // called on an empty name.
  if (ANom.empty()) return 0;
  auto* Niveaux = TableDeBase<TXiNiveau>(BaseXi());
  if (const Cardinal N = Niveaux->NiveauDeNom(ANom)) return N;
  const String Premier(1, ANom.front());
  if (const Cardinal N = Niveaux->ChercherParLibelle(Premier)) return N;
  Cardinal Cree = 0;
  // The new level goes through its service and not straight into the table, so whatever that
  // service does on a creation is done here too.
  ServiceRecense<IServiceNiveau>(ListeProxies())->Creer(MajusculesFr(Premier), Cree);
  return Cree;
}

void TServiceClasse::ReprendreHistorique(Cardinal AHistorique, Cardinal ANumeroClasse) {
  const TListeProxiesServicesInvocables* S = ListeProxies();
  const TRef<IServiceHistorique> Historiques = ServiceRecense<IServiceHistorique>(S);
  // Each row keeps its own number and changes only the class it names, from a past-year class to a
  // live one. The kind has to change with the number, since it tells which of the two tables the
  // number belongs to.
  for (Cardinal H : TableDeBase<TXiHistorique>(BaseXi())->GetListeHistoriquesDeClasse(AHistorique, CH_ClasseHistorique))
    Historiques->ModifierNumeroClasse(H, CH_Classe, ANumeroClasse);
  // The past-year class goes last, once its rows name the live class; deleted first, it would
  // still have rows pointing at it.
  ServiceRecense<IServiceClasseHistorique>(S)->Supprimer(AHistorique);
}

Cardinal TServiceClasse::CreerClasse(TypeClasse AClasse, bool ACreationClasseParDefaut) {
  const TListeProxiesServicesInvocables* S = ListeProxies();
  // The past-year class is looked up by the new class's name at the start, but its history can
  // only be taken over once the new class has a number.
  const Cardinal Historique = TableDeBase<TXiClasseHistorique>(BaseXi())->GetNumeroDeNom(AClasse.Nom, true);
  // A level chosen by the caller wins; only 0 is replaced. This has to come before the record is
  // stored, and the pillar step further down uses the level found here as well.
  if (AClasse.NumeroNiveau == 0) AClasse.NumeroNiveau = NiveauDeNomDeClasse(AClasse.Nom);
  // The default brevet publication date is the first day of the class's last notation period.
  if (AClasse.DatePublierBrevet == 0) AClasse.DatePublierBrevet = FTable->DateDebutDernierePeriode(AClasse);
  // Everything after this line needs the number N. The steps before it only complete AClasse,
  // which is taken by value, so the caller's record does not change.
  const Cardinal N = FTable->Creer(AClasse);
  // A class made as the default class gets neither the copied availabilities nor the subject
  // constraints. The copy reads from the empty class, so that class must already have a number for
  // an ordinary creation.
  if (!ACreationClasseParDefaut) {
    // The copy's partial result is not looked at: a class without the empty class's
    // availabilities is still a class.
    ServiceRecense<IServiceDisponibilite>(S)->CopierArticle(GA_Classe, FTable->NumeroClasseVide(), N,
                                                           OOT_ContinuerSiErreur);
    ServiceRecense<IServiceContrainteMatiereClasse>(S)->InitialiserDeLaClasse(N);
  }
  if (Historique) ReprendreHistorique(Historique, N);
  const TRef<IServiceRelationPeriodeNotationClasse> Periodes = ServiceRecense<IServiceRelationPeriodeNotationClasse>(S);
  Cardinal Cree = 0;
  // Period 0 gets a relation of its own, besides one for each real period: with three notation
  // periods a new class has four relations.
  Periodes->Creer(0, N, Cree);
  for (Cardinal P : TableDeBase<TXiPeriodeNotation>(BaseXi())->ListeNumeros()) Periodes->Creer(P, N, Cree);
  // The competence framework's stage-pillar relations of the class's level, those it lacks.
  const auto* PaliersPiliers = TableDeBase<TXiRelationPalierPilierDeCompetence>(BaseXi());
  // Read directly from the table so that only missing relations are created; the creations
  // themselves go through the service.
  const auto* RelationsPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(BaseXi());
  const TRef<IServiceRelationClassePilierDeCompetence> Piliers = ServiceRecense<IServiceRelationClassePilierDeCompetence>(S);
  if (const auto* Competences = BaseXiDor()->Requetes<TRequetesCompetence>())
    for (const Cardinal R : Competences->GetListeRelationsPalierPilierDeNiveau(AClasse.NumeroNiveau)) {
      const TypeRelationPalierPilierDeCompetence PP = PaliersPiliers->Lire(R);
      // A relation is identified by class, pillar and stage together, and 0 means that none
      // exists. The same pillar at two stages therefore gives two relations.
      if (RelationsPiliers->GetNumeroRelation(N, PP.NumeroPilierDeCompetence, PP.NumeroPalier) == 0)
        Piliers->Creer(N, PP.NumeroPilierDeCompetence, PP.NumeroPalier, Cree);
    }
  const TRef<IServiceRelationPersonnelRessource> Personnels = ServiceRecense<IServiceRelationPersonnelRessource>(S);
  // Each member of staff gets a relation to the new class, so this step grows with the number of
  // staff. Cree only receives numbers nobody reads; the method answers with N.
  for (Cardinal P : TableDeBase<TXiPersonnel>(BaseXi())->ListeNumeros()) Personnels->Creer(P, qv::Classe, N, Cree);
  return N;
}

void TServiceClasse::Creer(const String& ANom, Boolean ACreationClasseParDefaut, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    // The constraints record is created first because the class has to store its number. Both
    // creations share one transaction, as a constraints record is of use only to the class that
    // names it.
    auto* Contraintes = TableDeBase<TXiContraintesClasse>(BaseXi());
    TypeContraintesClasse C;
    Contraintes->InitialiserContenu(C);
    TypeClasse K;
    // The defaults are loaded before the name and the constraints number are set; loaded
    // afterwards, they would overwrite both.
    FTable->InitialiserContenu(K);
    K.Nom = ANom;
    K.NumeroContraintes = Contraintes->Creer(C);
    ANumeroCree = CreerClasse(K, ACreationClasseParDefaut);
  });
}

void TServiceClasse::CreerInfosCompletAvecContraintes(
    const String& ANom, const String& AInfos, Cardinal AEffectif, Cardinal ANumeroCalendrier, Cardinal ANumeroNiveau,
    Cardinal ANumeroProfPrincipal, Cardinal ANumeroProfPrincipal2, Cardinal ANumeroDivisionGEP,
    const String& ANomDivisionGEP, Cardinal ANumeroEtablissementBase, Integer ACouleur,
    const TypeContraintesClasse& AContraintesClasse, TypeGenreNotation AGenreNotation, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    // The caller's constraints are copied, and it is the copy that is stored. No limiting rule is
    // applied here, unlike in the methods that change one constraint at a time.
    TypeContraintesClasse C = AContraintesClasse;
    TypeClasse K;
    // Fields without a parameter keep the table's defaults. Among them is DatePublierBrevet, which
    // CreerClasse works out when it is 0, just as it derives the level from the name when
    // ANumeroNiveau is 0.
    FTable->InitialiserContenu(K);
    K.Nom = ANom;
    K.Infos = AInfos;
    K.Effectif = AEffectif;
    K.NumeroCalendrier = ANumeroCalendrier;
    K.NumeroNiveau = ANumeroNiveau;
    K.NumeroProfPrincipal = ANumeroProfPrincipal;
    K.NumeroProfPrincipal2 = ANumeroProfPrincipal2;
    K.NumeroDivisionGEP = ANumeroDivisionGEP;
    K.NomDivisionGEP = ANomDivisionGEP;
    K.NumeroEtablissementBase = ANumeroEtablissementBase;
    K.Couleur = ACouleur;
    K.GenreNotation = AGenreNotation;
    K.NumeroContraintes = TableDeBase<TXiContraintesClasse>(BaseXi())->Creer(C);
    // With false the class is created as an ordinary one, so it receives the empty class's
    // availabilities and its subject constraints.
    ANumeroCree = CreerClasse(K, false);
  });
}

void TServiceClasse::ModifierNom(Cardinal ANumeroClasse, const String& ANom) {
  // Refused before the transaction opens, so a class that may not be changed costs no database
  // work.
  VerifierArticleModifiable(FTable, ANumeroClasse);
  DansTransaction(this, [&] {
    TypeClasse K = FTable->Lire(ANumeroClasse);
    K.Nom = ANom;
    // Renaming a class to the name of a past-year class takes over that class's history, as a
    // creation under the name does. The search uses the new name and not the stored one, so it can
    // run before the record is written. The level is not worked out again: a class renamed from
    // "3A" to "4A" keeps its level.
    if (const Cardinal H = TableDeBase<TXiClasseHistorique>(BaseXi())->GetNumeroDeNom(ANom, true))
      ReprendreHistorique(H, ANumeroClasse);
    FTable->Modifier(ANumeroClasse, K);
  });
}

// ---- One field

void TServiceClasse::ModifierClasse(Cardinal ANumero, bool AModifiable, const std::function<void(TypeClasse&)>& AChanger) {
  // The common path of the single-field methods. With AModifiable false the class only has to
  // exist, which LireArticleExistant checks. AChanger receives the stored values, so it can decide
  // on the basis of the present ones, and an exception inside it leaves the record unwritten.
  if (AModifiable) VerifierArticleModifiable(FTable, ANumero);
  TypeClasse K;
  FTable->LireArticleExistant(ANumero, K);
  AChanger(K);
  // The whole record is written back, not just the changed field, so checks the table makes when
  // it stores a class apply to every one of these methods.
  FTable->Modifier(ANumero, K);
}

TRef<IResultat> TServiceClasse::Tableau(const TCardinalDynArray& ATableauClasses, TypeOptionOperationTableau AOption,
                                        bool ACompter, const std::function<void(Cardinal)>& AOperation) {
  // AOperation is the single-class method, so each class in the array gets the same checks as when
  // it is changed alone. AOption decides what a failing class means for the others.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauClasses, AOption, AOperation,
                          ACompter);
}

// A single field of the class and its array form. Verification: the check of the value before
// the class is read; Compter: whether the array form counts the classes done.
#define QV_CHAMP_CLASSE_(Nom, TypeValeur, Champ, Verification, Compter)                                        \
  void TServiceClasse::Nom(Cardinal ANumeroClasse, TypeValeur AValeur) {                                         \
    Verification;                                                                                                \
    ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) { K.Champ = AValeur; });                              \
  }                                                                                                              \
  TRef<IResultat> TServiceClasse::Nom##Tableau(const TCardinalDynArray& ATableauClasses, TypeValeur AValeur,     \
                                                TypeOptionOperationTableau AOption) {                            \
    return Tableau(ATableauClasses, AOption, Compter, [&](Cardinal N) { Nom(N, AValeur); });                    \
  }
// Each line makes two methods, the named one and its Tableau form. (void)0 stands for no check of
// the value. Where there is a check, as for ModifierFiliere, the array form repeats it for each
// class, since it calls the single form. VerifierReference without a third argument accepts 0,
// which is how a reference is removed.
QV_CHAMP_CLASSE_(ModifierInfos, const String&, Infos, (void)0, false)
QV_CHAMP_CLASSE_(ModifierEffectif, Cardinal, Effectif, (void)0, false)
QV_CHAMP_CLASSE_(ModifierCouleur, Integer, Couleur, (void)0, false)
QV_CHAMP_CLASSE_(ModifierFiliere, Cardinal, NumeroFiliere, VerifierReference<TXiFiliere>(BaseXi(), AValeur), true)
QV_CHAMP_CLASSE_(ModifierAttributRelevePersonnalise, Boolean, RelevePersonnalise, (void)0, true)
QV_CHAMP_CLASSE_(ModifierPublierBrevet, Boolean, PublierBrevet, (void)0, true)
QV_CHAMP_CLASSE_(ModifierDatePublierBrevet, TDateTime, DatePublierBrevet, (void)0, true)
#undef QV_CHAMP_CLASSE_

void TServiceClasse::ModifierNomDivisionGEP(Cardinal ANumeroClasse, const String& ANomDivisionGEP) {
  // Changes the division's name alone and leaves NumeroDivisionGEP as it is; ModifierDivisionGEP
  // is the method that keeps name and number together.
  ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) { K.NomDivisionGEP = ANomDivisionGEP; });
}
void TServiceClasse::ModifierAttributBulletinPersonnalise(Cardinal ANumeroClasse, Boolean ABulletinPersonnalise) {
  ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) { K.BulletinPersonnalise = ABulletinPersonnalise; });
}
void TServiceClasse::ModifierPublierCompetence(Cardinal ANumeroClasse, Boolean APublierCompetence) {
  ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) { K.PublierCompetence = APublierCompetence; });
}
// The table checks the template's reference.
void TServiceClasse::ModifierMaquetteReleve(Cardinal ANumeroClasse, Cardinal ANumeroMaquetteReleve) {
  ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) { K.NumeroMaquetteReleve = ANumeroMaquetteReleve; });
}
void TServiceClasse::ModifierSuffixePourGroupe(Cardinal ANumeroClasse, const String& ASuffixe) {
  ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) { K.SuffixePourGroupe = ASuffixe; });
}

// The establishment must exist (0 refused); the class only exist.
void TServiceClasse::ModifierEtablissement(Cardinal ANumeroClasse, Cardinal ANumeroEtablissementBase) {
  VerifierReference<TXiEtablissementBase>(BaseXi(), ANumeroEtablissementBase, false);
  ModifierClasse(ANumeroClasse, false, [&](TypeClasse& K) { K.NumeroEtablissementBase = ANumeroEtablissementBase; });
}
TRef<IResultat> TServiceClasse::ModifierEtablissementTableau(const TCardinalDynArray& ATableauClasses,
                                                             Cardinal ANumeroEtablissementBase,
                                                             TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, false,
                 [&](Cardinal N) { ModifierEtablissement(N, ANumeroEtablissementBase); });
}

void TServiceClasse::ModifierExamenScolaire(Cardinal ANumeroClasse, Cardinal ANumeroExamenScolaire) {
  VerifierReference<TXiExamenScolaire>(BaseXi(), ANumeroExamenScolaire);
  DansTransaction(this, [&] {
    ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) { K.NumeroExamenScolaire = ANumeroExamenScolaire; });
  });
}
TRef<IResultat> TServiceClasse::ModifierExamenScolaireTableau(const TCardinalDynArray& ATableauClasses,
                                                              Cardinal ANumeroExamenScolaire,
                                                              TypeOptionOperationTableau AOption) {
  // Counting is asked for here, while the establishment's array form above does not ask for it;
  // the two answers therefore differ in what they report on success.
  return Tableau(ATableauClasses, AOption, true, [&](Cardinal N) { ModifierExamenScolaire(N, ANumeroExamenScolaire); });
}

// ---- Principal teachers: the second moves up when the first goes or is the second already; a
// second given to a class without a first becomes its first.

void TServiceClasse::ModifierProfPrincipal(Cardinal ANumeroClasse, Cardinal ANumeroProfPrincipal) {
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfPrincipal);
  // With first teacher 12 and second 30, giving 7 leaves 7 and 30; giving 30 or 0 leaves 30 and 0.
  // Without a second teacher, giving 0 leaves the class with none. The decision is made on the
  // stored record, so it belongs inside the lambda.
  ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) {
    K.NumeroProfPrincipal = ANumeroProfPrincipal;
    if (ANumeroProfPrincipal == 0 || ANumeroProfPrincipal == K.NumeroProfPrincipal2) {
      K.NumeroProfPrincipal = K.NumeroProfPrincipal2;
      K.NumeroProfPrincipal2 = 0;
    }
  });
}
TRef<IResultat> TServiceClasse::ModifierProfPrincipalTableau(const TCardinalDynArray& ATableauClasses,
                                                             Cardinal ANumeroProfPrincipal,
                                                             TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, false, [&](Cardinal N) { ModifierProfPrincipal(N, ANumeroProfPrincipal); });
}

void TServiceClasse::ModifierProfPrincipal2(Cardinal ANumeroClasse, Cardinal ANumeroProfPrincipal2) {
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfPrincipal2);
  // With first teacher 12, giving 30 sets the second to 30, and giving 0 removes the second. With
  // no first teacher, 30 becomes the first and the second field is not touched.
  ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) {
    (K.NumeroProfPrincipal == 0 ? K.NumeroProfPrincipal : K.NumeroProfPrincipal2) = ANumeroProfPrincipal2;
  });
}
TRef<IResultat> TServiceClasse::ModifierProfPrincipal2Tableau(const TCardinalDynArray& ATableauClasses,
                                                              Cardinal ANumeroProfPrincipal2,
                                                              TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, false, [&](Cardinal N) { ModifierProfPrincipal2(N, ANumeroProfPrincipal2); });
}

// ---- The national division: its name, and its head-count and establishment where the class
// has none; then the contracts of the class's groups.

void TServiceClasse::ModifierDivisionGEP(Cardinal ANumeroClasse, Cardinal ANumeroDivisionGEP) {
  VerifierArticleModifiable(FTable, ANumeroClasse);
  VerifierReference<TXiDivisionGEP>(BaseXi(), ANumeroDivisionGEP);
  DansTransaction(this, [&] {
    ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) {
      K.NumeroDivisionGEP = ANumeroDivisionGEP;
      // Detaching the division clears its name but keeps the head-count and the establishment,
      // even if they came from the division. The return leaves only the lambda: the class is still
      // stored, and the groups' contracts are still updated.
      if (ANumeroDivisionGEP == 0) {
        K.NomDivisionGEP.clear();
        return;
      }
      const TypeDivisionGEP D = TableDeBase<TXiDivisionGEP>(BaseXi())->Lire(ANumeroDivisionGEP);
      K.NomDivisionGEP = D.Nom;
      // A head-count already present is kept: with 28 in the division, a class at 0 takes 28 and a
      // class at 25 stays at 25. The establishment follows another rule: it is replaced whenever
      // the division names one, whatever the class had.
      if (K.Effectif == 0) K.Effectif = D.Effectif;
      if (D.NumeroEtablissementBase != 0) K.NumeroEtablissementBase = D.NumeroEtablissementBase;
    });
    // Runs after the class is stored, because it is given only the class's number and must find
    // the new division in the record. Being in the same transaction, it belongs to the same
    // change.
    ServiceRecense<IServiceGroupe>(ListeProxies())->MettreAJourContratDeClasse(ANumeroClasse);
  });
}

// ---- The calendar: the class's availabilities the calendar alters go, its courses (not the
// children, which follow their father) take the calendar; the refusals are not looked at.

void TServiceClasse::ModifierCalendrier(Cardinal ANumeroClasse, Cardinal ANumeroCalendrier) {
  // Both checks come before the transaction: the calendar must exist, or be 0, and the class must
  // be open to change. ModifierClasse checks the class again inside.
  VerifierReference<TXiCalendrier>(BaseXi(), ANumeroCalendrier);
  VerifierArticleModifiable(FTable, ANumeroClasse);
  DansTransaction(this, [&] {
    ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) { K.NumeroCalendrier = ANumeroCalendrier; });
    const TListeProxiesServicesInvocables* S = ListeProxies();
    if (auto* Requetes = BaseXiDor()->Requetes<TRequetesDisponibilite>()) {
      // The query receives the new calendar's number as an argument and answers with the class's
      // availabilities that this calendar would alter. These are deleted and not adapted.
      const TCardinalDynArray Modifiees =
          Requetes->DisponibilitesModifieesParCalendrier(GA_Classe, ANumeroClasse, ANumeroCalendrier);
      if (!Modifiees.empty()) ServiceRecense<IServiceDisponibilite>(S)->SupprimerTableau(Modifiees, OOT_AnnulerSiErreur);
    }
    auto* Cours = TableDeBase<TXiCours>(BaseXi());
    TCardinalDynArray Liste = TableDeBase<TXiRelationCoursRessource>(BaseXi())->CoursDeRessource(ANumeroClasse, qv::Classe);
    // Suppose the class has courses 5 and 8, and 8 is a child of 5: only 5 is passed on, and 8
    // follows it. Sending both would change the child on its own account too.
    std::erase_if(Liste, [&](Cardinal C) { return Cours->Lire(C).Parente == CoursFils; });
    // The service is asked only when a course remains, so a class with no courses, or with
    // children only, changes its calendar without that call.
    if (!Liste.empty()) ServiceRecense<IServiceCours>(S)->ModifierCalendrier(Liste, ANumeroCalendrier);
  });
}
TRef<IResultat> TServiceClasse::ModifierCalendrierTableau(const TCardinalDynArray& ATableauClasses,
                                                          Cardinal ANumeroCalendrier, TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, false, [&](Cardinal N) { ModifierCalendrier(N, ANumeroCalendrier); });
}

// ---- Orientation entry dates and their publication

namespace {

// The dates 1 and 2 are commands, not dates: the step's default date (everywhere, or only where
// the class has none).
constexpr TDateTime cDateParDefaut = 1, cDateParDefautSiVide = 2;

}  // namespace

// Applies one date, or one of the two commands above, to the chosen steps of the orientation.
// Because 1 and 2 are read as commands, neither can be stored as a date through this method; 0 is
// stored as it is and so clears the step.
void TServiceClasse::ModifierDatesSaisieOrientations(Cardinal ANumeroClasse,
                                                     const TypeSetDateSaisieOrientation& AEnsembleDates, TDateTime ADate) {
  ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) {
    // The loop relies on the steps being numbered without gaps from 0, with DSO_Decision the last;
    // a step added after it would be skipped.
    for (Integer I = 0; I <= Integer(DSO_Decision); ++I) {
      const auto Etape = static_cast<TypeDateSaisieOrientation>(I);
      if (!AEnsembleDates.Contient(Etape)) continue;
      // A reference into K: assigning to it changes the record that ModifierClasse stores
      // afterwards.
      TDateTime& Date = K.DatesSaisieOrientations[Etape];
      // Kept as a lambda so that the query runs only when a default is wanted. An ordinary date,
      // or command 2 on a step that already has one, never asks for it.
      const auto Defaut = [&] { return BaseXiDor()->Requetes<TRequetesClasse>()->GetDateSaisieOrientationParDefaut(ANumeroClasse, Etape); };
      // With ADate 2, a step that already has a date keeps it and a step at 0 takes its default;
      // with ADate 1 both take their defaults. The default is found for each step separately, so
      // one call can store different dates.
      if (ADate == cDateParDefaut) Date = Defaut();
      else if (ADate == cDateParDefautSiVide) { if (Date == 0) Date = Defaut(); }
      else Date = ADate;
    }
  });
}
TRef<IResultat> TServiceClasse::ModifierDatesSaisieOrientationsTableau(const TCardinalDynArray& ATableauClasses,
                                                                       const TypeSetDateSaisieOrientation& AEnsembleDates,
                                                                       TDateTime ADate, TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, true,
                 [&](Cardinal N) { ModifierDatesSaisieOrientations(N, AEnsembleDates, ADate); });
}

void TServiceClasse::ModifierPublierSaisieOrientations(Cardinal ANumeroClasse,
                                                       const TypeSetPublierSaisieOrientation& AEnsemblePublier,
                                                       Boolean APublier) {
  // Steps outside the set keep their present state, so publication can be switched for one step
  // without knowing the others. As with the dates, the loop needs PSO_Decision to be the highest
  // step.
  ModifierClasse(ANumeroClasse, true, [&](TypeClasse& K) {
    for (Integer I = 0; I <= Integer(PSO_Decision); ++I) {
      const auto Publication = static_cast<TypePublierSaisieOrientation>(I);
      if (AEnsemblePublier.Contient(Publication)) K.PublierSaisieOrientations[Publication] = APublier;
    }
  });
}
TRef<IResultat> TServiceClasse::ModifierPublierSaisieOrientationsTableau(
    const TCardinalDynArray& ATableauClasses, const TypeSetPublierSaisieOrientation& AEnsemblePublier, Boolean APublier,
    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, true,
                 [&](Cardinal N) { ModifierPublierSaisieOrientations(N, AEnsemblePublier, APublier); });
}

// ---- Timetable constraints

void TServiceClasse::ModifierContraintes(Cardinal ANumero, bool AVerifier,
                                         const std::function<void(TypeContraintesClasse&)>& AChanger) {
  // The counterpart of ModifierClasse for the constraints record: the caller gives the class's
  // number, and AChanger receives the constraints that class names. AVerifier tells whether the
  // class must be open to change.
  ModifierContraintesDe(this, FTable, TableDeBase<TXiContraintesClasse>(BaseXi()), ANumero, AVerifier, AChanger);
}

#define QV_CONTRAINTE_CLASSE_(Nom, Champ)                                                                         \
  void TServiceClasse::Nom(Cardinal ANumeroClasse, Cardinal AValeur) {                                            \
    ModifierContraintes(ANumeroClasse, true, [&](TypeContraintesClasse& C) {                                       \
      AppliquerContrainte(GrilleDeBase(BaseXi()), &TypeContraintesClasse::Champ, C, AValeur);                     \
    });                                                                                                           \
  }                                                                                                               \
  TRef<IResultat> TServiceClasse::Nom##Tableau(const TCardinalDynArray& ATableauClasses, Cardinal AValeur,        \
                                                TypeOptionOperationTableau AOption) {                             \
    return Tableau(ATableauClasses, AOption, false, [&](Cardinal N) { Nom(N, AValeur); });                       \
  }
// Each line makes a single method and its Tableau form for one limit. The value passes through
// AppliquerContrainte with the base's timetable grid, so the stored number can differ from the one
// asked for. The names do not match the fields word for word: the Matin methods of the shortened
// days write the AuPlusTot fields, and the ApresMidi ones the AuPlusTard fields.
QV_CONTRAINTE_CLASSE_(ModifierMaxHeuresParJour, MaxHeuresParJour)
QV_CONTRAINTE_CLASSE_(ModifierMaxHeuresMatin, MaxHeuresMatin)
QV_CONTRAINTE_CLASSE_(ModifierMaxHeuresApresMidi, MaxHeuresApresMidi)
QV_CONTRAINTE_CLASSE_(ModifierMaxMatinsTravailles, MaxMatinsTravailles)
QV_CONTRAINTE_CLASSE_(ModifierMaxApresMidisTravailles, MaxApresMidisTravailles)
QV_CONTRAINTE_CLASSE_(ModifierJoursEcourtesMatin, JoursEcourtesAuPlusTotGarantis)
QV_CONTRAINTE_CLASSE_(ModifierHeuresEcourteesMatin, NombreHeuresEcourteesAuPlusTot)
QV_CONTRAINTE_CLASSE_(ModifierJoursEcourtesApresMidi, JoursEcourtesAuPlusTardGarantis)
QV_CONTRAINTE_CLASSE_(ModifierHeuresEcourteesApresMidi, NombreHeuresEcourteesAuPlusTard)
#undef QV_CONTRAINTE_CLASSE_

void TServiceClasse::ModifierTravailEnDemiJournee(Cardinal ANumeroClasse, Boolean ATravailEnDemiJournee) {
  // A yes or no has nothing to limit against the grid, so it is written directly and not through
  // AppliquerContrainte.
  ModifierContraintes(ANumeroClasse, true, [&](TypeContraintesClasse& C) { C.TravailEnDemiJournee = ATravailEnDemiJournee; });
}
TRef<IResultat> TServiceClasse::ModifierTravailEnDemiJourneeTableau(const TCardinalDynArray& ATableauClasses,
                                                                    Boolean ATravailEnDemiJournee,
                                                                    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, false,
                 [&](Cardinal N) { ModifierTravailEnDemiJournee(N, ATravailEnDemiJournee); });
}

void TServiceClasse::ModifierJoursConcernesDemiPension(Cardinal ANumeroClasse, const TypeJoursSemaine& AJoursConcernes) {
  // Replaces the whole set of days: a day absent from AJoursConcernes is dropped. To change some
  // days and keep the rest, AjouterOuRetirerJoursDansJoursConcernesDemiPension is the method to
  // use.
  ModifierContraintes(ANumeroClasse, true, [&](TypeContraintesClasse& C) { C.JoursConcernesDemiPension = AJoursConcernes; });
}
TRef<IResultat> TServiceClasse::ModifierJoursConcernesDemiPensionTableau(const TCardinalDynArray& ATableauClasses,
                                                                         const TypeJoursSemaine& AJoursConcernes,
                                                                         TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, false,
                 [&](Cardinal N) { ModifierJoursConcernesDemiPension(N, AJoursConcernes); });
}

// Neither the class nor its record need be modifiable: the empty class's days change too.
void TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPension(Cardinal ANumeroClasse,
                                                                        const TypeJoursSemaine& AJoursConcernes,
                                                                        Boolean AAjout) {
  ModifierContraintes(ANumeroClasse, false, [&](TypeContraintesClasse& C) {
    // With Monday and Tuesday stored, adding Tuesday and Thursday gives Monday, Tuesday and
    // Thursday; removing the same two gives Monday alone. Adding a day already there, or removing
    // one that is not, changes nothing.
    C.JoursConcernesDemiPension = AAjout ? (C.JoursConcernesDemiPension | AJoursConcernes)
                                         : (C.JoursConcernesDemiPension - AJoursConcernes);
  });
}
TRef<IResultat> TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    const TCardinalDynArray& ATableauClasses, const TypeJoursSemaine& AJoursConcernes, Boolean AAjout,
    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, false, [&](Cardinal N) {
    AjouterOuRetirerJoursDansJoursConcernesDemiPension(N, AJoursConcernes, AAjout);
  });
}

// A new record of the defaults; the former one, which no class names any longer, is deleted.
void TServiceClasse::AffecterContraintesInitiales(Cardinal ANumeroClasse) {
  DansTransaction(this, [&] {
    TypeClasse K = FTable->Lire(ANumeroClasse);
    auto* Contraintes = TableDeBase<TXiContraintesClasse>(BaseXi());
    TypeContraintesClasse C;
    Contraintes->InitialiserContenu(C);
    // The former number has to be kept here, as the next line overwrites it in K.
    const Cardinal Ancien = K.NumeroContraintes;
    K.NumeroContraintes = Contraintes->Creer(C);
    FTable->Modifier(ANumeroClasse, K);
    // Must follow the update of the class: the former record is deleted only if no class names it,
    // and before that update this class still would.
    SupprimerContraintesLibres(Ancien);
  });
}

// Deletes a constraints record only once nobody uses it. A number of 0, a record already gone and
// a record still named by a class are all passed over without an error, so callers need no check
// of their own.
void TServiceClasse::SupprimerContraintesLibres(Cardinal ANumeroContraintes) {
  auto* Contraintes = TableDeBase<TXiContraintesClasse>(BaseXi());
  const auto NommePar = [ANumeroContraintes](const TypeClasse& AClasse) {
    return AClasse.NumeroContraintes == ANumeroContraintes;
  };
  // The tests go from cheap to costly: the search through all the classes runs only for a number
  // that is not 0 and whose record exists.
  if (ANumeroContraintes && Contraintes->ArticleExiste(ANumeroContraintes) && NumerosArticlesTels(*FTable, NommePar).empty())
    Contraintes->Supprimer(ANumeroContraintes);
}

// Each class once, ten constraints back to their defaults as their rules limit them (the
// half-board days stay); a class failing a step is left out of the following ones. The result
// gathers the ten steps' results.
TRef<IResultat> TServiceClasse::ReInitialiserContraintesTableau(const TCardinalDynArray& ATableauClasses,
                                                                TypeOptionOperationTableau AOption) {
  TCardinalDynArray Restants(ATableauClasses);
  // unique removes only neighbouring duplicates, so the sort is needed first: 7, 3, 7 becomes 3, 3
  // less its copies, that is 3, 7. The work is done on a copy, and the caller's array keeps its
  // order.
  std::sort(Restants.begin(), Restants.end());
  Restants.erase(std::unique(Restants.begin(), Restants.end()), Restants.end());
  using T = TypeContraintesClasse;
  using TOperation = TRef<IResultat> (TServiceClasse::*)(const TCardinalDynArray&, Cardinal, TypeOptionOperationTableau);
  // The steps carry on past a failing class and still answer success, so one class's failure does
  // not stop the reset of the others. The failures are read from each result instead.
  constexpr auto Garder = OOT_ContinuerSiErreurRetourSucces;
  // Pairs each array method with the field its default comes from. The order matters for a class
  // that fails: the steps above its failure have been done, and those below are not tried.
  const std::pair<TOperation, Cardinal T::*> Etapes[] = {
      {&TServiceClasse::ModifierMaxHeuresParJourTableau, &T::MaxHeuresParJour},
      {&TServiceClasse::ModifierMaxHeuresMatinTableau, &T::MaxHeuresMatin},
      {&TServiceClasse::ModifierMaxHeuresApresMidiTableau, &T::MaxHeuresApresMidi},
      {&TServiceClasse::ModifierMaxMatinsTravaillesTableau, &T::MaxMatinsTravailles},
      {&TServiceClasse::ModifierMaxApresMidisTravaillesTableau, &T::MaxApresMidisTravailles},
      {&TServiceClasse::ModifierJoursEcourtesMatinTableau, &T::JoursEcourtesAuPlusTotGarantis},
      {&TServiceClasse::ModifierHeuresEcourteesMatinTableau, &T::NombreHeuresEcourteesAuPlusTot},
      {&TServiceClasse::ModifierJoursEcourtesApresMidiTableau, &T::JoursEcourtesAuPlusTardGarantis},
      {&TServiceClasse::ModifierHeuresEcourteesApresMidiTableau, &T::NombreHeuresEcourteesAuPlusTard},
  };
  // Gathers the results of the steps; the table is set before the first one is added.
  const TRef<IEditionResultatOperationTableau> Partiel = CreerResultatBaseModificationTableauPartielle(true);
  Partiel->SetTable(FTable);
  DansTransaction(this, [&] {
    T Defaut;
    // The defaults are read once and used for all the classes and steps.
    TableDeBase<TXiContraintesClasse>(BaseXi())->InitialiserContenu(Defaut);
    const auto Garde = [&](const TRef<IResultat>& AResultat) {
      TCardinalDynArray Echecs;
      NumerosEnErreurDuResultat(AResultat.get(), Echecs);
      // Restants shrinks only after the step has returned, so the array a step is walking through
      // does not change under it. A class refused at the second step is absent from the third
      // onwards, and is not reported again for the same reason at each step.
      std::erase_if(Restants, [&](Cardinal N) { return std::find(Echecs.begin(), Echecs.end(), N) != Echecs.end(); });
      if (AResultat) Partiel->AjouterResultat(AResultat.get());
    };
    // Done apart from the table of steps because it takes a Boolean, and so does not fit the
    // method type the other steps share.
    Garde(ModifierTravailEnDemiJourneeTableau(Restants, Defaut.TravailEnDemiJournee, Garder));
    for (const auto& [Operation, Champ] : Etapes) Garde((this->*Operation)(Restants, Defaut.*Champ, Garder));
  });
  TRef<IResultat> Resultat;
  // AOption plays no part in the steps, which run with Garder; it is used only here, when the
  // gathered results are turned into one answer.
  Partiel->DonnerResultat(Resultat, AOption);
  return Resultat;
}

// ---- Deletion

TCardinalDynArray TServiceClasse::Liste(TypeListeClasse AListe, Cardinal N) {
  using L = TypeListeClasse;
  using G = TypeGenreRessource;
  // Answers, for one kind of dependent record, the numbers of those that refer to class N. It only
  // reads; Supprimer calls it just before each step and does the deleting through the services.
  TBaseXi* Base = BaseXi();
  // The records of table T whose resource (kind and number fields) is the class.
  const auto DeRessource = [N](auto* ATable, auto AGenre, auto ANumero) {
    // Kind and number are tested together, because these tables hold several kinds of resource:
    // number 5 may be a class in one row and something else in another.
    return NumerosArticlesTels(*ATable, [&](const auto& R) { return R.*AGenre == G::Classe && R.*ANumero == N; });
  };
  const auto DeClasse = [N](auto* ATable) {
    // For tables whose rows can only name a class, so the number is enough. The field must be
    // called NumeroClasse for this to compile.
    return NumerosArticlesTels(*ATable, [&](const auto& R) { return R.NumeroClasse == N; });
  };
  switch (AListe) {
    case L::RelationsFamille: return TableDeBase<TXiRelationFamille>(Base)->RelationsDElement(N, FAM_Classe);
    case L::RelationsMEF: return DeClasse(TableDeBase<TXiRelationClasseMEF>(Base));
    case L::RelationsPilierDeCompetence:
      return TableDeBase<TXiRelationClassePilierDeCompetence>(Base)->GetListeRelationsDeClasse(N);
    case L::RelationsActualitePublic:
      return NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationActualitePublic>(Base), InternetPublic_Classe, N);
    case L::RelationsEvenementPublic:
      return NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationEvenementPublic>(Base), InternetPublic_Classe, N);
    case L::ServicesDeMatiere: return TableDeBase<TXiService>(Base)->GetListeServicesDeMatiereDeClasse(N, true);
    case L::RelationsPeriodeNotation: return TableDeBase<TXiRelationPeriodeNotationClasse>(Base)->GetListeRelationsDeClasse(N);
    case L::Correspondances: {
      // The timetabling product's rows name the class by its ident.
      const Cardinal Ident = FTable->IdentDeNumero(N);
      return Ident ? TableDeBase<TXiCorrespondance>(Base)->CorrespondancesDeRessource(ClasseKrT, Ident)
                   : TCardinalDynArray{};
    }
    // Only rows attached to a live class are wanted; a past-year class may carry the same number,
    // and CH_Classe keeps its rows out.
    case L::Historiques: return TableDeBase<TXiHistorique>(Base)->GetListeHistoriquesDeClasse(N, CH_Classe);
    case L::ContraintesMatiere: return DeClasse(TableDeBase<TXiContrainteMatiereClasse>(Base));
    case L::Disponibilites: return TableDeBase<TXiDisponibilite>(Base)->NumerosDisponibilitesDeArticle(N, GA_Classe);
    case L::Partitions: return DeClasse(TableDeBase<TXiPartition>(Base));
    case L::PartiesDeClasse: return TableDeBase<TXiPartieDeClasse>(Base)->NumerosPartiesDeClasse(N);
    case L::Assouplissements:
      return DeRessource(TableDeBase<TXiRelationAssouplissementMatiereRessource>(Base),
                         &TypeRelationAssouplissementMatiereRessource::GenreRessource,
                         &TypeRelationAssouplissementMatiereRessource::NumeroRessource);
    case L::RelationsMatiere: return DeClasse(TableDeBase<TXiRelationClasseMatiere>(Base));
    case L::Composantes:
      return DeRessource(TableDeBase<TXiRelationGroupeComposante>(Base), &TypeRelationGroupeComposante::GenreComposante,
                         &TypeRelationGroupeComposante::NumeroComposante);
    case L::RelationsEleves: return TableDeBase<TXiRelationRessourceEleve>(Base)->NumerosRelationsDeRessource(N, G::Classe);
    case L::ModificationsRessource:
      // This table, like the publications further down, names its resources with another
      // enumeration, hence ClasseEx and not G::Classe.
      return TableDeBase<TXiModificationRessource>(Base)->NumerosModificationsDeRessource(N, ClasseEx);
    case L::PrioritesGroupeDeSalles:
      return TableDeBase<TXiPrioriteRessourceGroupeDeSalles>(Base)->PrioritesDeRessource(N, G::Classe);
    case L::AbsencesRessource:
      return DeRessource(TableDeBase<TXiAbsenceRessource>(Base), &TypeAbsenceRessource::GenreRessource,
                         &TypeAbsenceRessource::NumeroRessource);
    case L::RelationsPersonnelRessource:
      return DeRessource(TableDeBase<TXiRelationPersonnelRessource>(Base), &TypeRelationPersonnelRessource::GenreRessource,
                         &TypeRelationPersonnelRessource::NumeroRessource);
    case L::PrefsOptim: return TableDeBase<TXiPrefsOptim>(Base)->PrefsDeRessource(N, G::Classe);
    // Child courses are included here, whereas ModifierCalendrier takes them out of the same list.
    case L::Cours: return TableDeBase<TXiRelationCoursRessource>(Base)->CoursDeRessource(N, G::Classe);
    case L::Conseils: {
      // The query object may be absent, in which case the class counts as having no councils.
      const auto* Conseils = BaseXiDor()->Requetes<TRequetesConseils>();
      return Conseils ? Conseils->ListeConseilsDeClasse(N) : TCardinalDynArray{};
    }
    case L::Rencontres: return TableDeBase<TXiRencontre>(Base)->GetListeRencontresDeClasse(N);
    case L::RelationsSessionRencontre:
      return TableDeBase<TXiRelationClasseSessionRencontre>(Base)->GetListeRelationsSessionsDeClasse(N);
    case L::Violations: return TableDeBase<TXiViolation>(Base)->GetListeViolationsDeRessource(N, G::Classe);
    case L::Publications: return TableDeBase<TXiPublication>(Base)->GetListeNumerosParRessource(N, ClasseEx);
    case L::RelationsSessionDeStage:
      return TableDeBase<TXiRelationSessionDeStageRessource>(Base)->GetListeNumerosParRessource(N, G::Classe);
    case L::JeuxCoefficient: return TableDeBase<TXiJeuCoefficient>(Base)->GetListeJeuxDeClasse(N);
    case L::CoefficientsGeneraux: return TableDeBase<TXiCoefficientGeneral>(Base)->GetListeCoefficientsDeClasse(N);
    case L::RelationsSimulation: return TableDeBase<TXiRelationClasseSimulation>(Base)->GetListeRelationsDeClasse(N);
    case L::Evaluations: return TableDeBase<TXiEvaluation>(Base)->GetListeEvaluationsDeRessource(N, G::Classe);
    case L::Appreciations: return TableDeBase<TXiAppreciation>(Base)->GetListeAppreciationsDeClasse(N);
  }
  // Reached only for a value that no case handles. A new kind of dependent record needs its case
  // here as well as a step in Supprimer, or its rows would stay behind and name a deleted class.
  return {};
}

void TServiceClasse::Supprimer(Cardinal N) {
  using L = TypeListeClasse;
  // The refusal comes before the transaction and before anything is removed, so a protected class
  // keeps all its dependents.
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    // The class is read at the start because its name and level serve to create the past-year
    // class, and its constraints number is needed when the class itself is already gone.
    TypeClasse K;
    FTable->LireArticleExistant(N, K);
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // The option of nearly all the steps: an error in one list is meant to undo that operation,
    // not to leave it half done. The evaluations are the exception and carry on.
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    // Each list is read when its step runs and not in advance. Records that an earlier step has
    // already removed, for instance class parts that went with their partition, are then no longer
    // in the list.
    const auto Liste_ = [&](L AListe) { return Liste(AListe, N); };
    // The management-by-students flag as the configuration holds it when the step runs.
    const auto GestionParEleves = [&] {
      const auto* Configuration = BaseXiDor()->Parametres<TParametresConfiguration>();
      // Without a configuration the answer is false, as if management by students were off.
      return Configuration && Configuration->GetGestionParEleves();
    };
    // An operation on one record, once per record of the list.
    const auto UnParUn = [&](L AListe, const auto& AOperation) {
      // The list is a separate array read once before the loop, so deleting records while going
      // through it does not disturb it.
      for (const Cardinal R : Liste_(AListe)) AOperation(R);
    };
    // From here on, dependents go before the class, each through its own service, so what hangs on
    // them is handled by the service that knows it. The class is removed only when these steps are
    // over.
    ServiceRecense<IServiceRelationFamille>(S)->SupprimerTableau(Liste_(L::RelationsFamille), A);
    ServiceRecense<IServiceRelationClasseMEF>(S)->SupprimerTableau(Liste_(L::RelationsMEF), A);
    ServiceRecense<IServiceInternetRelationActualitePublic>(S)->SupprimerTableau(Liste_(L::RelationsActualitePublic), A);
    ServiceRecense<IServiceInternetRelationEvenementPublic>(S)->SupprimerTableau(Liste_(L::RelationsEvenementPublic), A);
    const TRef<IServiceJeuCoefficient> Jeux = ServiceRecense<IServiceJeuCoefficient>(S);
    UnParUn(L::JeuxCoefficient, [&](Cardinal R) { Jeux->Supprimer(R); });
    const TRef<IServiceCoefficientGeneral> Coefficients = ServiceRecense<IServiceCoefficientGeneral>(S);
    UnParUn(L::CoefficientsGeneraux, [&](Cardinal R) { Coefficients->Supprimer(R); });
    const TRef<IServiceRelationClasseSimulation> Simulations = ServiceRecense<IServiceRelationClasseSimulation>(S);
    UnParUn(L::RelationsSimulation, [&](Cardinal R) { Simulations->Supprimer(R); });
    ServiceRecense<IServiceService>(S)->SupprimerTableau(Liste_(L::ServicesDeMatiere), A);
    const TRef<IServiceRelationPeriodeNotationClasse> Periodes = ServiceRecense<IServiceRelationPeriodeNotationClasse>(S);
    UnParUn(L::RelationsPeriodeNotation, [&](Cardinal R) { Periodes->Supprimer(R); });
    ServiceRecense<IServiceRelationSessionDeStageRessource>(S)->SupprimerTableau(Liste_(L::RelationsSessionDeStage), A);
    ServiceRecense<IServiceRelationClassePilierDeCompetence>(S)->SupprimerTableau(Liste_(L::RelationsPilierDeCompetence), A);
    // The evaluations' result is not looked at.
    ServiceRecense<IServiceEvaluation>(S)->SupprimerTableau(Liste_(L::Evaluations), OOT_ContinuerSiErreur);
    ServiceRecense<IServiceCorrespondance>(S)->SupprimerTableau(Liste_(L::Correspondances), A);
    // The students' history outlives the class: it goes to a past-year class of its name and level.
    if (const TCardinalDynArray Historiques = Liste_(L::Historiques); !Historiques.empty()) {
      Cardinal Ancienne = 0;
      // For a class "3A" this creates a past-year "3A" of the same level and moves the rows to it.
      // A later creation or renaming under "3A" finds it and brings the rows back through
      // ReprendreHistorique. Without history rows no past-year class is created.
      ServiceRecense<IServiceClasseHistorique>(S)->Creer(K.Nom, K.NumeroNiveau, Ancienne);
      const TRef<IServiceHistorique> Historique = ServiceRecense<IServiceHistorique>(S);
      for (const Cardinal H : Historiques) Historique->ModifierNumeroClasse(H, CH_ClasseHistorique, Ancienne);
    }
    ServiceRecense<IServiceContrainteMatiereClasse>(S)->SupprimerTableau(Liste_(L::ContraintesMatiere), false, A);
    ServiceRecense<IServiceDisponibilite>(S)->SupprimerTableau(Liste_(L::Disponibilites), A);
    // Partitions go before the class parts of the next step, so that step only has to deal with
    // the parts still there.
    ServiceRecense<IServicePartition>(S)->SupprimerTableau(Liste_(L::Partitions), GestionParEleves(), A);
    ServiceRecense<IServicePartieDeClasse>(S)->SupprimerTableau(Liste_(L::PartiesDeClasse), GestionParEleves(), A);
    ServiceRecense<IServiceRelationAssouplissementMatiereRessource>(S)->SupprimerTableau(Liste_(L::Assouplissements), A);
    ServiceRecense<IServiceRelationClasseMatiere>(S)->SupprimerTableau(Liste_(L::RelationsMatiere), A);
    ServiceRecense<IServiceRelationGroupeComposante>(S)->SupprimerTableau(Liste_(L::Composantes), A);
    ServiceRecense<IServiceRelationRessourceEleve>(S)->SupprimerTableau(Liste_(L::RelationsEleves), GestionParEleves(),
                                                                         true, true, A);
    ServiceRecense<IServiceConseilDeClasse>(S)->SupprimerTableau(Liste_(L::Conseils), A);
    ServiceRecense<IServiceRencontre>(S)->SupprimerTableau(Liste_(L::Rencontres), A);
    ServiceRecense<IServiceRelationClasseSessionRencontre>(S)->SupprimerTableau(Liste_(L::RelationsSessionRencontre), A);
    const TRef<IServiceViolation> Violations = ServiceRecense<IServiceViolation>(S);
    UnParUn(L::Violations, [&](Cardinal R) { Violations->Supprimer(R); });
    ServiceRecense<IServiceModificationRessource>(S)->SupprimerTableau(Liste_(L::ModificationsRessource), A);
    ServiceRecense<IServicePublication>(S)->SupprimerTableau(Liste_(L::Publications), A);
    ServiceRecense<IServicePrioriteRessourceGroupeDeSalles>(S)->SupprimerTableau(Liste_(L::PrioritesGroupeDeSalles), A);
    ServiceRecense<IServiceAbsenceRessource>(S)->SupprimerTableau(Liste_(L::AbsencesRessource), A);
    ServiceRecense<IServiceRelationPersonnelRessource>(S)->SupprimerTableau(Liste_(L::RelationsPersonnelRessource), A);
    ServiceRecense<IServicePrefsOptim>(S)->SupprimerTableau(Liste_(L::PrefsOptim), A);
    // The course API's refusals are not looked at (with cRaiseSiErreur a refusal raises); a class
    // without courses does not ask it.
    if (const TCardinalDynArray Cours = Liste_(L::Cours); !Cours.empty())
      ServiceRecense<IServiceCours>(S)->Supprimer(
          Cours, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture,
                                             cRaiseSiErreur});
    ServiceRecense<IServiceAppreciation>(S)->SupprimerTableau(Liste_(L::Appreciations), A);
    // The class record itself, after everything that named it.
    FTable->Supprimer(N);
    // Has to come after the class is deleted: until then the class still names its constraints,
    // and they would be kept. Constraints that another class names stay.
    SupprimerContraintesLibres(K.NumeroContraintes);
  });
}

TRef<IResultat> TServiceClasse::SupprimerTableau(const TCardinalDynArray& ATableauClasses, TypeOptionOperationTableau AOption) {
  // Each class goes through the full Supprimer, with its own check and its own removal of
  // dependents; AOption decides what one refused class means for the rest.
  return SupprimerTableauArticles(this, FTable, ATableauClasses, AOption, [&](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceClasse::SupprimerToutes(TypeOptionOperationTableau AOption) {
  // The numbers are listed before the first deletion, so the run covers the classes present at the
  // call. A class that cannot be deleted is treated as a failure under AOption.
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceClasse)

}  // namespace qv
