/*
 * Creates, renames, updates, merges and deletes group records. A group carries two names, NomKRT
 * and NomVELTRAC: the methods that set one work out whether and how the other follows, through the
 * table's unique-name calculations. Most setters change one record through ModifierArticleVerifie,
 * and their table versions run the same setter for the numbers given. Contract updates go from a
 * class to its groups, then to each group, and act only for a private establishment of STSWEB
 * origin. Deletion collects the dependent rows through Liste and removes them before the group;
 * Identifier moves courses to another group, then relies on that deletion.
 */
#include "school/services/teaching/ServiceGroupe.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/ExceptionSerialisable.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.interface.h"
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
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/communication/RelationsPublicsInternet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/Requetes_Contrat.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "services/ExceptionsServices.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceGroupe, TServicesBaseTransactionnel)

TServiceGroupe::TServiceGroupe(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceGroupe)) {}

Cardinal TServiceGroupe::NiveauDeNom(const String& ANom) const {
  return TableDeBase<TXiNiveau>(BaseXi())->NiveauDeNom(ANom);
}

void TServiceGroupe::CreerSurModele(const TypeGroupe& AGroupe, Cardinal& ANumeroCree) {
  // The table's Creer works on this copy, so the caller's record stays as it was given.
  TypeGroupe G = AGroupe;
  ANumeroCree = FTable->Creer(G);
}

// ACreeParKRT chooses which field takes ANom unchanged; the other name is calculated from it to be
// unique. With "3A" and true, NomKRT is "3A" and NomVELTRAC is whatever CalculerNomVELTRACUnique
// makes of "3A". The number passed to the calculation is 0 because the group has none yet, whereas
// the renaming methods pass N. The level is drawn from the name in the KRT case only; otherwise it
// stays as InitialiserContenu left it.
void TServiceGroupe::Creer(const String& ANom, Boolean ACreeParKRT, Boolean AMAJAutoDepuisKRT, Cardinal& ANumeroCree) {
  TypeGroupe G;
  FTable->InitialiserContenu(G);
  if (ACreeParKRT) {
    G.NomKRT = ANom;
    G.NomVELTRAC = FTable->CalculerNomVELTRACUnique(ANom, 0);
    G.NumeroNiveau = NiveauDeNom(ANom);
  } else {
    G.NomKRT = FTable->CalculerNomKRTUnique(ANom, 0);
    G.NomVELTRAC = ANom;
  }
  G.CreeDansKRT = ACreeParKRT;
  G.MAJAutoDepuisKRT = AMAJAutoDepuisKRT;
  G.GenreNotation = TypeGenreNotation::Aucun;
  ANumeroCree = FTable->Creer(G);
}

// Names and level are set as in the KRT branch of Creer, with CreeParRepartition added.
// MAJAutoDepuisKRT and GenreNotation are not assigned here and keep the values from
// InitialiserContenu, so a change to those defaults shows in these groups.
void TServiceGroupe::CreerParRepartition(const String& ANom, Cardinal& ANumeroCree) {
  TypeGroupe G;
  FTable->InitialiserContenu(G);
  G.NomKRT = ANom;
  G.NomVELTRAC = FTable->CalculerNomVELTRACUnique(ANom, 0);
  G.CreeDansKRT = true;
  G.CreeParRepartition = true;
  G.NumeroNiveau = NiveauDeNom(ANom);
  ANumeroCree = FTable->Creer(G);
}

void TServiceGroupe::ModifierNomKRT(Cardinal N, const String& ANomKRT) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) {
    // Decides whether NomVELTRAC follows the new name. It does when the two names are equal apart
    // from case, or when the unique name calculated from the present NomKRT is that NomKRT itself.
    // For instance "3A" and "3a" follow at once; with "3A" and "Latin" the calculation decides,
    // and "Latin" is kept if it gives anything other than "3A". This must be worked out before
    // NomKRT is overwritten below, since both tests read the old name.
    const bool Suit = ComparerChainesSansCasse(G.NomKRT, G.NomVELTRAC) == 0 ||
                      ComparerChainesSansCasse(FTable->CalculerNomVELTRACUnique(G.NomKRT, N), G.NomKRT) == 0;
    if (Suit) G.NomVELTRAC = FTable->CalculerNomVELTRACUnique(ANomKRT, N);
    G.NomKRT = ANomKRT;
  });
}

