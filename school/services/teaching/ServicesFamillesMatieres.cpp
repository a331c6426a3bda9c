/*
 * Implements the create, change and delete operations of five small teaching tables:
 * meta-subjects, their links to levels, sub-subjects, super-subjects and specialities. Creations
 * and changes reach the class's own FTable, directly or through shared helpers. Apart from the
 * level link, a deletion opens a transaction in which rows depending on the article are first
 * deleted or have their reference set to 0, mostly through the services found in the proxy list,
 * and the article itself goes last. The operations on arrays run the single-article method for
 * each number, so both routes apply the same checks and the same cascade.
 */
#include "school/services/teaching/ServicesFamillesMatieres.h"

#include "core/config/JournalEvenements.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.interface.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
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
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/people/ServiceLV1.interface.h"
#include "school/services/people/ServiceOption.interface.h"
#include "school/services/lists/ServiceFiliere.interface.h"
#include "school/services/people/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/people/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/people/ServiceRelationSpecialiteEtablissement.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

// Each of the five classes has one line here and one in the QV_SERVICE_LOCAL list at the end of
// the namespace; a class added to this group needs both.
QV_DEFINIR_CLASSE(TServiceMetaMatiere, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationNiveauMetaMatiere, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceSousMatiere, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceSurMatiere, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceSpecialite, TServicesBaseTransactionnel)

// Meta-subjects.

TServiceMetaMatiere::TServiceMetaMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceMetaMatiere)) {}

// The model is const for the caller, so the table is given a local copy: whatever Creer writes
// into M stays out of the caller's record.
void TServiceMetaMatiere::CreerSurModele(const TypeMetaMatiere& AMetaMatiere, Cardinal& ANumeroCree) {
  TypeMetaMatiere M = AMetaMatiere;
  ANumeroCree = FTable->Creer(M);
}

// Only three fields come from the caller; the others keep what InitialiserContenu put there. The
// pillar number is handed to the table as given.
void TServiceMetaMatiere::Creer(const String& ALibelle, const String& ALibelleLong, Cardinal ANumeroPilierDeCompetence,
                                Cardinal& ANumeroCree) {
  TypeMetaMatiere M;
  // Has to come before the assignments, since it fills the record and would otherwise overwrite
  // the label and pillar.
  FTable->InitialiserContenu(M);
  M.Libelle = ALibelle;
  M.LibelleLong = ALibelleLong;
  M.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  ANumeroCree = FTable->Creer(M);
}

// AForcerModification lifts only the check that the article may be modified. Forced or not, the
// write goes through the same helper, with the whole model rather than a single field.
void TServiceMetaMatiere::Modifier(Cardinal N, const TypeMetaMatiere& AMetaMatiere, Boolean AForcerModification) {
  if (!AForcerModification) TServicesBase::VerifierArticleModifiable(FTable, N);
  ModifierSurModeleGardantIdent(FTable, N, AMetaMatiere);
}

// The label goes through ModifierArticleVerifie, whereas the colour and the pillar go through
// ModifierArticleExistant. Exchanging one helper for the other can change which articles accept
// the operation.
void TServiceMetaMatiere::ModifierLibelle(Cardinal N, const String& ALibelle) {
  ModifierArticleVerifie(FTable, N, [&](TypeMetaMatiere& M) { M.Libelle = ALibelle; });
}

void TServiceMetaMatiere::ModifierCouleur(Cardinal N, Integer ACouleur) {
  ModifierArticleExistant(FTable, N, [&](TypeMetaMatiere& M) { M.CouleurMeta = ACouleur; });
}

// AOption goes to OperationTableau unchanged, and the lambda calls ModifierCouleur for one number
// at a time. A rule added to ModifierCouleur therefore holds for the array too.
TRef<IResultat> TServiceMetaMatiere::ModifierCouleurTableau(const TCardinalDynArray& ATableau, Integer ACouleur,
                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierCouleur(N, ACouleur); });
}

