/*
 * Creates, changes and deletes the subjects of a school base and carries each change to the
 * records that depend on them. Plain setters write one record, while changes of group size,
 * discipline or meta-subject, and deletion, run inside DansTransaction and pass the dependent
 * records to the services of their tables, found through ListeProxies(). Those changes read the
 * old value first, write the subject, then use the old value to choose what follows, so the order
 * of steps matters. Array versions come back to the single-record methods. One function pointer,
 * registered from outside, is shared by all instances.
 */
#include "school/services/teaching/ServiceMatiere.h"

#include <algorithm>

#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/teaching/ServiceRelationMatiereEleve.interface.h"
#include "school/services/teaching/ServiceSaisiePrecision.interface.h"
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAHE.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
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
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/timetable/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.interface.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "store/ListeNetBases.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/teaching/TableDor_RelationClasseMatiere.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "school/tables/people/TableDor_RelationRemplacantMatiere.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "services/ExceptionsServices.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

namespace {
// Null until DefinirRecalculRelationsProfMetaMatiere is called, and ModifierMetaMatiere skips the
// recalculation as long as it is. It belongs to no instance and so to no particular base, which is
// why the caller selects the current base before using it.
TRecalculRelationsProfMetaMatiere GRecalculRelationsProfMetaMatiere = nullptr;
}  // namespace

// The last registration wins: a second call replaces the first function, and passing null turns
// the recalculation off again.
void DefinirRecalculRelationsProfMetaMatiere(TRecalculRelationsProfMetaMatiere ARecalcul) {
  GRecalculRelationsProfMetaMatiere = ARecalcul;
}

QV_DEFINIR_CLASSE(TServiceMatiere, TServicesBaseTransactionnel)

QV_RESOURCESTRING(SSousMatiereEcrit, u"Écrit")
QV_RESOURCESTRING(SSousMatiereOral, u"Oral")

TServiceMatiere::TServiceMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceMatiere)) {}

// Differs from the other constructor only in giving the subject dictionary its path; the other
// leaves FDictionnaireMatieres built by default. LibelleMetaMatiere is what reads that dictionary.
TServiceMatiere::TServiceMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                 const String& ACheminDictionnaire)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceMatiere)),
      FDictionnaireMatieres(ACheminDictionnaire) {}

// Gives the label of the meta-subject a subject should belong to. When the dictionary has nothing
// for ALibelle, the subject's own label is used, so the result can be empty only if ALibelle is
// empty as well.
String TServiceMatiere::LibelleMetaMatiere(const String& ALibelle) {
  const String Libelle = FDictionnaireMatieres.LibelleMetaMatiereParDefaut(ALibelle);
  return Libelle.empty() ? ALibelle : Libelle;
}

// Does its work in three dependent steps: settle the meta-subject, store the subject, then set up
// its constraint with the number just obtained. They share a transaction because a meta-subject
// may have been created for a subject whose own creation then fails.
void TServiceMatiere::CreerSurModele(const TypeMatiere& AMatiere, Boolean AAvecInitContraintes, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    TypeMatiere M = AMatiere;
    // The meta-subject is deduced only if the model has none and the subject is not blank. A code
    // alone is enough to count as not blank: code "ABC" with an empty label goes in, whereas an
    // empty code and label leave the meta-subject at 0.
    if (M.NumeroMetaMatiere == 0 && !(M.Code.empty() && M.Libelle.empty())) {
      const String Libelle = LibelleMetaMatiere(M.Libelle);
      const TXiMetaMatiere* Metas = TableDeBase<TXiMetaMatiere>(BaseXi());
      // An existing meta-subject with the resolved label is reused, so two subjects that resolve
      // to the same label end up under one meta-subject. Creation happens only when the search
      // gives 0, and it writes the new number into Meta.
      Cardinal Meta = Metas->ChercherParLibelle(Libelle, true);
      if (Meta == 0) ServiceRecense<IServiceMetaMatiere>(ListeProxies())->Creer(Libelle, String(), 0, Meta);
      M.NumeroMetaMatiere = Meta;
      // In this branch the model's own EstLVE is overwritten by what the meta-subject says. A
      // model that arrives with a meta-subject number skips the branch and keeps its EstLVE as
      // given.
      M.EstLVE = Metas->EstLangueVivante(Meta);
    }
    ANumeroCree = FTable->Creer(M);
    // The same number is passed twice: the constraint set up is that of the subject with itself,
    // for MemeJournee. It needs ANumeroCree, hence its place after the creation.
    if (AAvecInitContraintes)
      ServiceRecense<IServiceContrainteMatiereClasse>(ListeProxies())->Initialiser(ANumeroCree, ANumeroCree, MemeJournee);
  });
}