void TServiceGroupe::ModifierNomVELTRAC(Cardinal N, const String& ANomVELTRAC) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) {
    // A group created in KRT keeps its NomKRT when the other name changes. For the rest, NomKRT is
    // calculated anew from the name given, with N passed so that the calculation knows which group
    // is being renamed.
    if (!G.CreeDansKRT) G.NomKRT = FTable->CalculerNomKRTUnique(ANomVELTRAC, N);
    G.NomVELTRAC = ANomVELTRAC;
  });
}

// Common frame of the table versions for headcount, level and contract. Each passes its
// single-group method as AModifier, so a change made over a table goes through the same checks as
// a change made alone.
TRef<IResultat> TServiceGroupe::ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                                const std::function<void(Cardinal)>& AModifier) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption, AModifier);
}

void TServiceGroupe::ModifierEffectif(Cardinal N, Cardinal AEffectif) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.Effectif = AEffectif; });
}
TRef<IResultat> TServiceGroupe::ModifierEffectifTableau(const TCardinalDynArray& ATableau, Cardinal AEffectif,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierEffectif(N, AEffectif); });
}

void TServiceGroupe::ModifierNiveau(Cardinal N, Cardinal ANumeroNiveau) {
  // Checked ahead of the modification, so the group is not written with a refused level.
  VerifierReference<TXiNiveau>(BaseXi(), ANumeroNiveau);
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.NumeroNiveau = ANumeroNiveau; });
}
TRef<IResultat> TServiceGroupe::ModifierNiveauTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroNiveau,
                                                      TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierNiveau(N, ANumeroNiveau); });
}

void TServiceGroupe::ModifierGroupeGEP(Cardinal N, Cardinal ANumeroGroupeGEP) {
  VerifierReference<TXiGroupeGEP>(BaseXi(), ANumeroGroupeGEP);
  // Number 0 removes the link and empties the name with it. Any other number has its name read
  // here, after the reference check and before the group is modified. The group holds its own copy
  // of the name, so number and name have to be written together.
  const String Nom = ANumeroGroupeGEP ? TableDeBase<TXiGroupeGEP>(BaseXi())->Lire(ANumeroGroupeGEP).Nom : String();
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) {
    G.NumeroGroupeGEP = ANumeroGroupeGEP;
    G.NomGroupeGEP = Nom;
  });
}

// Writes the copied name alone. NumeroGroupeGEP is left as it is, so the name may differ from that
// of the linked record.
void TServiceGroupe::ModifierNomGroupeGEP(Cardinal N, const String& ANomGroupeGEP) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.NomGroupeGEP = ANomGroupeGEP; });
}

void TServiceGroupe::ModifierContrat(Cardinal N, Cardinal ANumeroContrat) {
  VerifierReference<TXiContrat>(BaseXi(), ANumeroContrat);
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.NumeroContrat = ANumeroContrat; });
}
TRef<IResultat> TServiceGroupe::ModifierContratTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroContrat,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { ModifierContrat(N, ANumeroContrat); });
}

// Takes two reads: the main establishment's base row gives the origin and the number of the
// establishment, whose own row then gives the status. If either row cannot be read the answer is
// false, which turns the contract updates off instead of raising an error.
bool TServiceGroupe::EstEtablissementPriveSTSWEB() const {
  const TXiEtablissementBase* Bases = TableDeBase<TXiEtablissementBase>(BaseXi());
  TypeEtablissementBase B;
  if (!Bases->LireArticle(Bases->GetNumeroEtablissementPrincipal(), B) || B.OrigineConstruction != OC_STSWEB)
    return false;
  TypeEtablissement E;
  return TableDeBase<TXiEtablissement>(BaseXi())->LireArticle(B.NumeroEtablissement, E) && E.Statut == SE_Prive;
}

// Outside a private STSWEB establishment this returns before looking at N, so even a wrong group
// number passes without an error there.
void TServiceGroupe::MettreAJourContratSiNecessaire(Cardinal N) {
  if (!EstEtablissementPriveSTSWEB()) return;
  TServicesBase::VerifierArticleModifiable(FTable, N);
  // The contract queries belong to TBaseXiDor. With a base of another type the cast gives null,
  // and the method ends without changing the group.
  const auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  const TRequetesContrat* Contrats = Base ? Base->Requetes<TRequetesContrat>() : nullptr;
  if (!Contrats) return;
  Cardinal Contrat = 0;
  // The query answers whether the group's contract is coherent and hands back a contract through
  // its second argument. A write takes place only when it is not coherent and the contract differs
  // from the stored one. With 4 stored, an answer of false with 7 writes 7, and false with 4
  // writes nothing. If Contrat is still 0, the group's contract is reset to 0.
  if (!Contrats->EstContratDeGroupeCoherent(N, Contrat) && Contrat != FTable->Lire(N).NumeroContrat)
    ModifierContrat(N, Contrat);
}

