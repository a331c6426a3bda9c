/*
 * Carries out creations, changes and deletions on the table of students' pillar relations, after
 * passing the operation's name and numeric arguments to Enregistrer. Nothing is kept in the class
 * between calls: the table is looked up from BaseXi() when an operation needs it. Single changes
 * go through ModifierArticleVerifie, and the array versions apply that same step number by number
 * under OperationTableau, so both follow the same checks. Three operations, for the class change
 * and the living languages, stop after the recording and leave the table as it was.
 */
#include "school/services/assessment/ServicesRelationsPiliersProvisoires.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationElevePilierDeCompetenceProvisoire, TServiceEnregistreur)

// ---- The students' relations

namespace {

// Finds the table by its type in the given base. The callers use the pointer directly, so the base
// must hold this table before an operation runs.
TXiRelationElevePilierDeCompetence* RelationsEleves(TBaseXi* ABase) {
  return TableDeBase<TXiRelationElevePilierDeCompetence>(ABase);
}

}  // namespace

TServiceRelationElevePilierDeCompetenceProvisoire::TServiceRelationElevePilierDeCompetenceProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  // Makes the object known under the interface, with the mask that restricts it to the server,
  // matching the local registration at the end of the file.
  Recenser<IServiceRelationElevePilierDeCompetence>(cMasqueServiceServeurSeul);
}

void TServiceRelationElevePilierDeCompetenceProvisoire::CreerSurModele(
    const TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence, Cardinal& ANumeroCree) {
  // The argument list holds only numbers, so the model's content is not in the record: only the
  // operation's name is.
  Enregistrer(u"CreerSurModele", {});
  TypeRelationElevePilierDeCompetence R = ARelationElevePilierDeCompetence;
  // The model is const, hence the copy. A model read from relation 42 still carries 42 as its
  // ident; zeroing it makes this a new relation and not a second 42.
  R.Ident = 0;
  ANumeroCree = RelationsEleves(BaseXi())->Creer(R);
}

// Fills four fields only. The acquisition level, the date and the observation keep whatever
// CreerDansTable put in the record, and are set afterwards by their own operations.
void TServiceRelationElevePilierDeCompetenceProvisoire::Creer(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence,
                                                              Cardinal ANumeroPalier, Cardinal ANumeroService,
                                                              Cardinal& ANumeroCree) {
  // Recorded before the table is touched, so a creation the table refuses has already been passed
  // to Enregistrer. A double holds any 32-bit number exactly, so idents lose nothing in the
  // conversion.
  Enregistrer(u"Creer",
              {double(ANumeroEleve), double(ANumeroPilierDeCompetence), double(ANumeroPalier), double(ANumeroService)});
  ANumeroCree = CreerDansTable<TXiRelationElevePilierDeCompetence>(
      BaseXi(), [&](TypeRelationElevePilierDeCompetence& R) {
        R.NumeroEleve = ANumeroEleve;
        R.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
        R.NumeroPalier = ANumeroPalier;
        R.NumeroService = ANumeroService;
      });
}

void TServiceRelationElevePilierDeCompetenceProvisoire::ModifierService(Cardinal ANumeroRelationElevePilierDeCompetence,
                                                                        Cardinal ANumeroService) {
  Enregistrer(u"ModifierService", {double(ANumeroRelationElevePilierDeCompetence), double(ANumeroService)});
  ModifierArticleVerifie(RelationsEleves(BaseXi()), ANumeroRelationElevePilierDeCompetence,
                         [&](TypeRelationElevePilierDeCompetence& R) { R.NumeroService = ANumeroService; });
}

void TServiceRelationElevePilierDeCompetenceProvisoire::ModifierNiveauDAcquisition(
    Cardinal ANumeroRelationElevePilierDeCompetence, Cardinal ANumeroNiveauDAcquisition) {
  Enregistrer(u"ModifierNiveauDAcquisition",
              {double(ANumeroRelationElevePilierDeCompetence), double(ANumeroNiveauDAcquisition)});
  ModifierArticleVerifie(RelationsEleves(BaseXi()), ANumeroRelationElevePilierDeCompetence,
                         [&](TypeRelationElevePilierDeCompetence& R) { R.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition; });
}

