// The lookups of the product's table imports: each finds, in the current school base, the
// record a value of a row names, through its table's index, and the lookups that create make it
// through its service when it is missing, telling the caller whether they did (ACree, for the
// import's report). A number of 0 means none; ACree is True only when the call created the
// record and obtained its number. The functions hold no transaction of their own: each creation
// is committed or rolled back by its service, inside the import's level. Nothing is reported
// here; a refused creation gives 0 and the caller decides.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"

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

}  // namespace qv