// Builds a record from the table's initial content and leaves the storing to CreerSurModele, whose
// transaction is then nested in this one. An ANumeroMetaMatiere of 0 therefore means that the
// meta-subject is found or created from the label.
void TServiceMatiere::Creer(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
                            Boolean AAvecSousMatieresParDefaut, Boolean AAvecInitContraintes, Cardinal& ANumeroCree) {
  VerifierReference<TXiMetaMatiere>(BaseXi(), ANumeroMetaMatiere);
  DansTransaction(this, [&] {
    TypeMatiere M;
    FTable->InitialiserContenu(M);
    M.Libelle = ALibelle;
    M.Code = ACode;
    M.NumeroMetaMatiere = ANumeroMetaMatiere;
    M.CouleurMatiere = ACouleur;
    CreerSurModele(M, AAvecInitContraintes, ANumeroCree);
    // Read back from the table because CreerSurModele completes its own copy: when the
    // meta-subject was deduced, M still holds 0 here and only the stored record has the number
    // used below for the colour.
    const TypeMatiere Cree = FTable->Lire(ANumeroCree);
    // Leaves the lambda, not by an exception: the blank subject stays created, but gets no
    // sub-subjects and passes its colour to no meta-subject.
    if (Cree.Code.empty() && Cree.Libelle.empty()) return;
    if (AAvecSousMatieresParDefaut) {
      const TRef<IServiceSousMatiere> Sous = ServiceRecense<IServiceSousMatiere>(ListeProxies());
      // Only there to receive the numbers of the two sub-subjects, which nothing uses afterwards.
      Cardinal N = 0;
      Sous->Creer(ANumeroCree, Texte(SSousMatiereEcrit), N);
      Sous->Creer(ANumeroCree, Texte(SSousMatiereOral), N);
    }
    // The meta-subject takes the colour of its newest subject.
    if (Cree.NumeroMetaMatiere)
      ServiceRecense<IServiceMetaMatiere>(ListeProxies())->ModifierCouleur(Cree.NumeroMetaMatiere, ACouleur);
  });
}

void TServiceMatiere::ModifierCode(Cardinal N, const String& ACode) {
  ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) { M.Code = ACode; });
}
// A new label does not move the subject to another meta-subject. The label is turned into a
// meta-subject only at creation and in AffecterMetaMatiereParDefaut.
void TServiceMatiere::ModifierLibelle(Cardinal N, const String& ALibelle) {
  ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) { M.Libelle = ALibelle; });
}
// Both fields change in a single write, so the record is never stored with the new code beside the
// old label, as it would be by calling ModifierCode and then ModifierLibelle.
void TServiceMatiere::ModifierCodeEtLibelle(Cardinal N, const String& ACode, const String& ALibelle) {
  ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) {
    M.Code = ACode;
    M.Libelle = ALibelle;
  });
}
void TServiceMatiere::ModifierLibelleLong(Cardinal N, const String& ALibelleLong) {
  ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) { M.LibelleLong = ALibelleLong; });
}
// Changes the subject alone. The meta-subject's colour is set by Creer and
// AffecterMetaMatiereParDefaut, and does not follow a later change made here.
void TServiceMatiere::ModifierCouleur(Cardinal N, Integer ACouleur) {
  ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) { M.CouleurMatiere = ACouleur; });
}

// Common path of the array versions. AModifier is the single-record method with its value already
// bound, so an element of an array gets the same checks and the same cascade as a subject changed
// alone; AOption is passed on to OperationTableau to govern errors.
TRef<IResultat> TServiceMatiere::ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                                 const std::function<void(Cardinal)>& AModifier) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption, AModifier);
}

TRef<IResultat> TServiceMatiere::ModifierCouleurTableau(const TCardinalDynArray& ATableau, Integer ACouleur,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierCouleur(N, ACouleur); });
}

