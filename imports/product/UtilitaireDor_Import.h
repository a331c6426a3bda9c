// The lookups of the product's table imports: each finds, in the current school base, the
// record a value of a row names, through its table's index, and the lookups that create make it
// through its service when it is missing, telling the caller whether they did (ACree, for the
// import's report). A number of 0 means none; ACree is True only when the call created the
// record and obtained its number. The functions hold no transaction of their own: each creation
// is committed or rolled back by its service, inside the import's level. Nothing is reported
// here; a refused creation gives 0 and the caller decides.
//
// Beside them, the composite fields that several imports share: a contact record's columns
// (TChampImportCoordonnees) and one guardian's (TChampImportResponsable), with the view entries
// of these groups and the functions that insert them into an import's view list.
#pragma once

#include <span>

#include "core/base/Types.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportView.h"
#include "imports/engine/ListesRapport.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/people/TableDor_Authentifiant.enregistrement.h"
#include "school/tables/people/TableDor_Responsable.enregistrement.h"

namespace qv {

// The level of exactly that label; 0 when none.
Cardinal NumeroNiveauImport(const String& ALibelle);
// The class of exactly that name; 0 when none.
Cardinal NumeroClasseImport(const String& ANom);
// The teacher of exactly that surname and first name; with an empty first name and none found,
// the only teacher of that surname when there is exactly one; else 0.
Cardinal NumeroProfesseurImport(const String& ANom, const String& APrenom);

// The class, created (without default class) when absent.
Cardinal ChercherOuCreerClasseImport(const String& ANom, Boolean& ACree);
// The teacher as NumeroProfesseurImport finds him, created when absent.
Cardinal ChercherOuCreerProfesseurImport(const String& ANom, const String& APrenom, Boolean& ACree);
// A teacher given as one text, split at its spaces from the left: one word is the surname; two
// words the surname then the first name; three or more the title, the surname, then the rest
// as first name. An empty surname gives 0. A found or created teacher given a title gets that
// civility, found or created (its creation not reported).
Cardinal ChercherOuCreerProfesseurParNomCompletImport(const String& ATexte, Boolean& ACree);
// The civility of that name, created when absent (then made current and looked up again).
Cardinal ChercherOuCreerCiviliteImport(const String& ANom, Boolean& ACree);
// The board regime of that long label, created without meals when absent (then made current and
// looked up again); boarding only for the label "INTERNE" exactly.
Cardinal ChercherOuCreerRegimeEleveImport(const String& ALibelleLong, Boolean& ACree);

// The link of the group to the class (a component of genre Classe), created when absent.
Cardinal ChercherOuCreerRelationGroupeClasseImport(Cardinal ANumeroClasse, Cardinal ANumeroGroupe, Boolean& ACree);
// The inspector, or the member of staff, of exactly that surname and first name; with an empty
// first name and none found, the only one of that surname when there is exactly one. Created
// when absent.
Cardinal ChercherOuCreerInspecteurImport(const String& ANom, const String& APrenom, Boolean& ACree);
Cardinal ChercherOuCreerPersonnelImport(const String& ANom, const String& APrenom, Boolean& ACree);
// The meta-subject of that label, created without competence pillar when absent.
Cardinal ChercherOuCreerMetaMatiereImport(const String& ALibelle, const String& ALibelleLong, Boolean& ACree);
// The subject's sub-subject of that label, created when absent (then made current and looked up
// again).
Cardinal ChercherOuCreerSousMatiereImport(Cardinal ANumeroMatiere, const String& ALibelle, Boolean& ACree);
// The town of that label (whatever its department), created without department when absent;
// the department of that code, created with its label (no created flag); the country of that
// name, created with the name as nationality and an empty code. Each creation made current and
// looked up again.
Cardinal ChercherOuCreerVilleImport(const String& ALibelle, Boolean& ACree);
Cardinal ChercherOuCreerDepartementImport(const String& ACode, const String& ALibelle);
Cardinal ChercherOuCreerPaysImport(const String& ANom, Boolean& ACree);
// The discipline of that name, created with its label; a found one given another label than
// its own takes it.
Cardinal ChercherOuCreerDisciplineImport(const String& ANom, const String& ALibelle, Boolean& ACree);
// The national lists, by long label, each creation made current and looked up again. A
// profession is created with the code, a family situation with the code as short label (its
// code left empty); a found profession or situation, and a found or created kinship or status,
// given a code other than its own takes it.
Cardinal ChercherOuCreerProfessionImport(const String& ALibelleLong, const String& ACodeSconet, Boolean& ACree);
Cardinal ChercherOuCreerSituationImport(const String& ALibelleLong, const String& ACodeSconet, Boolean& ACree);
Cardinal ChercherOuCreerLienParenteImport(const String& ALibelleLong, const String& ACodeSconet, Boolean& ACree);
Cardinal ChercherOuCreerStatutEleveImport(const String& ALibelleLong, const String& ACodeSconet, Boolean& ACree);
// The training module of that long label; created when absent with the table's next ident in
// decimal as code, no second code, the text as label and long label, not by hand (then made
// current and looked up again).
Cardinal ChercherOuCreerMEFImport(const String& ALibelleLong, Boolean& ACree);
// The establishment of that name, which then counts the pupils among its uses (written back
// even when it did, ACree False); created for the pupils' use alone, without national number,
// and made current, when absent.
Cardinal ChercherOuCreerEtablissementImport(const String& ANom, Boolean& ACree);
// The group of that product-side name; created when absent (not by the timetabling product, no
// update from it) and marked extracted.
Cardinal ChercherOuCreerGroupeImport(const String& ANom, Boolean& ACree);
// The report-card template of that name, created when absent (then made current and looked up
// again).
Cardinal ChercherOuCreerBulletinImport(const String& ANom, Boolean& ACree);
// The mark-sheet template of that label, created through CreerMaquetteReleveImport and looked
// up again when absent; that call makes the created one current (True when it did).
Boolean CreerMaquetteReleveImport(const String& ALibelle);
Cardinal ChercherOuCreerMaquetteReleveImport(const String& ALibelle, Boolean& ACree);
// The staff function of that name; created when absent from the table's defaults with that
// name through CreerFonctionPersonnelImport, its number the new current article's.
Boolean CreerFonctionPersonnelImport(const TypeFonctionPersonnel& AFonction);
Cardinal ChercherOuCreerFonctionPersonnelImport(const String& ANom, Boolean& ACree);

// The families' guarded calls: True when the service accepted (an out number 0 otherwise).
Boolean CreerFamilleImport(const String& ANom, TEnsemble<TypeGenreFamille> AGenres, Cardinal& ANumeroCree);
Boolean AjouterGenreFamilleImport(Cardinal ANumeroFamille, TypeGenreFamille AGenre);
// The family of that name holding AGenre: found as it is (ACree False); found without it, it
// gains it (ACree the success, 0 on failure); absent, created with that genre alone (ACree the
// success).
Cardinal ChercherOuCreerFamilleImport(const String& ANom, TypeGenreFamille AGenre, Boolean& ACree);
Boolean CreerSousFamilleImport(const String& ANom, Cardinal ANumeroFamille, Cardinal& ANumeroCree);
// CreerSousFamilleImport, then the created sub-family made current: True when both went through.
Boolean CreerSousFamilleEtAccederImport(const String& ANom, Cardinal ANumeroFamille);
Boolean CreerRelationFamilleImport(Cardinal ANumeroSousFamille, Cardinal ANumeroElement, TypeGenreFamille AGenre,
                                   Cardinal& ANumeroCree);
// The family's sub-family of that name: 0 for family 0, a family without name or an empty
// name; created when absent (made current, looked up again).
Cardinal ChercherOuCreerSousFamilleImport(const String& ANom, Cardinal ANumeroFamille, Boolean& ACree);
// The link of the element of that genre to the sub-family: 0 unless ANumeroFamille is an
// existing family; created when absent (ACree the success).
Cardinal ChercherOuCreerRelationFamilleImport(Cardinal ANumeroFamille, Cardinal ANumeroSousFamille,
                                              Cardinal ANumeroElement, TypeGenreFamille AGenre, Boolean& ACree);


// The guarded rewrite of a guardian with his contact record (IServiceResponsable's
// ModifierSurModeleAvecCoordonnees): False when the service refuses.
Boolean ModifierResponsableSurModeleAvecCoordonnees(Cardinal ANumeroResponsable, const TypeResponsable& AResponsable,
                                                    const TypeCoordonnees& ACoordonnees);

// ---- View entries of the shared groups -------------------------------------------------------

// The copy of AListe into AResultat with, just after the first entry named ANomRepere, the
// entries of ATable, each named with ASuffixe appended; AListe unchanged when no entry has that
// name. AResultat may be AListe.
void InsererEntreesVue(StringView ANomRepere, StringView ASuffixe, const TListeViewImportExportChamps& AListe,
                       TListeViewImportExportChamps& AResultat, std::span<const TypeViewImportExportPRS> ATable);
// The contact group (20 entries).
void InsererCoordonneesVue(StringView ANomRepere, const TListeViewImportExportChamps& AListe,
                           TListeViewImportExportChamps& AResultat);
void InsererCoordonneesVue(StringView ANomRepere, StringView ASuffixe, const TListeViewImportExportChamps& AListe,
                           TListeViewImportExportChamps& AResultat);
// The guardian group (18 entries), then the contact group of the same suffix after "COORD" + suffix.
void InsererResponsableVue(StringView ANomRepere, StringView ASuffixe, const TListeViewImportExportChamps& AListe,
                           TListeViewImportExportChamps& AResultat);
// The online-account group (3 entries, no suffix).
void InsererDozeZodVue(StringView ANomRepere, const TListeViewImportExportChamps& AListe,
                       TListeViewImportExportChamps& AResultat);

// ---- Contact field ---------------------------------------------------------------------------

QV_ENUMERATION(TypeChampsCoordonnees, tcoordAdresse, tcoordPays, tcoordDepartement, tcoordFixe, tcoordPortable,
               tcoordIndicatif, tcoordPortableIndic, tcoordAccepteSMS, tcoordTelBureau, tcoordFax, tcoordEmail,
               tcoordAccepteMail, tcoordAdrPrivee)
using TSetChampsCoordonnees = TEnsemble<TypeChampsCoordonnees>;

// The columns of a contact record, the parts AChamps chooses: ADRESSE1 to ADRESSE4, CODEPOSTAL
// and VILLE (the address; the first line, the postcode and the town required as the field is),
// Departement (DeptCode, DeptLib), PAYS, TEL, PORTABLE, INDIC, BUREAU, FAX, AvecSMS, EMAIL,
// AvecMail, AdrPrivee; every sub-field named with FSuffixe appended, so that several groups live
// in one import.
class TChampImportCoordonnees : public TChampImportInteger {
 public:
  TChampImportCoordonnees(String ANom, Boolean AObligatoire, TSetChampsCoordonnees AChamps);
  TChampImportCoordonnees(String ANom, String ASuffixe, Boolean AObligatoire, TSetChampsCoordonnees AChamps);