TRef<IResultat> TServiceGroupe::MettreAJourContratTableauSiNecessaire(const TCardinalDynArray& ATableau,
                                                                      TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableau, AOption, [&](Cardinal N) { MettreAJourContratSiNecessaire(N); });
}

void TServiceGroupe::ModifierMAJAutoDepuisKRT(Cardinal N, Boolean AValeur) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.MAJAutoDepuisKRT = AValeur; });
}

void TServiceGroupe::ModifierGenreNotation(Cardinal N, TypeGenreNotation AGenreNotation) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.GenreNotation = AGenreNotation; });
}

void TServiceGroupe::ActualiserGenreNotation(Cardinal N) {
  // Checked before the calculation, so the query below is not run for a group that may not be
  // modified.
  TServicesBase::VerifierArticleModifiable(FTable, N);
  const auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  // The static_cast makes no check at run time: it relies on RequetesGroupe() returning a
  // TRequetesGroupe. A null result stays null and leads to TypeGenreNotation::Aucun below.
  const auto* Groupes = Base ? static_cast<const TRequetesGroupe*>(Base->RequetesGroupe()) : nullptr;
  ModifierGenreNotation(N, Groupes ? Groupes->GenreNotationDeGroupeSurAnneeScolaire(N) : TypeGenreNotation::Aucun);
}

TRef<IResultat> TServiceGroupe::ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) {
  TCardinalDynArray Groupes = FTable->ListeNumeros();
  // The empty group is taken out of this local list, so its name is not rewritten with the others.
  std::erase(Groupes, FTable->NumeroGroupeVide());
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, Groupes, AOption,
                          [this](Cardinal N) { ModifierNomGroupeGEP(N, String()); });
}

void TServiceGroupe::MettreAJourContratDeClasse(Cardinal ANumeroClasse) {
  // Comes before the establishment test, so the class number is checked whatever the
  // establishment, unlike the group number in MettreAJourContratSiNecessaire.
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse);
  if (!EstEtablissementPriveSTSWEB()) return;
  const auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  const auto* Groupes = Base ? static_cast<const TRequetesGroupe*>(Base->RequetesGroupe()) : nullptr;
  if (!Groupes) return;
  const std::vector<Cardinal> Liste = Groupes->GroupesDeClasseSurAnneeScolaire(ANumeroClasse).GetTableau();
  // The option asks to go on after an error, so one group that cannot be updated does not hold
  // back the other groups of the class. The result is not handed on, as this method returns
  // nothing.
  if (!Liste.empty()) MettreAJourContratTableauSiNecessaire(Liste, OOT_ContinuerSiErreur);
}

