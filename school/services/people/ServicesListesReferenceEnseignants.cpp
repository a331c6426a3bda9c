/*
 * Creates, changes and deletes the reference items that teachers' records name: disciplines, four
 * single-field teacher attributes and disciplinary poles. Creations and changes go through the
 * shared article helpers on the service's own FTable. Deletions go through
 * SupprimerArticleAvecCascade, whose callback asks the service owning the other records to set
 * their field to 0 or to delete them, with the virtual Liste supplying their numbers. Batch
 * methods call the single-item method for each number, so both follow the same path. The
 * discipline service has many steps and a usage test; the four attribute services share one
 * template that differs only by a field and an operation of the teachers' service.
 */
#include "school/services/people/ServicesListesReferenceEnseignants.h"

#include "core/ordres/OrdreInvocationService.h"  // cMasqueServiceServeurSeul
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfesseurPrevisionnel.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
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
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/timetable/ServiceStructureClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationStructureServiceClassePrev.interface.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

// The parent given here is TServicesBaseTransactionnel even for the services whose direct C++
// base, seen in their constructors below, is TServiceAttributProfesseur or TServiceListeLibelle.
QV_DEFINIR_CLASSE(TServiceDiscipline, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceFonctionProf, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceGrade, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceModaliteAffectation, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceNatureSupport, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServicePoleDisciplinaire, TServicesBaseTransactionnel)


// The disciplines.