  // The stored contact record ANoCoordonnee (a new record's defaults when 0 or absent) with the
  // row's mapped values merged in, into ACoord: a filled text replaces its field, a town,
  // country or department is found or created (the town's and country's creations named in
  // AAutresCrees as "Ville" and "Pays"), the permissions always take the row's value; without
  // AvecMail mapped, the e-mail permission follows a new or cleared address. True when ACoord
  // differs from the stored record. Nothing is written: the caller stores ACoord.
  Boolean MettreAJourLesCoordonnees(const TCorrespondanceImport& ACorresp, Cardinal ANoCoordonnee, TypeCoordonnees& ACoord,
                                    TypeListeString& AAutresCrees);
  // For each mapped sub-field in the group's order: with ALaDefinition its entry's name and
  // label, else its name and value (not modified).
  void RapportDefinition(const TCorrespondanceImport& ACorresp, TListeChampRapport& AListe, Boolean ALaDefinition) const;
  // For each mapped sub-field: its name, its value and whether ACoord's field differs from the
  // stored record's (the defaults when absent).
  void RapportDeModification(const TCorrespondanceImport& ACorresp, Cardinal ANoCoordonnee, const TypeCoordonnees& ACoord,
                             TListeChampRapport& AListe) const;
  // The row's first address line; empty without that sub-field.
  String GetAdresse1() const;