// Carries the new size to the subject's MEF links that still had the old one. For a subject at 24
// with links at 24, 24 and 18, setting 30 moves the first two links to 30 and leaves the third at
// 18.
void TServiceMatiere::ModifierEffectifParGroupe(Cardinal N, Cardinal AEffectif) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  DansTransaction(this, [&] {
    // Has to be read before the write below: afterwards the record holds AEffectif, and the
    // comparison would pick the links already at the new size instead of those to be changed.
    const Cardinal Ancien = FTable->Lire(N).EffectifParGroupe;
    ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) { M.EffectifParGroupe = AEffectif; });
    // Links whose group size was set apart from the subject's keep theirs.
    const TCardinalDynArray Relations = NumerosArticlesTels(
        *TableDeBase<TXiRelationMatiereMEF>(BaseXi()),
        [&](const TypeRelationMatiereMEF& R) { return R.NumeroMatiere == N && R.EffectifParGroupe == Ancien; });
    ServiceRecense<IServiceRelationMatiereMEF>(ListeProxies())
        ->ModifierEffectifParGroupeTableau(Relations, AEffectif, OOT_AnnulerSiErreur);
  });
}
TRef<IResultat> TServiceMatiere::ModifierEffectifParGroupeTableau(const TCardinalDynArray& ATableau, Cardinal AEffectif,
                                                                  TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierEffectifParGroupe(N, AEffectif); });
}

// Changes the subject's discipline, then that of two kinds of dependent records, in each case only
// where they still carry the former discipline. If subject 5 goes from discipline 3 to 8, its MEF
// link with discipline 3 becomes 8, while its link with discipline 4 stays as it is.
void TServiceMatiere::ModifierDiscipline(Cardinal N, Cardinal ANumeroDiscipline) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  VerifierReference<TXiDiscipline>(BaseXi(), ANumeroDiscipline);
  DansTransaction(this, [&] {
    // Kept before the write because both selections below compare with the former discipline,
    // which the record no longer holds afterwards.
    const Cardinal Ancienne = FTable->Lire(N).NumeroDiscipline;
    ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) { M.NumeroDiscipline = ANumeroDiscipline; });
    const TCardinalDynArray Relations = NumerosArticlesTels(
        *TableDeBase<TXiRelationMatiereMEF>(BaseXi()),
        [&](const TypeRelationMatiereMEF& R) { return R.NumeroMatiere == N && R.NumeroDiscipline == Ancienne; });
    ServiceRecense<IServiceRelationMatiereMEF>(ListeProxies())
        ->ModifierDisciplineTableau(Relations, ANumeroDiscipline, OOT_AnnulerSiErreur);
    const TXiStructurePRV* Structures = TableDeBase<TXiStructurePRV>(BaseXi());
    // These links carry a structure number and no subject, so the subject is checked through the
    // structure. Without that check, links with the same former discipline but belonging to other
    // subjects would change too.
    const TCardinalDynArray Liens =
        NumerosArticlesTels(*TableDeBase<TXiRelationDisciplineStructurePRV>(BaseXi()),
                            [&](const TypeRelationDisciplineStructurePRV& R) {
                              TypeStructurePRV S;
                              // The order of the tests counts: S has content only once LireArticle
                              // has succeeded, and a link whose structure cannot be read is left
                              // out.
                              return R.NumeroDiscipline == Ancienne && Structures->LireArticle(R.NumeroStructure, S) &&
                                     S.NumeroMatiere == N;
                            });
    ServiceRecense<IServiceRelationDisciplineStructurePRV>(ListeProxies())
        ->ModifierDisciplineTableau(Liens, ANumeroDiscipline, OOT_AnnulerSiErreur);
  });
}
TRef<IResultat> TServiceMatiere::ModifierDisciplineTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroDiscipline,
                                                           TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierDiscipline(N, ANumeroDiscipline); });
}

// Gives the level of the service's class, or failing that of its group, or 0 when neither can be
// read. The class wins as soon as its record is found: if that class has level 0, the answer is 0
// and the group is not consulted.
Cardinal TServiceMatiere::NiveauDeService(Cardinal ANumeroService) const {
  const TypeService Service = TableDeBase<TXiService>(BaseXi())->Lire(ANumeroService);
  TypeClasse C;
  TypeGroupe G;
  if (Service.NumeroClasse && TableDeBase<TXiClasse>(BaseXi())->LireArticle(Service.NumeroClasse, C))
    return C.NumeroNiveau;
  if (Service.NumeroGroupe && TableDeBase<TXiGroupe>(BaseXi())->LireArticle(Service.NumeroGroupe, G))
    return G.NumeroNiveau;
  return 0;
}