// Group 1 is the one kept: it takes the place of group 2 in the selected courses, then group 2 is
// deleted. The order matters, because Supprimer also deletes the courses still linked to the group
// it removes.
void TServiceGroupe::Identifier(Cardinal ANumeroGroupe1, Cardinal ANumeroGroupe2, const TypeDomaine& ADomaine) {
  // Merging a group with itself would delete it, and with none would delete or keep nothing.
  if (ANumeroGroupe1 == 0 || ANumeroGroupe2 == 0 || ANumeroGroupe1 == ANumeroGroupe2)
    throw EArgumentInvalide(u"Identifier : deux groupes distincts sont attendus.");
  // Both numbers are checked before the transaction opens, so a wrong one is met while nothing has
  // been changed.
  TXi_::VerifierArticle(FTable, ANumeroGroupe1, false);
  TXi_::VerifierArticle(FTable, ANumeroGroupe2, false);
  DansTransaction(this, [&] {
    TypeDomaine Domaine = ADomaine;
    if (const auto* Annee = dynamic_cast<TBaseXiDor*>(BaseXi())
                                ? dynamic_cast<TBaseXiDor*>(BaseXi())->Parametres<TParametresAnnee>()
                                : nullptr)
      Domaine = Domaine * Annee->GetDomaineAnnee();
    // Picks father courses of normal teaching only. A course of group 2 that this selection leaves
    // out is not moved to group 1, and Supprimer finds it among the group's courses if it is still
    // linked.
    const TCardinalDynArray Cours = TableDeBase<TXiRelationCoursRessource>(BaseXi())->CoursDeRessourceFiltres(
        TypeGenreRessource::Groupe, ANumeroGroupe2, TypeStatutsCours{EnseignementNormal}, Domaine,
        TypeParentesCours{CoursPere}, false);
    // ModifierRessources returns a list, and anything in it counts as a failure: the merge then
    // stops before group 2 is deleted. With no course to move the call is skipped and the deletion
    // follows directly.
    if (!Cours.empty() &&
        !GetServiceCours(ListeProxies())
             ->ModifierRessources(Cours, TypeGenreRessource::Groupe, {ANumeroGroupe2}, {ANumeroGroupe1}, ADomaine,
                                  TypeOptionsModifRessource{cSansAjouterAuPere})
             .empty())
      LeverModificationImpossible(FTable);
    // Opens its own DansTransaction inside the present one and removes what still depends on group
    // 2, not just its record.
    Supprimer(ANumeroGroupe2);
  });
}

// The one place that says how each dependent table refers to a group; Supprimer takes its lists
// from here. Most lookups pass a kind along with N (FAM_Groupe, GroupeEx, InternetPublic_Groupe,
// TypeGenreRessource::Groupe), because those tables identify a row's owner by kind and number
// together. N itself is not checked here. A new dependent table needs both a case here and a
// deletion in Supprimer.
TCardinalDynArray TServiceGroupe::Liste(TypeListeGroupe AListe, Cardinal N) {
  using L = TypeListeGroupe;
  TBaseXi* Base = BaseXi();
  switch (AListe) {
    case L::RelationsFamille: return TableDeBase<TXiRelationFamille>(Base)->RelationsDElement(N, FAM_Groupe);
    case L::Composantes: return TableDeBase<TXiRelationGroupeComposante>(Base)->NumerosRelationsDeGroupe(N);
    case L::ModificationsRessource:
      return TableDeBase<TXiModificationRessource>(Base)->NumerosModificationsDeRessource(N, GroupeEx);
    case L::RelationsActualitePublic:
      return NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationActualitePublic>(Base), InternetPublic_Groupe, N);
    case L::RelationsEvenementPublic:
      return NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationEvenementPublic>(Base), InternetPublic_Groupe, N);
    case L::ServicesSansClasse: return TableDeBase<TXiService>(Base)->GetListeServicesDeGroupe(N, false);
    case L::RelationsPersonnelRessource:
      // Both conditions are needed: a row with the same NumeroRessource but another kind belongs
      // to some other resource.
      return NumerosArticlesTels(*TableDeBase<TXiRelationPersonnelRessource>(Base),
                                 [&](const TypeRelationPersonnelRessource& R) {
                                   return R.GenreRessource == TypeGenreRessource::Groupe && R.NumeroRessource == N;
                                 });
    case L::Cours: {
      // The relations are turned into course numbers, and a course linked to the group by several
      // relations would appear several times.
      const TXiRelationCoursRessource* Liens = TableDeBase<TXiRelationCoursRessource>(Base);
      TCardinalDynArray R;
      for (const Cardinal Lien : Liens->NumerosRelationsDeRessource(TypeGenreRessource::Groupe, N))
        R.push_back(Liens->Lire(Lien).NumeroCours);
      // Sorting has to come first, since std::unique drops only neighbouring duplicates: 8, 3, 8
      // becomes 3, 8, 8 and then 3, 8.
      std::sort(R.begin(), R.end());
      R.erase(std::unique(R.begin(), R.end()), R.end());
      return R;
    }
    case L::RelationsEleves:
      return TableDeBase<TXiRelationRessourceEleve>(Base)->NumerosRelationsDeRessource(N, TypeGenreRessource::Groupe);
    case L::RelationsSessionDeStage:
      return TableDeBase<TXiRelationSessionDeStageRessource>(Base)->GetListeNumerosParRessource(N, TypeGenreRessource::Groupe);
    case L::Correspondances: {
      // The timetabling product's rows name the group by its ident.
      const Cardinal Ident = FTable->IdentDeNumero(N);
      // A group without an ident gives an empty list, so the table is not searched for rows
      // bearing 0.
      return Ident ? TableDeBase<TXiCorrespondance>(Base)->CorrespondancesDeRessource(GroupeKrT, Ident)
                   : TCardinalDynArray{};
    }
    case L::Publications: return TableDeBase<TXiPublication>(Base)->GetListeNumerosParRessource(N, GroupeEx);
    case L::Evaluations:
      return TableDeBase<TXiEvaluation>(Base)->GetListeEvaluationsDeRessource(N, TypeGenreRessource::Groupe);
  }
  // Reached only for a value of AListe that has no case above.
  return {};
}

