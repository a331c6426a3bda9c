/*
 * Implements the school side of the STSWEB import and runs the whole import in one transaction.
 * ImporterStsWeb creates the services and gives them to ExecuterImportStsWeb, which calls back
 * into them for each step. Steps that need the run's timetable-product tables go through
 * FStructures, which exists between DebuterRun and TerminerRun; the others call free functions on
 * the school base directly. The mode given to DebuterRun also decides how individuals and
 * disciplines are handled.
 */
#include "imports/national/transferts/ImportStsWebEcole.h"

#include "imports/national/transferts/ServicesStsWebEcole.h"
#include "school/services/teaching/JournalBase.h"
#include "school/tables/core/BaseXiVlt.h"
#include "services/ServicesBase.h"

namespace qv {

TServicesStsWebEcole::TServicesStsWebEcole(IChoixCorrespondanceKrT* AChoix) : FChoix(AChoix) {}

// Defined here, where TStructuresStsWebEcole is a complete type, as deleting it through the
// unique_ptr requires. It also frees the structures if TerminerRun was not reached.
TServicesStsWebEcole::~TServicesStsWebEcole() = default;

// Each start replaces the structures of an earlier run. The callback captures this object and
// reads FSortie when a line is written, not now, so the output can differ from one screen to the
// next.
void TServicesStsWebEcole::DebuterRun(Boolean AModeMiseAJour) {
  FModeMiseAJour = AModeMiseAJour;
  // The headless cancel writes where the screen's caller says at that moment.
  FStructures = std::make_unique<TStructuresStsWebEcole>(AModeMiseAJour, FChoix, [this](const String& ALigne) {
    if (FSortie) FSortie(ALigne);
  });
}

// Afterwards the steps that rely on FStructures answer with the transfer error, the counter resets
// do nothing, and CorrespondanceValidee answers True.
void TServicesStsWebEcole::TerminerRun() { FStructures.reset(); }

void TServicesStsWebEcole::TransfererEtablissement(const TEtablissementStsWeb& AEtablissement) {
  TransfererEtablissementStsWeb(AEtablissement);
}

void TServicesStsWebEcole::TransfererAcademie(const String& ALibelle) { TransfererAcademieStsWeb(ALibelle); }

Boolean TServicesStsWebEcole::TransfererAnneeScolaire(Integer AAnnee) { return TransfererAnneeScolaireStsWeb(AAnnee); }

void TServicesStsWebEcole::AvantCivilites() {
  if (FStructures) FStructures->AvantCivilites();
}
void TServicesStsWebEcole::AvantMatieres() {
  if (FStructures) FStructures->AvantMatieres();
}
void TServicesStsWebEcole::AvantIndividus() {
  if (FStructures) FStructures->AvantIndividus();
}
void TServicesStsWebEcole::AvantDivisions() {
  if (FStructures) FStructures->AvantDivisions();
}
void TServicesStsWebEcole::AvantGroupes() {
  if (FStructures) FStructures->AvantGroupes();
}

TResultatStsWeb TServicesStsWebEcole::TransfererCivilite(const String& ALibelleCourt, const String& ALibelleLong) {
  // Outside a run the answer is {true, 0}, an error with no linked article, rather than a call
  // through a null pointer; the subjects, divisions and groups do the same.
  return FStructures ? FStructures->TransfererCivilite(ALibelleCourt, ALibelleLong) : TResultatStsWeb{true, 0};
}

TResultatStsWeb TServicesStsWebEcole::TransfererMatiere(const String& ACodeGestion, const String& ALibelleCourt) {
  return FStructures ? FStructures->TransfererMatiere(ACodeGestion, ALibelleCourt) : TResultatStsWeb{true, 0};
}

Cardinal TServicesStsWebEcole::TransfererMEF(const String& AFormation, const String& ASpecialite,
                                             const String& ALibelleEdition, const String& ACode) {
  // Needs no structures, so it does not depend on DebuterRun; here 0 is itself the error, as no
  // separate flag is returned.
  return TransfererMEFStsWeb(AFormation, ASpecialite, ALibelleEdition, ACode);
}

TResultatStsWeb TServicesStsWebEcole::TransfererIndividu(const TIndividuStsWeb& AIndividu) {
  if (!FStructures) return {true, 0};
  // Worked out before the switch because teachers and CPEs both need it. This is the school base's
  // civility, while IdentCiviliteKrT, passed on for teachers only, belongs to the run's
  // timetable-product table.
  const Cardinal Civilite = CiviliteDOrigineStsWeb(OrigineCiviliteIndividuStsWeb(AIndividu.CodeCivilite));
  switch (GenreIndividuStsWeb(AIndividu.TypeRessource, AIndividu.Fonction, AIndividu.Grade)) {
    case TypeGenreIndividuStsWeb::Enseignant:
      return FStructures->TransfererProfesseur(AIndividu.NomUsage, AIndividu.Prenom, Civilite, AIndividu.IdentCiviliteKrT);
    case TypeGenreIndividuStsWeb::CPE:
      // Made a member of staff in build mode, never linked.
      if (!FModeMiseAJour) CreerPersonnelCPEStsWeb(AIndividu.NomUsage, AIndividu.Prenom, Civilite);
      // {false, 0} means handled but not linked: the import goes on, and no school number is
      // available for this individual.
      return {false, 0};
    case TypeGenreIndividuStsWeb::Direction:
      return {false, 0};
    case TypeGenreIndividuStsWeb::Autre:
      // Leaves the switch for the final return: {true, 0} in build mode, which is an error, and
      // {false, 0} in update mode, which is not.
      break;
  }
  // Update mode leaves the other individuals alone.
  return {!FModeMiseAJour, 0};
}

TResultatStsWeb TServicesStsWebEcole::TransfererDiscipline(const String& ACode, const String& ALibelle,
                                                           Cardinal AProfesseur) {
  return TransfererDisciplineStsWeb(FModeMiseAJour, ACode, ALibelle, AProfesseur);
}

TResultatStsWeb TServicesStsWebEcole::TransfererDivision(const String& ACode, Cardinal AProfPrincipal) {
  return FStructures ? FStructures->TransfererDivision(ACode, AProfPrincipal) : TResultatStsWeb{true, 0};
}

TResultatStsWeb TServicesStsWebEcole::TransfererGroupe(const String& ACode) {
  return FStructures ? FStructures->TransfererGroupe(ACode) : TResultatStsWeb{true, 0};
}

TBilanServiceStsWeb TServicesStsWebEcole::TransfererService(Cardinal AMatiere, Cardinal AStructure, Boolean AEstGroupe,
                                                            Double AHeures,
                                                            const std::vector<TEnseignantServiceStsWeb>& AEnseignants) {
  return TransfererServiceArticleStsWeb(AMatiere, AStructure, AEstGroupe, AHeures, AEnseignants);
}

Boolean TServicesStsWebEcole::CorrespondanceValidee(Integer AListe, const std::function<void(const String&)>& ASortie) {
  // Without structures there is no list to check, and False would be taken as a cancellation of
  // the run.
  if (!FStructures) return true;
  // Set before the call because the callback made in DebuterRun finds the caller's output only
  // through this field.
  FSortie = ASortie;
  const Boolean Validee = FStructures->CorrespondanceValidee(AListe);
  // The caller's function is kept only for the length of the screen; a line written later finds
  // FSortie empty and is dropped.
  FSortie = nullptr;
  return Validee;
}

TBilanImportStsWeb ImporterStsWeb(TBaseXiDor& AXi, const TOptionsImportStsWeb& AOptions, IChoixCorrespondanceKrT* AChoix) {
  // Kept outside the transaction's lambda so that the report and the cancellation flag reach the
  // caller even when the changes are rolled back.
  TBilanImportStsWeb Bilan;
  DansTransactionSi(&AXi, [&] {
    // Local to the lambda, so the services and any structures they still hold are destroyed before
    // the transaction is ended.
    TServicesStsWebEcole Services(AChoix);
    Bilan = ExecuterImportStsWeb(Services, AOptions);
    // The operation is recorded inside the run's transaction, so that it is there exactly when
    // the run's changes are.
    if (Bilan.Reussi) EnregistrerOperationInformationBase(AOptions.ModeMiseAJour ? IBO_ImportSTSMaj : IBO_CreationSTS);
    return Bilan.Reussi;
  });
  return Bilan;
}

}  // namespace qv