// Collects the levels at which the given subjects are taught, through their services. Services
// without a level are skipped, so 0 is never in the result: services at levels 4, 2, 4 and 0 give
// {2, 4}.
TCardinalDynArray TServiceMatiere::NiveauxDeMatieres(const TCardinalDynArray& AMatieres) const {
  const TXiService* Services = TableDeBase<TXiService>(BaseXi());
  TCardinalDynArray Niveaux;
  for (const Cardinal Matiere : AMatieres)
    for (const Cardinal S : Services->GetListeServicesDeMatiere(Matiere))
      if (const Cardinal Niveau = NiveauDeService(S)) Niveaux.push_back(Niveau);
  // Sorting is needed twice over: std::unique removes only neighbouring duplicates, and
  // ModifierMetaMatiere searches the result with std::binary_search, which requires increasing
  // order.
  std::sort(Niveaux.begin(), Niveaux.end());
  Niveaux.erase(std::unique(Niveaux.begin(), Niveaux.end()), Niveaux.end());
  return Niveaux;
}

// Deletes the links between teachers and meta-subjects that no service backs any longer, looking
// only at the given levels crossed with the given meta-subjects. Links outside those pairs are not
// examined, so the caller must list each level and meta-subject its change may have affected.
void TServiceMatiere::NettoyerRelationsProfMetaMatiere(const TCardinalDynArray& ANiveaux,
                                                       const TCardinalDynArray& AMetaMatieres) {
  const TXiService* Services = TableDeBase<TXiService>(BaseXi());
  // A link is backed when a single service of its teacher has both its meta-subject and its level.
  // For a link to meta-subject 3 at level 2, one service in meta-subject 3 at level 4 and another
  // in meta-subject 5 at level 2 do not add up to a reason to keep it.
  const auto Justifie = [&](const TypeRelationProfMetaMatiere& R) {
    for (const Cardinal S : Services->GetListeServicesDeProfesseur(R.NumeroProfesseur))
      if (Services->GetNumeroMetaMatiere(S) == R.NumeroMetaMatiere && NiveauDeService(S) == R.NumeroNiveau) return true;
    return false;
  };
  const TRef<IServiceRelationProfMetaMatiere> Liens = ServiceRecense<IServiceRelationProfMetaMatiere>(ListeProxies());
  for (const Cardinal Niveau : ANiveaux)
    for (const Cardinal Meta : AMetaMatieres) {
      // 0 comes from ModifierMetaMatiere when the subject had no meta-subject before, or has none
      // after the change.
      if (Meta == 0) continue;
      // The whole list is drawn up before the first deletion, so the table is not being walked
      // while its records are removed.
      const TCardinalDynArray AExaminer = NumerosArticlesTels(
          *TableDeBase<TXiRelationProfMetaMatiere>(BaseXi()), [&](const TypeRelationProfMetaMatiere& R) {
            return R.NumeroNiveau == Niveau && R.NumeroMetaMatiere == Meta && !Justifie(R);
          });
      for (const Cardinal L : AExaminer) {
        // Each link has its own DansTransaction and its own catch: a deletion that fails is logged
        // and the loop goes on with the next link. The failure does not reach the caller, so this
        // cleaning does not by itself stop a change of meta-subject.
        try {
          DansTransaction(this, [&] { Liens->Supprimer(L); });
        } catch (const Exception&) {
          JournaliserExceptionIgnoree(u"Liens professeur/famille de matières");
        }
      }
    }
}

