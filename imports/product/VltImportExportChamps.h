// The lookups of the product's table imports over subjects, coefficients and companies (the conventions of
// imports/product/UtilitaireDor_Import.h).
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_Entreprise.enregistrement.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

// A coefficient of 256 means that the row gives none: it is looked up, never created.
inline constexpr Word cCoefficientNonDonne = 256;

// The subject of that label and code; with an empty code and none found, the only subject of
// that label when there is exactly one. Created when absent (no meta-subject, grey, without
// default sub-subjects, constraints initialised) and marked extracted.
Cardinal ChercherOuCreerMatiereImport(const String& ALibelle, const String& ACode, Boolean& ACree);
// The general coefficient of the subject and class (no simulation, set 0); created for the first
// grading period with that coefficient unless it is cCoefficientNonDonne (then made current and
// looked up again).
Cardinal ChercherOuCreerCoefficientGeneralImport(Cardinal ANumeroMatiere, Cardinal ANumeroClasse, Word ACoefficient,
                                                 Boolean& ACree);

// The company of the row. An empty RaisonSociale gives 0. Without address lines, postcode or
// town, the company of exactly that name, created when absent. Otherwise the companies of that
// name (trimmed, ignoring case and accents) are candidates in the name index's order: a single
// one matches when its stored address is empty or has the same postcode and lines (ignoring
// case and accents) and town; among several, the first with the same postcode, lines and town.
// A match takes the row's address (AModifiee when a field changed); none makes a new company
// with the row's address.
Cardinal ChercherOuCreerEntrepriseImport(const TypeEntreprise& AEntreprise, const TypeCoordonnees& ACoordonnees,
                                         Boolean& ACree, Boolean& AModifiee);
// Each field of the company's stored address that the row gives and that differs, changed
// through one service call: the lines and postcode (given: not empty; differs: ignoring case
// and accents), the town and country (given: not 0), the telephones and e-mail (exact). True
// when one of the calls succeeded.
Boolean MettreAJourAdresseEntrepriseImport(const TypeCoordonnees& ACoordonnees, Cardinal ANumeroEntreprise);

// The guarded calls of internships and companies' lists: True when the service accepted (an out
// number 0 otherwise); those without out number make the created record current and say
// whether that went through too.
Boolean CreerCompagnieAssuranceImport(const String& ANom, Cardinal& ANumeroCree);
Boolean CreerMetierImport(const String& ALibelle, Cardinal& ANumeroCree);
Boolean CreerSiegeSocialImport(const String& ANom, Cardinal& ANumeroCree);
Boolean CreerDomaineProfessionnelImport(const String& ALibelle);
Boolean CreerFonctionEntrepriseImport(const String& ANom);
Boolean CreerSujetDeStageImport(const String& ALibelle);
Boolean CreerTypeDeStageImport(const String& ALibelle);
Boolean ModifierNoSIRETSiegeSocialImport(Cardinal ANumeroSiegeSocial, const String& ANoSIRET);
Boolean ModifierNoURSSAFSiegeSocialImport(Cardinal ANumeroSiegeSocial, const String& ANoURSSAF);
Boolean ModifierCompagnieAssuranceSiegeSocialImport(Cardinal ANumeroSiegeSocial, Cardinal ANumeroCompagnie);
Boolean ModifierPoliceAssuranceSiegeSocialImport(Cardinal ANumeroSiegeSocial, const String& APolice);
Boolean ModifierCoordonneesSiegeSocialImport(Cardinal ANumeroSiegeSocial, const TypeCoordonnees& ACoordonnees);

// An empty text gives 0. The insurer, trade or head office of that name, created when absent;
// the professional domain, company function, internship subject or kind of that label or name,
// created when absent through its guarded call and looked up again.
Cardinal ChercherOuCreerCompagnieAssuranceImport(const String& ANom, Boolean& ACree);
Cardinal ChercherOuCreerMetierImport(const String& ALibelle, Boolean& ACree);
Cardinal ChercherOuCreerSiegeSocialImport(const String& ANom, Boolean& ACree);
Cardinal ChercherOuCreerDomaineProfessionnelImport(const String& ALibelle, Boolean& ACree);
Cardinal ChercherOuCreerFonctionEntrepriseImport(const String& ANom, Boolean& ACree);
Cardinal ChercherOuCreerSujetDeStageImport(const String& ALibelle, Boolean& ACree);
Cardinal ChercherOuCreerTypeDeStageImport(const String& ALibelle, Boolean& ACree);
// The session of that kind and label; created when absent from the table's defaults and looked
// up again, then running over the whole school year. No kind or an empty label gives 0.
Cardinal ChercherOuCreerSessionDeStageImport(Cardinal ANumeroTypeDeStage, const String& ALibelle, Boolean& ACree);
// The company's tutor of those names; created when absent (made current, looked up again). No
// company or an empty name gives 0.
Cardinal ChercherOuCreerMaitreDeStageImport(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms,
                                            Boolean& ACree);

}  // namespace qv