TServiceDiscipline::TServiceDiscipline(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiDiscipline>(ABase)) {
  // A list of proxies that already holds one for IServiceDiscipline keeps it: neither the
  // registration nor the conversions are repeated when a second service is built on the same list.
  if (!AListeProxies->ProxyRecense(IServiceDiscipline::IID)) {
    Recenser<IServiceDiscipline>(CMasqueServicesBaseScolaire);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceDiscipline, AListeProxies, ABase);
  }
  // This stands outside the test above, so it runs even when the IServiceDiscipline proxy was
  // already there. The integrity interface gets a local proxy of its own and the server-only mask,
  // not the mask shared by the school services.
  RecenserProxy(IServiceIntegriteDiscipline::IID, qv::Creer<TProxyServiceLocal>(), cMasqueServiceServeurSeul);
}
void TServiceDiscipline::CreerSurModele(const TypeDiscipline& ADiscipline, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ADiscipline);
}
// Only the name and the label are filled in; the other fields, NumeroDisciplineGEP among them,
// stay as CreerArticleVide prepares them. ANumeroCree is assigned once the creation has returned,
// so an exception raised by it leaves the caller's variable untouched.
void TServiceDiscipline::Creer(const String& ANom, const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeDiscipline& D) {
    D.Nom = ANom;
    D.Libelle = ALibelle;
  });
}
void TServiceDiscipline::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypeDiscipline& D) { D.Nom = ANom; });
}
void TServiceDiscipline::ModifierDisciplineGEP(Cardinal N, Cardinal ANumeroDisciplineGEP) {
  // The reference is checked before the discipline is touched, so a number rejected by an
  // exception here leaves the item as it was. The number is passed on as received, 0 included.
  VerifierReference<TXiDisciplineGEP>(BaseXi(), ANumeroDisciplineGEP);
  ModifierArticleVerifie(FTable, N, [&](TypeDiscipline& D) { D.NumeroDisciplineGEP = ANumeroDisciplineGEP; });
}
TRef<IResultat> TServiceDiscipline::ModifierDisciplineGEPTableau(const TCardinalDynArray& ATableau,
                                                                 Cardinal ANumeroDisciplineGEP,
                                                                 TypeOptionOperationTableau AOption) {
  // Each item goes through ModifierDisciplineGEP, so the check of ANumeroDisciplineGEP belongs to
  // the item's own change and not to the batch: it is made again for each number handled, and this
  // method makes none ahead of the items.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierDisciplineGEP(N, ANumeroDisciplineGEP); });
}
void TServiceDiscipline::ModifierLibelle(Cardinal N, const String& ALibelle) {
  ModifierArticleVerifie(FTable, N, [&](TypeDiscipline& D) { D.Libelle = ALibelle; });
}
Boolean TServiceDiscipline::EstNonUtilisee(Cardinal N) {
  // The order matters: EstSupprimable is asked only about a number that exists. A missing item and
  // one the table will not let go both answer false, so false does not prove that some record
  // names the discipline.
  if (!FTable->ArticleExiste(N) || !FTable->EstSupprimable(N)) return false;
  TBaseXi* B = BaseXi();
  // Use means being named by a subject, a teacher or an inspector link. The other kinds of record
  // known to Liste, such as forecast teachers or structures, do not count here: a discipline named
  // by them alone is reported as unused, and Supprimer then sets their field to 0. The tests stop
  // at the first kind that has a record.
  return NumerosDeChamp(TableDeBase<TXiMatiere>(B), &TypeMatiere::NumeroDiscipline, N).empty() &&
         NumerosArticlesTels(*TableDeBase<TXiProfesseur>(B),
                             [&](const TypeProfesseur& P) {
                               // One pass over the teachers covers both fields. A teacher with
                               // NumeroDiscipline 3 and NumeroDisciplineRecrut 8 makes both 3 and
                               // 8 used, even if nobody teaches under 8.
                               return P.NumeroDiscipline == N || P.NumeroDisciplineRecrut == N;
                             })
             .empty() &&
         NumerosDeChamp(TableDeBase<TXiRelationInspecteurDiscipline>(B), &TypeRelationInspecteurDiscipline::NumeroDiscipline, N)
             .empty();
}
TRef<IResultat> TServiceDiscipline::SupprimerNonUtilisees(TypeOptionOperationTableau AOption) {
  TCardinalDynArray NonUtilisees;
  TypeParcoursXi Parcours;
  FTable->InitialiserParcoursIndex(FTable->FIndexNom, Parcours);
  // The walk only collects numbers, and the deletions start once it is over: deleting inside the
  // loop would change the name index while Parcours is still moving along it. The numbers are
  // therefore handed over in the order of that index.
  while (FTable->Suivant(Parcours))
    if (EstNonUtilisee(Parcours.FNumero)) NonUtilisees.push_back(Parcours.FNumero);
  // Each collected number goes through the full Supprimer, which is what detaches the records that
  // EstNonUtilisee does not look at.
  return SupprimerTableauArticles(this, FTable, NonUtilisees, AOption, [&](Cardinal N) { Supprimer(N); });
}
// Gives the numbers of the records that one step of Supprimer has to change, without changing
// anything itself. N should be the number of a real item: 0 is what a detached record holds, so
// Liste(Matieres, 0) would return the subjects that have no discipline.
TCardinalDynArray TServiceDiscipline::Liste(TypeEtape AEtape, Cardinal N) {
  TBaseXi* B = BaseXi();
  switch (AEtape) {
    case Matieres: return NumerosDeChamp(TableDeBase<TXiMatiere>(B), &TypeMatiere::NumeroDiscipline, N);
    // Teachers appear under two steps, one for each field. A teacher who has N both as discipline
    // and as recruitment discipline is returned by both, and Supprimer clears the two fields in
    // two separate calls.
    case Professeurs: return NumerosDeChamp(TableDeBase<TXiProfesseur>(B), &TypeProfesseur::NumeroDiscipline, N);
    case ProfesseursRecrutement:
      return NumerosDeChamp(TableDeBase<TXiProfesseur>(B), &TypeProfesseur::NumeroDisciplineRecrut, N);
    case RelationsInspecteur:
      return NumerosDeChamp(TableDeBase<TXiRelationInspecteurDiscipline>(B),
                            &TypeRelationInspecteurDiscipline::NumeroDiscipline, N);
    // From here some steps use a lookup offered by the table itself instead of the generic
    // comparison of a field.
    case ProfesseursPrevisionnels: return TableDeBase<TXiProfesseurPrevisionnel>(B)->NumerosDeDiscipline(N);
    case StructuresClassePrev: return TableDeBase<TXiStructureClassePrev>(B)->NumerosDeDiscipline(N);
    case StructuresPRV: return TableDeBase<TXiStructurePRV>(B)->NumerosDeDiscipline(N);
    case RelationsStructurePRV: return TableDeBase<TXiRelationDisciplineStructurePRV>(B)->StructuresDeDiscipline(N);
    case RelationsMatiereMEF:
      return NumerosDeChamp(TableDeBase<TXiRelationMatiereMEF>(B), &TypeRelationMatiereMEF::NumeroDiscipline, N);
    case ServicesPrevisionnels:
      return NumerosDeChamp(TableDeBase<TXiServicePrevisionnel>(B), &TypeServicePrevisionnel::NumeroDiscipline, N);
  }
  // A step without a case above yields an empty array, so a caller has nothing to change for it.
  return {};
}
void TServiceDiscipline::Supprimer(Cardinal N) {
  // The callback makes one call for each of the ten cases of Liste. A new kind of record that
  // names a discipline needs both a case there and a call here, otherwise nothing in this cascade
  // would detach it. Each lookup runs only when its step is reached, so it sees what the earlier
  // steps have already changed.
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // The steps use this option whatever option the caller gave to SupprimerTableau or
    // SupprimerNonUtilisees: AOption governs the batch of disciplines, this one the records
    // attached to a single discipline.
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    ServiceRecense<IServiceRelationMatiereMEF>(S)->ModifierDisciplineTableau(Liste(RelationsMatiereMEF, N), 0, A);
    ServiceRecense<IServiceStructurePRV>(S)->ModifierDisciplineTableau(Liste(StructuresPRV, N), 0, A);
    ServiceRecense<IServiceServicePrevisionnel>(S)->ModifierDisciplineTableau(Liste(ServicesPrevisionnels, N), 0, A);
    ServiceRecense<IServiceProfesseurPrevisionnel>(S)->ModifierDisciplineTableau(Liste(ProfesseursPrevisionnels, N), 0, A);
    ServiceRecense<IServiceMatiere>(S)->ModifierDisciplineTableau(Liste(Matieres, N), 0, A);
    // The trailing underscore is needed: a variable called Professeurs would hide the enumerator
    // of that name, and Liste(Professeurs, N) on the next line would no longer compile.
    const TRef<IServiceProfesseur> Professeurs_ = ServiceRecense<IServiceProfesseur>(S);
    Professeurs_->ModifierDisciplineTableau(Liste(Professeurs, N), 0, A);
    Professeurs_->ModifierDisciplineRecrutTableau(Liste(ProfesseursRecrutement, N), 0, A);
    ServiceRecense<IServiceStructureClassePrev>(S)->ModifierDisciplineTableau(Liste(StructuresClassePrev, N), 0, A);
    ServiceRecense<IServiceRelationDisciplineStructurePRV>(S)->ModifierDisciplineTableau(Liste(RelationsStructurePRV, N), 0, A);
    // This is the one step that removes records. The others keep theirs and set the discipline to
    // 0, while an inspector's link with the discipline disappears and the inspector's own record
    // is not touched here.
    ServiceRecense<IServiceRelationInspecteurDiscipline>(S)->SupprimerTableau(Liste(RelationsInspecteur, N), A);
  });
}
TRef<IResultat> TServiceDiscipline::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so a discipline deleted in a batch has the same cascade as
  // one deleted alone.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// The four teacher attributes: what the deletion of an item changes, then the deletion.