// Dependent rows go first and the group's record last, each kind through the service registered
// for it so that the service's own deletion rules apply. All of it runs in one transaction, so a
// failure that leaves the block does not keep a half-emptied group.
void TServiceGroupe::Supprimer(Cardinal N) {
  using L = TypeListeGroupe;
  // Tested before the transaction, so a group that may not be deleted loses none of its dependent
  // rows.
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    // Each list is read when its own deletion starts, not all at the outset, so it reflects what
    // the earlier deletions have already removed.
    const auto Liste_ = [&](L AListe) { return Liste(AListe, N); };
    ServiceRecense<IServiceRelationFamille>(S)->SupprimerTableau(Liste_(L::RelationsFamille), A);
    ServiceRecense<IServiceRelationGroupeComposante>(S)->SupprimerTableau(Liste_(L::Composantes), A);
    ServiceRecense<IServiceModificationRessource>(S)->SupprimerTableau(Liste_(L::ModificationsRessource), A);
    ServiceRecense<IServicePublication>(S)->SupprimerTableau(Liste_(L::Publications), A);
    ServiceRecense<IServiceInternetRelationActualitePublic>(S)->SupprimerTableau(Liste_(L::RelationsActualitePublic), A);
    ServiceRecense<IServiceInternetRelationEvenementPublic>(S)->SupprimerTableau(Liste_(L::RelationsEvenementPublic), A);
    ServiceRecense<IServiceService>(S)->SupprimerTableau(Liste_(L::ServicesSansClasse), A);
    // The other table deletions here ask to cancel on error; this one asks to continue. It also
    // comes after the services' deletion, so its list holds the evaluations still present at that
    // point.
    ServiceRecense<IServiceEvaluation>(S)->SupprimerTableau(Liste_(L::Evaluations), OOT_ContinuerSiErreur);
    ServiceRecense<IServiceRelationPersonnelRessource>(S)->SupprimerTableau(Liste_(L::RelationsPersonnelRessource), A);
    // The course service is called only if there is something to delete. Its options extend the
    // deletion to locked courses and to the closed domain, and ask for an exception on error,
    // which would leave the transaction.
    const TCardinalDynArray Cours = Liste_(L::Cours);
    if (!Cours.empty())
      ServiceRecense<IServiceCours>(S)->Supprimer(
          Cours, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture,
                                             cRaiseSiErreur});
    const TRef<IServiceRelationRessourceEleveDor> Eleves = ServiceRecense<IServiceRelationRessourceEleveDor>(S);
    // The list is built once, before the first Detruire, so destroying relations does not disturb
    // the loop. These relations are removed one at a time, with no table option to govern errors.
    for (const Cardinal R : Liste_(L::RelationsEleves)) Eleves->Detruire(R);
    // Has to stay ahead of the deletion of the group's record, because Liste finds these rows
    // through the ident it reads from the group table.
    ServiceRecense<IServiceCorrespondance>(S)->SupprimerTableau(Liste_(L::Correspondances), A);
    ServiceRecense<IServiceRelationSessionDeStageRessource>(S)->SupprimerTableau(Liste_(L::RelationsSessionDeStage), A);
    // Last, once the lists above have been dealt with: several of them are found by this number,
    // and one through the record itself.
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceGroupe::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  // Each group goes through Supprimer, so its dependent rows are removed and its right to be
  // deleted is tested group by group.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceGroupe::SupprimerTous(TypeOptionOperationTableau AOption) {
  // No group is filtered out beforehand; the check at the start of Supprimer decides for each
  // number, and AOption governs what follows a refusal.
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceGroupe)

}  // namespace qv