// Moves a subject to another meta-subject, or to none with 0, and brings the dependents into line:
// level links, teacher links, history, year appraisals, student links and the language pillar. The
// subject is written first because the later steps read the tables as they stand after the move.
void TServiceMatiere::ModifierMetaMatiere(Cardinal N, Cardinal ANumeroMetaMatiere) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  VerifierReference<TXiMetaMatiere>(BaseXi(), ANumeroMetaMatiere);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // The whole former record is kept, since two of its values are needed after the write: the
    // former meta-subject, and the former EstLVE for the last step.
    const TypeMatiere Avant = FTable->Lire(N);
    const Cardinal Ancienne = Avant.NumeroMetaMatiere;
    ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) {
      M.NumeroMetaMatiere = ANumeroMetaMatiere;
      // A subject that is a living language stays one.
      if (!M.EstLVE) M.EstLVE = TableDeBase<TXiMetaMatiere>(BaseXi())->EstLangueVivante(ANumeroMetaMatiere);
    });
    // Level links: a level leaves the former meta-subject unless another of its subjects is
    // taught there, and joins the new one.
    TXiRelationNiveauMetaMatiere* Liens = TableDeBase<TXiRelationNiveauMetaMatiere>(BaseXi());
    // Returns the number of the first link between this meta-subject and this level, or 0 for
    // none. The result thus serves both as a test and as the number to delete.
    const auto Lien = [&](Cardinal AMeta, Cardinal ANiveau) {
      const TCardinalDynArray L = NumerosArticlesTels(*Liens, [&](const TypeRelationNiveauMetaMatiere& R) {
        return R.NumeroMetaMatiere == AMeta && R.NumeroNiveau == ANiveau;
      });
      return L.empty() ? Cardinal(0) : L.front();
    };
    // Take a subject taught at levels 2 and 4, whose former meta-subject has another subject
    // taught at 4. Niveaux is {2, 4} and Restants is {4}: the former meta-subject loses level 2
    // and keeps 4, and the new one gets whichever of 2 and 4 it lacks. Restants is computed after
    // the write so that the moved subject no longer counts for its former meta-subject.
    const TCardinalDynArray Niveaux = NiveauxDeMatieres({N});
    const TCardinalDynArray Restants =
        Ancienne ? NiveauxDeMatieres(FTable->NumerosMatieresDeMetaMatiere(Ancienne)) : TCardinalDynArray{};
    const TRef<IServiceRelationNiveauMetaMatiere> ServiceLiens = ServiceRecense<IServiceRelationNiveauMetaMatiere>(S);
    for (const Cardinal Niveau : Niveaux) {
      if (Ancienne && !std::binary_search(Restants.begin(), Restants.end(), Niveau))
        if (const Cardinal L = Lien(Ancienne, Niveau)) ServiceLiens->Supprimer(L);
      // The link is looked for first, so a level already attached to the new meta-subject through
      // another subject does not get a second link.
      if (ANumeroMetaMatiere && !Lien(ANumeroMetaMatiere, Niveau)) {
        Cardinal Cree = 0;
        ServiceLiens->AffecterNiveauALaMetaMatiere(Niveau, ANumeroMetaMatiere, Cree);
      }
    }
    // Both sides are cleaned, but only at the levels where this subject is taught, the only ones
    // its move can affect. A 0 on either side is skipped by the callee.
    NettoyerRelationsProfMetaMatiere(Niveaux, {Ancienne, ANumeroMetaMatiere});
    if (GRecalculRelationsProfMetaMatiere && Ancienne != ANumeroMetaMatiere) {
      const Integer BaseAvant = GetNumeroBaseCourante();
      // The registered function receives three numbers and no base, so this service's base is made
      // the current one for the length of the call, and the previous one is remembered.
      SetNumeroBaseCourante(static_cast<Integer>(BaseXi()->NumeroBase()));
      // The destructor puts the previous base back at the end of the block, including when the
      // recalculation throws; a plain call after it would be skipped in that case.
      struct TRemettre {
        Integer Base;
        ~TRemettre() { SetNumeroBaseCourante(Base); }
      } Remettre{BaseAvant};
      GRecalculRelationsProfMetaMatiere(N, Ancienne, ANumeroMetaMatiere);
    }
    // The history records that name the subject are changed whether or not EstPere is set, unlike
    // in Supprimer, which filters on it. They take 0 when the subject is left without a
    // meta-subject.
    const TRef<IServiceHistorique> Historiques = ServiceRecense<IServiceHistorique>(S);
    for (const Cardinal H : NumerosArticlesTels(*TableDeBase<TXiHistorique>(BaseXi()),
                                                [&](const TypeHistorique& R) { return R.NumeroMatiere == N; }))
      Historiques->ModifierNumeroMetaMatiere(H, ANumeroMetaMatiere);
    // The year appraisals of the subject's teaching services take the new meta-subject.
    const TRef<IServiceAppreciationAnnuelle> Annuelles = ServiceRecense<IServiceAppreciationAnnuelle>(S);
    auto* TableAnnuelles = TableDeBase<TXiAppreciationAnnuelle>(BaseXi());
    for (const Cardinal Service : NumerosArticlesTels(*TableDeBase<TXiService>(BaseXi()),
                                                      [&](const TypeService& X) { return X.NumeroMatiere == N; }))
      for (const Cardinal A : TableAnnuelles->GetListeAppreciationsAnnuellesDeService(Service)) {
        // Modifier takes a full record, so the appraisal is read whole and only its meta-subject
        // is replaced; the other fields go back as they were read.
        TypeAppreciationAnnuelle R;
        TableAnnuelles->LireArticleExistant(A, R);
        R.NumeroMetaMatiere = ANumeroMetaMatiere;
        Annuelles->Modifier(A, R);
      }
    // The student links found for this subject are removed rather than moved to the new
    // meta-subject.
    ServiceRecense<IServiceRelationMetaMatiereEleve>(S)->SupprimerTableau(
        TableDeBase<TXiRelationMetaMatiereEleve>(BaseXi())->NumerosRelationsDeMatiere(N), OOT_AnnulerSiErreur);
    // EstLVE is read again because the write above may have turned it on. A subject that was not a
    // living language and joins a living-language meta-subject is reported here as going from
    // false to true.
    ServiceRecense<IServiceRelationElevePilierDeCompetence>(S)->AjouterLVESurChangementStickerLVE(
        N, Avant.EstLVE, FTable->Lire(N).EstLVE);
  });
}
TRef<IResultat> TServiceMatiere::ModifierMetaMatiereTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroMetaMatiere,
                                                            TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierMetaMatiere(N, ANumeroMetaMatiere); });
}