TRef<IResultat> TServiceRelationElevePilierDeCompetenceProvisoire::ModifierNiveauDAcquisitionTableau(
    const TCardinalDynArray& ATableauRelations, Cardinal ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
  // The record is one flat list: the relations first, then the fixed arguments. Relations 12 and
  // 15 with level 3 give 12, 15, 3, then the option; an empty array leaves just the last two. A
  // reader finds the relations by taking two off the length.
  std::vector<double> Arguments(ATableauRelations.begin(), ATableauRelations.end());
  Arguments.insert(Arguments.end(), {double(ANumeroNiveauDAcquisition), double(AOption)});
  Enregistrer(u"ModifierNiveauDAcquisitionTableau", std::move(Arguments));
  auto* Table = RelationsEleves(BaseXi());
  // The lambda captures the table pointer and the level by reference, so it is valid only while
  // this method runs.
  return OperationTableau(this, Table, TGenreOperationTableau::Modification, ATableauRelations, AOption, [&](Cardinal N) {
    ModifierArticleVerifie(Table, N, [&](TypeRelationElevePilierDeCompetence& R) {
      R.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    });
  });
}

void TServiceRelationElevePilierDeCompetenceProvisoire::ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
    Cardinal ANumeroEleve, Cardinal ANumeroNouvelleClasse, Cardinal ANumeroAncienneClasse) {
  Enregistrer(u"ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse",
              {double(ANumeroEleve), double(ANumeroNouvelleClasse), double(ANumeroAncienneClasse)});
}

void TServiceRelationElevePilierDeCompetenceProvisoire::ModifierObservation(
    Cardinal ANumeroRelationElevePilierDeCompetence, const String& AObservation) {
  // The text cannot go into a list of doubles, so the record shows which relation was changed but
  // not the new observation.
  Enregistrer(u"ModifierObservation", {double(ANumeroRelationElevePilierDeCompetence)});
  ModifierArticleVerifie(RelationsEleves(BaseXi()), ANumeroRelationElevePilierDeCompetence,
                         [&](TypeRelationElevePilierDeCompetence& R) { R.Observation = AObservation; });
}

void TServiceRelationElevePilierDeCompetenceProvisoire::ModifierDate(Cardinal ANumeroRelationElevePilierDeCompetence,
                                                                     TDateTime ADate) {
  // ADate needs no conversion: a TDateTime is a count of days with the time as fraction, so
  // 45000.5 is noon of day 45000.
  Enregistrer(u"ModifierDate", {double(ANumeroRelationElevePilierDeCompetence), ADate});
  ModifierArticleVerifie(RelationsEleves(BaseXi()), ANumeroRelationElevePilierDeCompetence,
                         [&](TypeRelationElevePilierDeCompetence& R) { R.Date = ADate; });
}

TRef<IResultat> TServiceRelationElevePilierDeCompetenceProvisoire::ModifierDateTableau(
    const TCardinalDynArray& ATableauRelations, TDateTime ADate, TypeOptionOperationTableau AOption) {
  std::vector<double> Arguments(ATableauRelations.begin(), ATableauRelations.end());
  // Same layout as for the levels, with the date before the option: the last two values are never
  // relations.
  Arguments.insert(Arguments.end(), {ADate, double(AOption)});
  Enregistrer(u"ModifierDateTableau", std::move(Arguments));
  auto* Table = RelationsEleves(BaseXi());
  return OperationTableau(this, Table, TGenreOperationTableau::Modification, ATableauRelations, AOption, [&](Cardinal N) {
    ModifierArticleVerifie(Table, N, [&](TypeRelationElevePilierDeCompetence& R) { R.Date = ADate; });
  });
}

void TServiceRelationElevePilierDeCompetenceProvisoire::AjouterLVE(Cardinal ANumeroEleve) {
  Enregistrer(u"AjouterLVE", {double(ANumeroEleve)});
}

void TServiceRelationElevePilierDeCompetenceProvisoire::AjouterLVESurChangementStickerLVE(Cardinal ANumeroMatiere,
                                                                                          Boolean AAncienneValeurLVE,
                                                                                          Boolean ANouvelleValeurLVE) {
  // Booleans are recorded as 1 or 0, the former value before the new one: subject 7 losing the
  // mark gives 7, 1, 0.
  Enregistrer(u"AjouterLVESurChangementStickerLVE",
              {double(ANumeroMatiere), double(AAncienneValeurLVE), double(ANouvelleValeurLVE)});
}

void TServiceRelationElevePilierDeCompetenceProvisoire::Supprimer(Cardinal ANumeroRelationElevePilierDeCompetence) {
  Enregistrer(u"Supprimer", {double(ANumeroRelationElevePilierDeCompetence)});
  SupprimerArticleVerifie(RelationsEleves(BaseXi()), ANumeroRelationElevePilierDeCompetence);
}

TRef<IResultat> TServiceRelationElevePilierDeCompetenceProvisoire::SupprimerTableau(
    const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) {
  // No call to Enregistrer here, unlike the other array operations: the recording is left to
  // SupprimerTableauEnregistre, along with the deletions.
  return SupprimerTableauEnregistre(RelationsEleves(BaseXi()), ATableauRelations, AOption);
}

QV_SERVICE_LOCAL(TServiceRelationElevePilierDeCompetenceProvisoire)

}  // namespace qv