  String FSuffixe;
  TSetChampsCoordonnees FChamps;

 private:
  struct TSousChampCoordonnees {
    StringView FEntree;  // the view entry's name, without the suffix
    TChampImport* FChamp;
  };
  TChampImport* Ajouter(StringView AEntree, TChampImport* AChamp);
  TChampImport* SousChamp(StringView AEntree) const;

  std::vector<TSousChampCoordonnees> FParties;
  TChampImportString* FDeptCode = nullptr;
  TChampImportString* FDeptLib = nullptr;
};

// ---- Guardian field --------------------------------------------------------------------------

QV_ENUMERATION(TypeChampsResponsable, trespLogin, trespCAS, trespLoginENT, trespParente, trespAvecCode, trespCivilite,
               trespAccepteCourrier, trespCoordAccepteSMS, trespCoordPortableIndic, trespCoordAdrPrivee,
               trespCoordDepartement)
using TSetChampsResponsable = TEnsemble<TypeChampsResponsable>;

// The columns of one guardian of a student: CIVILITE, NOM (required when the group is used),
// PRENOM, COORD (his contact), the situation, profession and kinship by label (or label and
// national code with trespAvecCode), COURRIER, UID and MDP, UIDENT, CAS, as Champs chooses; every
// sub-field named with FSuffixe appended.
class TChampImportResponsable : public TChampImportInteger {
 public:
  TChampImportResponsable(String ANom, Boolean AObligatoire, TSetChampsResponsable AChamps);
  TChampImportResponsable(String ANom, String ASuffixe, Boolean AObligatoire, TSetChampsResponsable AChamps);