// Puts the subject under the meta-subject its label leads to, creating it if the search finds
// none. ACouleur is applied to that meta-subject even when it already existed, so the subjects
// already under it share the new colour.
void TServiceMatiere::AffecterMetaMatiereParDefaut(Cardinal N, Integer ACouleur) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  DansTransaction(this, [&] {
    const String Libelle = LibelleMetaMatiere(FTable->Lire(N).Libelle);
    const TRef<IServiceMetaMatiere> Metas = ServiceRecense<IServiceMetaMatiere>(ListeProxies());
    Cardinal Meta = TableDeBase<TXiMetaMatiere>(BaseXi())->ChercherParLibelle(Libelle, false);
    if (Meta == 0) Metas->Creer(Libelle, String(), 0, Meta);
    Metas->ModifierCouleur(Meta, ACouleur);
    // The move has to come between the creation and the clean-up. Before it, a meta-subject just
    // created has no subject yet and the former one still has this one; only afterwards does the
    // search for unused ones see the right state.
    ModifierMetaMatiere(N, Meta);
    Metas->SupprimerInutilisees(OOT_ContinuerSiErreur);
  });
}

void TServiceMatiere::ModifierEstSpecialite(Cardinal N, Boolean AEstSpecialite) {
  ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) { M.EstSpecialite = AEstSpecialite; });
}
TRef<IResultat> TServiceMatiere::ModifierEstSpecialiteTableau(const TCardinalDynArray& ATableau, Boolean AEstSpecialite,
                                                              TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierEstSpecialite(N, AEstSpecialite); });
}

// Sets the flag either way, whereas ModifierMetaMatiere can only turn it on. The old value is read
// before the write because the pillar service is given both the old and the new one.
void TServiceMatiere::ModifierEstLVE(Cardinal N, Boolean AEstLVE) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  const Boolean Ancien = FTable->Lire(N).EstLVE;
  ModifierArticleVerifie(FTable, N, [&](TypeMatiere& M) { M.EstLVE = AEstLVE; });
  ServiceRecense<IServiceRelationElevePilierDeCompetence>(ListeProxies())
      ->AjouterLVESurChangementStickerLVE(N, Ancien, AEstLVE);
}
TRef<IResultat> TServiceMatiere::ModifierEstLVETableau(const TCardinalDynArray& ATableau, Boolean AEstLVE,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierEstLVE(N, AEstLVE); });
}