#define QV_CHAMPS_ATTRIBUT_PROFESSEUR_(Nom, Operation)                                                      \
  template <>                                                                                             \
  struct TChampsAttributProfesseur<TXi##Nom> {                                                            \
    static constexpr auto Champ = &TypeProfesseur::Numero##Nom;                                           \
    static constexpr auto ModifierProfesseurs = &IServiceProfesseur::Operation;                           \
  };
// Each line ties a list's table to the teachers' field that holds its items and to the batch
// operation that sets this field. For Grade, Champ is &TypeProfesseur::NumeroGrade and
// ModifierProfesseurs is &IServiceProfesseur::ModifierGradeTableau. The first argument is pasted
// into both the table and the field name, so the two must share it. These specialisations have to
// come before the code that instantiates Liste and Supprimer below.
QV_CHAMPS_ATTRIBUT_PROFESSEUR_(FonctionProf, ModifierFonctionProfTableau)
QV_CHAMPS_ATTRIBUT_PROFESSEUR_(Grade, ModifierGradeTableau)
QV_CHAMPS_ATTRIBUT_PROFESSEUR_(ModaliteAffectation, ModifierModaliteAffectationTableau)
QV_CHAMPS_ATTRIBUT_PROFESSEUR_(NatureSupport, ModifierNatureSupportTableau)
#undef QV_CHAMPS_ATTRIBUT_PROFESSEUR_