// Changes the link of the meta-subject alone; the subjects attached to it are not touched here.
void TServiceMetaMatiere::ModifierPilierDeCompetence(Cardinal N, Cardinal ANumeroPilierDeCompetence) {
  ModifierArticleExistant(FTable, N, [&](TypeMetaMatiere& M) { M.NumeroPilierDeCompetence = ANumeroPilierDeCompetence; });
}

// Dependent rows meet two fates. Subjects survive and merely lose their meta-subject, while
// histories, level links, annual appreciations, exam links, teacher links and pupil links are
// deleted with it. A table that gains a NumeroMetaMatiere needs its own step here, before the
// final deletion.
void TServiceMetaMatiere::Supprimer(Cardinal N) {
  // Checked before the transaction opens, so that a refusal comes before any dependent row is
  // touched. No result is tested, so the refusal has to come as an exception.
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    TBaseXi* Base = BaseXi();
    const TListeProxiesServicesInvocables* S = ListeProxies();
    const TRef<IServiceHistorique> Historiques = ServiceRecense<IServiceHistorique>(S);
    // The numbers are gathered before the first deletion, and deleting one history may take others
    // with it, hence the second look at the table. With 4 and 7 gathered, if deleting 4 also
    // removes 7, then 7 is skipped instead of being deleted twice.
    for (const Cardinal H : NumerosArticlesTels(*TableDeBase<TXiHistorique>(Base),
                                                [&](const TypeHistorique& L) { return L.NumeroMetaMatiere == N; }))
      if (TableDeBase<TXiHistorique>(Base)->ArticleExiste(H)) Historiques->Supprimer(H);
    const TCardinalDynArray Matieres = TableDeBase<TXiMatiere>(Base)->NumerosMatieresDeMetaMatiere(N);
    // Writes 0, meaning no meta-subject, into the subjects in one call. When no subject is
    // attached the subject service is neither looked up nor called.
    if (!Matieres.empty()) ServiceRecense<IServiceMatiere>(S)->ModifierMetaMatiereTableau(Matieres, 0, OOT_AnnulerSiErreur);
    const TRef<IServiceRelationNiveauMetaMatiere> Niveaux = ServiceRecense<IServiceRelationNiveauMetaMatiere>(S);
    // Goes through the link service, the class defined further down, rather than deleting in its
    // table, so that each link passes that service's existence check.
    for (const Cardinal L : TableDeBase<TXiRelationNiveauMetaMatiere>(Base)->NumerosRelationsDeMetaMatiere(N))
      Niveaux->Supprimer(L);
    // The service is looked up inside the loop, here and for the exam links below, so it is asked
    // for only when there is a row to delete. The history, level and teacher services are looked
    // up even when their lists turn out empty.
    for (const Cardinal A : TableDeBase<TXiAppreciationAnnuelle>(Base)->GetListeAppreciationsAnnuellesDeMetaMatiere(N))
      ServiceRecense<IServiceAppreciationAnnuelle>(S)->Supprimer(A);
    for (const Cardinal E : TableDeBase<TXiRelationExamenScolaireMetaMatiere>(Base)->GetListeRelationsDeMetaMatiere(N))
      ServiceRecense<IServiceRelationExamenScolaireMetaMatiere>(S)->Supprimer(E);
    const TRef<IServiceRelationProfMetaMatiere> Profs = ServiceRecense<IServiceRelationProfMetaMatiere>(S);
    // The links are picked by a test on each row's NumeroMetaMatiere, and the resulting list of
    // numbers is what the loop walks while the rows disappear.
    for (const Cardinal L : NumerosArticlesTels(*TableDeBase<TXiRelationProfMetaMatiere>(Base),
                                                [&](const TypeRelationProfMetaMatiere& R) { return R.NumeroMetaMatiere == N; }))
      Profs->Supprimer(L);
    // The pupil links go in a single call, made even when the list is empty, unlike the call for
    // subjects above. OOT_AnnulerSiErreur asks for all or nothing: a link that cannot be deleted
    // must not simply be left behind.
    ServiceRecense<IServiceRelationMetaMatiereEleve>(S)->SupprimerTableau(
        NumerosArticlesTels(*TableDeBase<TXiRelationMetaMatiereEleve>(Base),
                            [&](const TypeRelationMetaMatiereEleve& R) { return R.NumeroMetaMatiere == N; }),
        OOT_AnnulerSiErreur);
    // Last, once the steps above have removed or reset the rows that carried N. Done earlier, it
    // would leave those services working on rows that point to a missing meta-subject.
    FTable->Supprimer(N);
  });
}