// Deals with everything that names the subject, then deletes the subject itself. Dependents meet
// one of three fates: deletion for most tables, redirection to the empty subject, or a subject
// field or generation value reset to 0. A new table that refers to subjects needs its own step
// here, before the last line.
void TServiceMatiere::Supprimer(Cardinal N) {
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    TBaseXi* B = BaseXi();
    const TListeProxiesServicesInvocables* S = ListeProxies();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    // Stands in for the deleted subject where the record must outlive it: a teacher's preferred
    // subject, a forecast alignment and an entered precision are pointed at it instead of being
    // deleted.
    const Cardinal Vide = FTable->NumeroMatiereVide();
    // The records of table T whose field F names the subject.
    const auto DeMatiere = [&]<class T>(T* ATable, auto F) {
      // F is a pointer to a member, so one lambda serves tables of different record types: with
      // &TypeCours::NumeroMatiere it lists the courses of the subject. It compares a single field;
      // the tables that need two fields or another key have their own selection below.
      return NumerosArticlesTels(*ATable, [&](const typename T::TEnregistrement& R) { return R.*F == N; });
    };
    ServiceRecense<IServiceProfesseur>(S)->ModifierMatierePrefTableau(
        DeMatiere(TableDeBase<TXiProfesseur>(B), &TypeProfesseur::NumeroMatierePref), Vide, A);
    ServiceRecense<IServiceAlignementPrevisionnel>(S)->ModifierMatiereTableau(
        DeMatiere(TableDeBase<TXiAlignementPrevisionnel>(B), &TypeAlignementPrevisionnel::NumeroMatiere), Vide, A);
    // The element number is paired with the kind FAM_Matiere, as a number alone would not say
    // which table it belongs to.
    ServiceRecense<IServiceRelationFamille>(S)->SupprimerTableau(
        TableDeBase<TXiRelationFamille>(B)->RelationsDElement(N, FAM_Matiere), A);
    ServiceRecense<IServiceRelationMatiereEleve>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiRelationMatiereEleve>(B), &TypeRelationMatiereEleve::NumeroMatiere), A);
    ServiceRecense<IServiceRelationRencontreMatiere>(S)->NettoyerSurSuppressionMatiere(N);
    // The courses are deleted one by one, with the options for locked courses and for the closed
    // period, so that neither state keeps a course attached to a subject about to disappear.
    const TCardinalDynArray Cours = DeMatiere(TableDeBase<TXiCours>(B), &TypeCours::NumeroMatiere);
    for (const Cardinal C : Cours)
      ServiceRecense<IServiceCours>(S)->Supprimer(
          TCardinalDynArray{C}, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
    const TRef<IServicePartieDeClasse> Parties = ServiceRecense<IServicePartieDeClasse>(S);
    // ValeurGeneration is read as a subject number only where the generation is GAPMatiere; with
    // another kind, a value equal to N would be a coincidence. The class part itself is kept and
    // merely stops being generated from the subject.
    for (const Cardinal P : NumerosArticlesTels(*TableDeBase<TXiPartieDeClasse>(B), [&](const TypePartieDeClasse& R) {
           return R.GenerationAutomatique == GAPMatiere && R.ValeurGeneration == N;
         }))
      Parties->ModifierGenerationAutomatique(P, GAPAutre, 0);
    ServiceRecense<IServiceRelationMatiereMEF>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiRelationMatiereMEF>(B), &TypeRelationMatiereMEF::NumeroMatiere), A);
    ServiceRecense<IServiceServicePrevisionnel>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiServicePrevisionnel>(B), &TypeServicePrevisionnel::NumeroMatiere), A);
    ServiceRecense<IServiceAlignementMatierePrevisionnel>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiAlignementMatierePrevisionnel>(B), &TypeAlignementMatierePrevisionnel::NumeroMatiere),
        A);
    // A constraint names two subjects and goes if either is N. The constraint of the subject with
    // itself, set up by CreerSurModele, matches on both sides but is listed once, because the two
    // tests are joined in one condition.
    ServiceRecense<IServiceContrainteMatiereClasse>(S)->SupprimerTableau(
        NumerosArticlesTels(*TableDeBase<TXiContrainteMatiereClasse>(B),
                            [&](const TypeContrainteMatiereClasse& R) {
                              return R.NumeroMatiere1 == N || R.NumeroMatiere2 == N;
                            }),
        false, A);
    ServiceRecense<IServiceRelationClasseMatiere>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiRelationClasseMatiere>(B), &TypeRelationClasseMatiere::NumeroMatiere), A);
    ServiceRecense<IServiceRelationProfMatiere>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiRelationProfMatiere>(B), &TypeRelationProfMatiere::NumeroMatiere), A);
    ServiceRecense<IServiceRelationAssouplissementMatiereRessource>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiRelationAssouplissementMatiereRessource>(B),
                  &TypeRelationAssouplissementMatiereRessource::NumeroMatiere),
        A);
    ServiceRecense<IServiceRelationRemplacantMatiere>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiRelationRemplacantMatiere>(B), &TypeRelationRemplacantMatiere::NumeroMatiere), A);
    ServiceRecense<IServiceStructurePRV>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiStructurePRV>(B), &TypeStructurePRV::NumeroMatiere), A);
    // This second list is read after the first deletion has run, so a structure naming N both as
    // subject and as sub-subject is already gone and is not submitted twice.
    ServiceRecense<IServiceStructurePRV>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiStructurePRV>(B), &TypeStructurePRV::NumeroSousMatiere), A);
    ServiceRecense<IServiceRelationMatiereMatiereGEP>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiRelationMatiereMatiereGEP>(B), &TypeRelationMatiereMatiereGEP::NumeroMatiere), A);
    ServiceRecense<IServiceSaisiePrecision>(S)->ModifierMatiereTableau(
        DeMatiere(TableDeBase<TXiSaisiePrecision>(B), &TypeSaisiePrecision::NumeroMatierePrecisee), Vide, A);
    // Sub-subjects are found through their parent field and go through their own service, so what
    // depends on each of them is that service's concern.
    const TRef<IServiceSousMatiere> SousMatieres = ServiceRecense<IServiceSousMatiere>(S);
    for (const Cardinal Sous : DeMatiere(TableDeBase<TXiSousMatiere>(B), &TypeSousMatiere::NumeroMatiereMere))
      SousMatieres->Supprimer(Sous);
    const TRef<IServiceCoefficientGeneral> Coefficients = ServiceRecense<IServiceCoefficientGeneral>(S);
    for (const Cardinal C : TableDeBase<TXiCoefficientGeneral>(B)->GetListeCoefficientsDeMatiere(N)) Coefficients->Supprimer(C);
    ServiceRecense<IServiceService>(S)->SupprimerTableau(
        TableDeBase<TXiService>(B)->GetListeServicesDeMatiere(N), A);
    ServiceRecense<IServiceDispense>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiDispense>(B), &TypeDispense::NumeroMatiere), A);
    // Punishments are kept: only their subject is set to 0, and not to the empty subject as for
    // teachers. The record is read whole because Modifier takes a full one.
    const TRef<IServicePunition> Punitions = ServiceRecense<IServicePunition>(S);
    auto* TablePunitions = TableDeBase<TXiPunition>(B);
    for (const Cardinal P : TablePunitions->GetListePunitionsDeMatiere(N)) {
      TypePunition Punition = TablePunitions->Lire(P);
      Punition.NumeroMatiere = 0;
      Punitions->Modifier(P, Punition);
    }
    // Correspondences are looked up by the subject's identifier, not by its number, so it must be
    // obtained while the record still exists. An identifier of 0 gives an empty list instead of a
    // search on 0. This is also the one step run with OOT_ContinuerSiErreur.
    const Cardinal Ident = FTable->IdentDeNumero(N);
    ServiceRecense<IServiceCorrespondance>(S)->SupprimerTableau(
        Ident ? TableDeBase<TXiCorrespondance>(B)->CorrespondancesDeRessource(MatiereKrT, Ident) : TCardinalDynArray{},
        OOT_ContinuerSiErreur);
    ServiceRecense<IServiceRelationMetaMatiereEleve>(S)->SupprimerTableau(
        TableDeBase<TXiRelationMetaMatiereEleve>(B)->NumerosRelationsDeMatiere(N), A);
    ServiceRecense<IServiceEvaluation>(S)->SupprimerTableau(TableDeBase<TXiEvaluation>(B)->GetListeEvaluationsDeMatiere(N), A);
    // A past evaluation of this subject in both fields is gone before its second list is read.
    const TRef<IServiceEvaluationHistorique> Passees = ServiceRecense<IServiceEvaluationHistorique>(S);
    const auto* TablePassees = TableDeBase<TXiEvaluationHistorique>(B);
    Passees->SupprimerTableau(TablePassees->GetListeEvaluationsDeMatiere(N), A);
    Passees->SupprimerTableau(TablePassees->GetListeEvaluationsDeMatiereLVE(N), A);
    ServiceRecense<IServiceProgression>(S)->SupprimerTableau(
        DeMatiere(TableDeBase<TXiProgression>(B), &TypeProgression::NumeroMatiere), true, A);
    const TRef<IServiceHistorique> Historiques = ServiceRecense<IServiceHistorique>(S);
    // Only the history records with EstPere set are deleted by this loop; the others that name the
    // subject are not selected here.
    for (const Cardinal H : NumerosArticlesTels(*TableDeBase<TXiHistorique>(B), [&](const TypeHistorique& R) {
           return R.NumeroMatiere == N && R.EstPere;
         }))
      Historiques->Supprimer(H);
    // Comes last because the steps above still need the record, for its identifier among others.
    // An exception thrown by one of them leaves the lambda before this point, so the subject is
    // not deleted.
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceMatiere::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// The numbers are listed before the first deletion. Each one still goes through Supprimer and its
// check that the record may be deleted, so a refused subject is treated as AOption says for an
// element in error.
TRef<IResultat> TServiceMatiere::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceMatiere)

}  // namespace qv