  // The group counts as given only with a surname.
  Boolean ValeurEstRenseignee() const override;
  // As the contact field's, over the guardian's entries, COORD handing over to its contact; the
  // logins and the password are listed without their values.
  void RapportDefinition(const TCorrespondanceImport& ACorresp, TListeChampRapport& AListe, Boolean ALaDefinition) const;
  // The row's guardian for student ANoEleve (0: none): found by names, title and first address
  // line, else among the student's guardians, else prepared anew (AEstCree, ANumResponsable 0);
  // his record, contact (merged with the row) and credentials (with the row's logins and
  // password, the password upper-cased) given back, and the kinship's number. With
  // AAutoriseCreation he is created, or written when the row changed him, and his credentials
  // written where the row changed them; without it nothing is written. The lookups' creations
  // are named in AAutresCrees. True when a guardian number results (and, when he was written,
  // the write went through).
  Boolean ChercherOuCreerUnResponsable(const TCorrespondanceImport& ACorresp, Cardinal ANoEleve, Boolean AAutoriseCreation,
                                       Cardinal& ANumResponsable, Cardinal& ANumParente, TypeResponsable& AResponsable,
                                       TypeCoordonnees& ACoordResp, TypeAuthentifiant& AAuthentifiant,
                                       TypeAuthentifiant& AAuthentifiantENT, TypeAuthentifiant& AAuthentifiantCAS,
                                       Boolean& AEstCree, TypeListeString& AAutresCrees);

  String FSuffixe;
  TSetChampsResponsable Champs;
  // The sub-fields (nil when Champs leaves them out). With trespAvecCode, FSituation,
  // FProfession and FLienParente are the labels and the _Code fields the national codes.
  TChampImportString* FCivilite = nullptr;
  TChampImportString* FNomResponsable = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportString* FLogin = nullptr;
  TChampImportString* FLoginENT = nullptr;
  TChampImportString* FMdp = nullptr;
  TChampImportString* FCAS = nullptr;
  TChampImportString* FSituation = nullptr;
  TChampImportString* FSituation_Code = nullptr;
  TChampImportString* FProfession = nullptr;
  TChampImportString* FProfession_Code = nullptr;
  TChampImportString* FLienParente = nullptr;
  TChampImportString* FLienParente_Code = nullptr;
  TChampImportBoolean* FCourrier = nullptr;
  TChampImportCoordonnees* FCoordonnees = nullptr;

 private:
  // The contact merged into ACoordResp, then the profession and situation found or created:
  // True when one of them changed.
  Boolean MettreAJourCoordonneesProfessionSituation(const TCorrespondanceImport& ACorresp, TypeResponsable& AResponsable,
                                                     TypeCoordonnees& ACoordResp, TypeListeString& AAutresCrees);
  template <class T>
  T* Ajouter(StringView AEntree, T* AChamp);

  std::vector<std::pair<StringView, TChampImport*>> FParties;
};

}  // namespace qv