// Each number goes through Supprimer, with its check and its whole cascade; AOption governs what
// the helper does about errors.
TRef<IResultat> TServiceMetaMatiere::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// Unused means two things at once: the table allows the deletion and nothing refers to the
// article. Among 3, 5 and 8, if 5 is referenced and 8 is not deletable, only 3 is deleted.
TRef<IResultat> TServiceMetaMatiere::SupprimerInutilisees(TypeOptionOperationTableau AOption) {
  // The numbers are collected in full before anything is deleted, so the walk over the table's
  // list is finished when its content starts to change.
  TCardinalDynArray Inutilisees;
  for (const Cardinal N : FTable->ListeNumeros())
    if (FTable->EstSupprimable(N) && !FTable->EstReference(N)) Inutilisees.push_back(N);
  return SupprimerTableauArticles(this, FTable, Inutilisees, AOption, [&](Cardinal N) {
    // Read before the deletion, because the row that holds the label no longer exists afterwards.
    // The event is added only once Supprimer has returned, so a deletion that raises adds none.
    const String Libelle = FTable->Lire(N).Libelle;
    Supprimer(N);
    // A family the users made goes without their asking: the journal keeps its label.
    AjouterEvenementSiPublie(u"Base", u"Informations", u"Famille de matières inutilisée supprimée", Libelle, 1);
  });
}

// Level links.

TServiceRelationNiveauMetaMatiere::TServiceRelationNiveauMetaMatiere(TListeProxiesServicesInvocables* AListeProxies,
                                                                     TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationNiveauMetaMatiere)) {}

// Writes the link from the model as it stands, through a copy; the lookup of both ends belongs to
// AffecterNiveauALaMetaMatiere.
void TServiceRelationNiveauMetaMatiere::CreerSurModele(const TypeRelationNiveauMetaMatiere& ARelation,
                                                       Cardinal& ANumeroCree) {
  TypeRelationNiveauMetaMatiere R = ARelation;
  ANumeroCree = FTable->Creer(R);
}

// The arguments of CreerLienVerifie pair up by position: TXiNiveau with NumeroNiveau and the
// level's number, then TXiMetaMatiere with its own field and number. Both numbers are Cardinal, so
// the compiler will not notice if they are swapped.
void TServiceRelationNiveauMetaMatiere::AffecterNiveauALaMetaMatiere(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere,
                                                                     Cardinal& ANumeroCree) {
  ANumeroCree = CreerLienVerifie<TXiNiveau, TXiMetaMatiere>(BaseXi(), FTable, &TypeRelationNiveauMetaMatiere::NumeroNiveau,
                                                            ANumeroNiveau, &TypeRelationNiveauMetaMatiere::NumeroMetaMatiere,
                                                            ANumeroMetaMatiere);
}

// A single row is removed and nothing depends on it here, so no transaction is opened. When a
// meta-subject is deleted, this runs once per link inside the transaction of that deletion.
void TServiceRelationNiveauMetaMatiere::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  FTable->Supprimer(N);
}

// Sub-subjects.

TServiceSousMatiere::TServiceSousMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceSousMatiere)) {}

// Unlike Creer below, this does not look the mother subject up first; the copy of the model goes
// straight to the table.
void TServiceSousMatiere::CreerSurModele(const TypeSousMatiere& ASousMatiere, Cardinal& ANumeroCree) {
  TypeSousMatiere U = ASousMatiere;
  ANumeroCree = FTable->Creer(U);
}

