// The field kinds that the product adds to the standard ones (a discipline, the state of a
// certificate, the families a record is filed into), and the lookups of the product's table
// imports over subjects, coefficients and companies (the conventions of
// imports/product/UtilitaireDor_Import.h).
#pragma once

#include "core/base/Types.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/parameters/Type_EtatAttestation.h"
#include "school/tables/people/TableDor_Entreprise.enregistrement.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

// ---- Field kinds -----------------------------------------------------------------------------

// A discipline given as its code (at most 8 characters), a space, then its label (at most 15):
// the label is everything after the first space, its own spaces kept.
class TChampImportDisciplineVLT : public TChampImportMulti {
 public:
  TChampImportDisciplineVLT(String ANom, Boolean AObligatoire);
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  void InitialiserValeur() override;

  // The code part (the field's own name is Nom()).
  String FNomDiscipline;
  // The label part.
  String FLib;
};

// The object an allowed value of the certificate field stands for.
class TObjetEtatAttestation : public TObjetImportExport {
 public:
  explicit TObjetEtatAttestation(TypeEtatAttestation AEtat) : FEtat(AEtat) {}
  TypeEtatAttestation FEtat;
};

// The state of a certificate: "Non renseigné", "Délivrée" or "Non délivrée" (without regard to
// case). An empty value is accepted unless the field is required; the real import reads an empty
// or unknown value as "Non renseigné".
class TChampImportEtatAttestationVLT : public TChampImportEnumere {
 public:
  TChampImportEtatAttestationVLT(String ANom, Boolean AObligatoire);
  // The state the value names; ATT_NonRempli when it names none.
  TypeEtatAttestation EtatAttestation() const;
};

// A list of families a record is filed into, each value "<Famille> Sous-famille" or a
// sub-family alone (filed into the family "A renommer"); the families are of the field's genre.
// The families and sub-families created are counted (FNbCreationFamille,
// FNbCreationSousFamille); the links are not.
class TChampImportFamillesVLT : public TChampImportFamille {
 public:
  TChampImportFamillesVLT(String ANom, Boolean AObligatoire, TypeGenreFamille AGenre);
  // Files the record of number ARessource into the family and sub-family the value names, each
  // found or created; an empty sub-family files nothing.
  void AssocierFamille(StringView AValeur, Cardinal ARessource) override;

  TypeGenreFamille FGenre;
};

// ---- Lookups ---------------------------------------------------------------------------------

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