template <class I, class TTable, class TEnregistrement>
TCardinalDynArray TServiceAttributProfesseur<I, TTable, TEnregistrement>::Liste(Cardinal N) {
  // The field comes from the specialisation for TTable: with the grades and N = 4, the result is
  // the teachers whose NumeroGrade is 4. The explicit this is needed because BaseXi comes from a
  // base that depends on the template's parameters.
  return NumerosDeChamp(TableDeBase<TXiProfesseur>(this->BaseXi()), TChampsAttributProfesseur<TTable>::Champ, N);
}
// The bodies of Liste and Supprimer are in this unit and not in a header, so another unit deriving
// a service from this template with new arguments would not find them at link time.
template <class I, class TTable, class TEnregistrement>
void TServiceAttributProfesseur<I, TTable, TEnregistrement>::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, this->FTable, N, true, [&] {
    // The operation is a pointer to a member of the interface, hence the raw pointer from get()
    // and the parentheses around the ->* expression, since a call binds more tightly than ->*. The
    // 0 leaves the teachers without the item. Liste is virtual, so an override decides which
    // teachers are changed.
    const TRef<IServiceProfesseur> Professeurs = ServiceRecense<IServiceProfesseur>(this->ListeProxies());
    (Professeurs.get()->*TChampsAttributProfesseur<TTable>::ModifierProfesseurs)(Liste(N), 0, OOT_AnnulerSiErreur);
  });
}

// The body is empty because the interface's conversions are handed to the base constructor. The
// base is written without template arguments: inside the class, its name stands for the very
// specialisation the class derives from. The three constructors of the other attributes work the
// same way.
TServiceFonctionProf::TServiceFonctionProf(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceAttributProfesseur(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceFonctionProf)) {}
// This is the only one of the four attributes whose creation also takes an origin; the others are
// created from a label alone.
void TServiceFonctionProf::Creer(TypeOrigineCreationFonctionProf AOrigine, const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeFonctionProf& F) {
    F.OrigineCreation = AOrigine;
    F.Libelle = ALibelle;
  });
}
TServiceGrade::TServiceGrade(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceAttributProfesseur(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceGrade)) {}
void TServiceGrade::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeGrade& G) { G.Libelle = ALibelle; });
}
TServiceModaliteAffectation::TServiceModaliteAffectation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceAttributProfesseur(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceModaliteAffectation)) {}
void TServiceModaliteAffectation::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeModaliteAffectation& M) { M.Libelle = ALibelle; });
}
TServiceNatureSupport::TServiceNatureSupport(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceAttributProfesseur(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceNatureSupport)) {}
void TServiceNatureSupport::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  // Inside this lambda N is the new record, not an item number as in the other methods.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeNatureSupport& N) { N.Libelle = ALibelle; });
}

// The disciplinary poles.

TServicePoleDisciplinaire::TServicePoleDisciplinaire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceListeLibelle(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServicePoleDisciplinaire)) {}
void TServicePoleDisciplinaire::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypePoleDisciplinaire& P) { P.Libelle = ALibelle; });
}
void TServicePoleDisciplinaire::ModifierCoordinateur(Cardinal N, Cardinal ANumeroCoordinateur) {
  // The coordinator is a teacher, so the number is checked against the teachers' table, and this
  // is done before the pole is changed.
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroCoordinateur);
  ModifierArticleVerifie(FTable, N, [&](TypePoleDisciplinaire& P) { P.NumeroCoordinateur = ANumeroCoordinateur; });
}
TRef<IResultat> TServicePoleDisciplinaire::ModifierCoordinateurTableau(const TCardinalDynArray& ATableau,
                                                                      Cardinal ANumeroCoordinateur,
                                                                      TypeOptionOperationTableau AOption) {
  // As with the disciplines, the check of the coordinator is made inside each item's change.
  return OperationTableau(
      this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
      [&](Cardinal N) { ModifierCoordinateur(N, ANumeroCoordinateur); }, false);
}
TCardinalDynArray TServicePoleDisciplinaire::Liste(Cardinal N) {
  // The numbers returned are those of the links between teachers and the pole, not those of the
  // teachers, which is what the link service's SupprimerTableau below is given.
  return TableDeBase<TXiRelationProfPoleDisciplinaire>(BaseXi())->NumerosRelationsDePole(N);
}
void TServicePoleDisciplinaire::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    // The links are deleted, not set to 0, and no teacher's record is changed by this step. The
    // coordinator needs no step of its own: it is a field of the pole and goes with it.
    ServiceRecense<IServiceRelationProfPoleDisciplinaire>(ListeProxies())->SupprimerTableau(Liste(N), OOT_AnnulerSiErreur);
  });
}

// These are the same six concrete classes as in the QV_DEFINIR_CLASSE list at the top; the shared
// template appears in neither.
QV_SERVICE_LOCAL(TServiceDiscipline)
QV_SERVICE_LOCAL(TServiceFonctionProf)
QV_SERVICE_LOCAL(TServiceGrade)
QV_SERVICE_LOCAL(TServiceModaliteAffectation)
QV_SERVICE_LOCAL(TServiceNatureSupport)
QV_SERVICE_LOCAL(TServicePoleDisciplinaire)

}  // namespace qv