// Finds or creates the sub-subject that bears its mother subject's own label. If subject 12 is
// "Physique" and already has a sub-subject 31 of that label, ANumeroCree becomes 31 and nothing is
// written; otherwise one is created. A non-zero result therefore does not prove that a row was
// added.
void TServiceSousMatiere::CreerDeMatiere(Cardinal ANumeroMatiere, Cardinal& ANumeroCree) {
  // Set first so that the early return for a subject without a label gives back 0, not whatever
  // the caller's variable held.
  ANumeroCree = 0;
  const String Libelle = TableDeBase<TXiMatiere>(BaseXi())->Lire(ANumeroMatiere).Libelle;
  if (Libelle.empty()) return;
  ANumeroCree = FTable->GetNumeroSousMatiere(ANumeroMatiere, Libelle);
  // Passes through Creer rather than FTable, which adds the check on the mother subject and the
  // initial content of the other fields.
  if (ANumeroCree == 0) Creer(ANumeroMatiere, Libelle, ANumeroCree);
}

// The mother subject is checked before the record is built, so a refused number leaves the table
// as it was.
void TServiceSousMatiere::Creer(Cardinal ANumeroMatiereMere, const String& ALibelleSousMatiere, Cardinal& ANumeroCree) {
  VerifierReference<TXiMatiere>(BaseXi(), ANumeroMatiereMere, false);
  TypeSousMatiere U;
  FTable->InitialiserContenu(U);
  U.NumeroMatiereMere = ANumeroMatiereMere;
  U.Libelle = ALibelleSousMatiere;
  ANumeroCree = FTable->Creer(U);
}

void TServiceSousMatiere::Modifier(Cardinal N, const TypeSousMatiere& ASousMatiere) {
  ModifierSurModeleGardantIdent(FTable, N, ASousMatiere);
}

// CreerDeMatiere searches by mother subject and label. Once a sub-subject is renamed away from its
// mother's label, that search no longer matches it, and the next call can create another one.
void TServiceSousMatiere::ModifierLibelle(Cardinal N, const String& ALibelle) {
  ModifierArticleExistant(FTable, N, [&](TypeSousMatiere& U) { U.Libelle = ALibelle; });
}

// The services attached to the sub-subject are deleted along with it, whereas deleting a
// super-subject only detaches them. Both steps share one transaction, so a failure on the services
// also keeps the sub-subject.
void TServiceSousMatiere::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    ServiceRecense<IServiceService>(ListeProxies())
        ->SupprimerTableau(TableDeBase<TXiService>(BaseXi())->GetListeServicesDeSousMatiere(N), OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

// Super-subjects.

TServiceSurMatiere::TServiceSurMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceSurMatiere)) {}

// The copy leaves the caller's model as it was, and the table gives the number.
void TServiceSurMatiere::CreerSurModele(const TypeSurMatiere& ASurMatiere, Cardinal& ANumeroCree) {
  TypeSurMatiere P = ASurMatiere;
  ANumeroCree = FTable->Creer(P);
}

// The label is the only field set by the caller; the rest is the table's initial content.
void TServiceSurMatiere::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  TypeSurMatiere P;
  FTable->InitialiserContenu(P);
  P.Libelle = ALibelle;
  ANumeroCree = FTable->Creer(P);
}

void TServiceSurMatiere::ModifierLibelle(Cardinal N, const String& ALibelle) {
  ModifierArticleExistant(FTable, N, [&](TypeSurMatiere& P) { P.Libelle = ALibelle; });
}

// Services outlive their super-subject: each one is set back to 0, no super-subject, before the
// row goes. The existence check sits inside the transaction here, still ahead of the first change.
void TServiceSurMatiere::Supprimer(Cardinal N) {
  DansTransaction(this, [&] {
    TXi_::VerifierArticle(FTable, N, false);
    const TRef<IServiceService> Services = ServiceRecense<IServiceService>(ListeProxies());
    // S is the number of a service in this loop, not the proxy list that bears this name in other
    // deletions. The changes go one by one through the service's own method, so its rules apply to
    // each.
    for (const Cardinal S : TableDeBase<TXiService>(BaseXi())->GetListeServicesDeSurMatiere(N))
      Services->ModifierSurMatiere(S, 0);
    FTable->Supprimer(N);
  });
}

// The services of each super-subject are detached as in a single deletion, since Supprimer does
// the work for every number handled.
TRef<IResultat> TServiceSurMatiere::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// Specialities.

TServiceSpecialite::TServiceSpecialite(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceSpecialite)) {}

// The orientation number in the model is not looked up here, as it is in Creer; the record is
// passed on as a copy.
void TServiceSpecialite::CreerSurModele(const TypeSpecialite& ASpecialite, Cardinal& ANumeroCree) {
  TypeSpecialite S = ASpecialite;
  ANumeroCree = FTable->Creer(S);
}

// A speciality belongs to an orientation, which must be found before anything is created.
void TServiceSpecialite::Creer(const String& ALibelle, Cardinal ANumeroOrientation, Cardinal& ANumeroCree) {
  VerifierReference<TXiOrientation>(BaseXi(), ANumeroOrientation, false);
  TypeSpecialite S;
  FTable->InitialiserContenu(S);
  S.Libelle = ALibelle;
  S.NumeroOrientation = ANumeroOrientation;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSpecialite::Modifier(Cardinal N, const TypeSpecialite& ASpecialite) {
  ModifierSurModeleGardantIdent(FTable, N, ASpecialite);
}

// Gives the numbers of the rows that depend on speciality N, from the table matching AListe.
// Supprimer relies on it for its three steps, so a new kind of dependent row needs a case here and
// a step there.
TCardinalDynArray TServiceSpecialite::Liste(TypeListeSpecialite AListe, Cardinal N) {
  switch (AListe) {
    case RelationsOption:
      return TableDeBase<TXiRelationSpecialiteOption>(BaseXi())->RelationsDeSpecialite(N);
    case RelationsEtablissement:
      return TableDeBase<TXiRelationSpecialiteEtablissement>(BaseXi())->RelationsDeSpecialite(N);
    case ChoixOrientation:
      return TableDeBase<TXiOrientationEleve>(BaseXi())->OrientationsDeSpecialite(N);
  }
  // Reached only for a value without a case; the empty list makes a loop over it do nothing.
  return {};
}

// The links to options and to establishments are deleted, but pupils' orientation choices are kept
// and only lose their speciality. The article is verified before the transaction, so an unknown
// number starts no cascade.
void TServiceSpecialite::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // Each list is read from its table and then emptied row by row through the matching service,
    // which is looked up only if the list holds something.
    for (const Cardinal R : Liste(RelationsOption, N)) ServiceRecense<IServiceRelationSpecialiteOption>(S)->Supprimer(R);
    for (const Cardinal R : Liste(RelationsEtablissement, N))
      ServiceRecense<IServiceRelationSpecialiteEtablissement>(S)->Supprimer(R);
    // Only NumeroSpecialite is cleared, so the rest of the pupil's choice stays. It must come
    // before the final deletion, or the choices would for a time name a speciality that is gone.
    ModifierOrientationsEleve(this, Liste(ChoixOrientation, N), [](TypeOrientationEleve& O) { O.NumeroSpecialite = 0; });
    FTable->Supprimer(N);
  });
}

// Deleting several specialities repeats the full single deletion, including the reset of pupils'
// choices, for each number.
TRef<IResultat> TServiceSpecialite::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceMetaMatiere)
QV_SERVICE_LOCAL(TServiceRelationNiveauMetaMatiere)
QV_SERVICE_LOCAL(TServiceSousMatiere)
QV_SERVICE_LOCAL(TServiceSpecialite)
QV_SERVICE_LOCAL(TServiceSurMatiere)

}  // namespace qv
