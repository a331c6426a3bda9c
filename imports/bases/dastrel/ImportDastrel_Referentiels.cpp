// The rules of the reference tables and of the relations between them: none of them is created
// by the merge; a teacher-edition article is paired with its served counterpart when one is
// found, and every later reference to an article without counterpart translates to 0.
#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/people/TableDor_RelationOptionEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

namespace {

// Builds one rule from a table's key fields, its references and the name of its origin field. The
// fields of AChampsCle form one joint key; alternative keys would go in FAutresCles, which is not
// set here. The rule keeps the address of ATable, so the argument must outlive every copy of the
// rule; the callers pass what Classe() returns.
TRegleImportDastrel Regle(const TClasse& ATable, std::vector<String> AChampsCle, std::vector<TReferenceImportDastrel> AReferences = {},
                          String AChampOrigine = {}) {
  TRegleImportDastrel R;
  R.FTable = &ATable;
  R.FChampsCle = std::move(AChampsCle);
  R.FReferences = std::move(AReferences);
  R.FChampOrigine = std::move(AChampOrigine);
  // No FCreer or FApresTrouve is set with this, so a rule built here supplies no code of its own
  // to create or change a served article.
  R.FPaire = pidSiTrouve;
  // Shared default of these rules. A table that needs another value has to change it on the
  // returned rule, as the classes and groups do.
  R.FEResultatPasse = true;
  return R;
}

}  // namespace

// Only describes the merge: no base is read or written here. The list is not sorted by dependency,
// since some rules refer to tables whose own rule is pushed further down. TXiEleve, TXiMatiere,
// TXiMetaMatiere and TXiNiveau are referred to as well but get no rule from this function.
std::vector<TRegleImportDastrel> ReglesImportDastrelReferentiels() {
  std::vector<TRegleImportDastrel> R;
  R.push_back(Regle(TXiAutorisationProfesseur::Classe(), {u"Libelle"}, {}, u"OrigineCreation"));
  {
    // Held in a local because two settings differ from what Regle gives. With FMemeIdent, a class
    // named 4A in the teacher edition and renamed 4B on the server misses on its name but can
    // still be paired by its ident.
    TRegleImportDastrel LClasse = Regle(TXiClasse::Classe(), {u"Nom"}, {}, u"OrigineCreation");
    LClasse.FMemeIdent = true;
    LClasse.FEResultatPasse = false;
    R.push_back(std::move(LClasse));
  }
  // A predefined civility is paired with the served one of its origin whatever its name.
  R.push_back(Regle(TXiCivilite::Classe(), {u"Nom"}, {}, u"OrigineCreation"));
  // The establishments that receive students.
  R.push_back(Regle(TXiEtablissement::Classe(), {u"NumeroRNE", u"Nom"}));
  // Abbreviation and long label count together: an examination that shares just one of them is not
  // a match by key.
  R.push_back(Regle(TXiExamenScolaire::Classe(), {u"Abreviation", u"LibelleLong"}, {}, u"OrigineCreation"));
  {
    // Same exceptions as for the classes, so a renamed group can still be found by its ident.
    TRegleImportDastrel LGroupe = Regle(TXiGroupe::Classe(), {u"NomVELTRAC"}, {}, u"OrigineCreation");
    LGroupe.FMemeIdent = true;
    LGroupe.FEResultatPasse = false;
    R.push_back(std::move(LGroupe));
  }
  R.push_back(Regle(TXiLV1::Classe(), {u"Libelle"}));
  R.push_back(Regle(TXiMaquetteReleve::Classe(), {u"Libelle"}, {}, u"OrigineCreation"));
  R.push_back(Regle(TXiNature::Classe(), {u"Libelle"}, {}, u"OrigineCreation"));
  // The label alone is not enough: the same label may appear under two categories, and the
  // category keeps them apart.
  R.push_back(Regle(TXiObjetDossier::Classe(), {u"GenreCategorieDossier", u"Libelle"}));
  // The three fields are one key, so two combinations that share their first two options but
  // differ in the third stay distinct.
  R.push_back(Regle(TXiOption::Classe(), {u"Option1", u"Option2", u"Option3"}));
  R.push_back(Regle(TXiOrientation::Classe(), {u"Libelle"}));
  R.push_back(Regle(TXiPays::Classe(), {u"Nom"}));
  R.push_back(Regle(TXiPeriodeNotation::Classe(), {u"Libelle"}, {}, u"OrigineCreation"));
  // Both key fields hold article numbers, which differ from one base to the other, hence the
  // references. If student 12 is paired with served student 47 and period 3 with served period 5,
  // the relation to look for is (47, 5), not (12, 3).
  R.push_back(Regle(TXiRelationEleveJeuCoefficient::Classe(), {u"NumeroEleve", u"NumeroPeriodeNotation"},
                    {{u"NumeroEleve", &TXiEleve::Classe()}, {u"NumeroPeriodeNotation", &TXiPeriodeNotation::Classe()}}));
  R.push_back(Regle(TXiRelationEtablissementLV1::Classe(), {u"NumeroEtablissement", u"NumeroLV1"},
                    {{u"NumeroEtablissement", &TXiEtablissement::Classe()}, {u"NumeroLV1", &TXiLV1::Classe()}}));
  R.push_back(Regle(TXiRelationExamenScolaireMetaMatiere::Classe(), {u"NumeroExamenScolaire", u"NumeroMetaMatiere"},
                    {{u"NumeroExamenScolaire", &TXiExamenScolaire::Classe()}, {u"NumeroMetaMatiere", &TXiMetaMatiere::Classe()}}));
  // GenreAnnee is part of the key but has no reference because it is a kind, not an article
  // number. Without it, relations of one student and subject that differ by year kind would be
  // confused.
  R.push_back(Regle(TXiRelationMatiereEleve::Classe(), {u"NumeroMatiere", u"NumeroEleve", u"GenreAnnee"},
                    {{u"NumeroMatiere", &TXiMatiere::Classe()}, {u"NumeroEleve", &TXiEleve::Classe()}}));
  // Refers to a table that is itself a relation, so this pairing depends on the pairing of
  // TXiRelationSpecialiteOption, which in turn depends on the options and specialities.
  R.push_back(Regle(TXiRelationOptionEtablissement::Classe(), {u"NumeroEtablissement", u"NumeroRelationSpecialiteOption"},
                    {{u"NumeroEtablissement", &TXiEtablissement::Classe()},
                     {u"NumeroRelationSpecialiteOption", &TXiRelationSpecialiteOption::Classe()}}));
  R.push_back(Regle(TXiRelationOrientationEtablissement::Classe(), {u"NumeroEtablissement", u"NumeroOrientation"},
                    {{u"NumeroEtablissement", &TXiEtablissement::Classe()}, {u"NumeroOrientation", &TXiOrientation::Classe()}}));
  R.push_back(Regle(TXiRelationOrientationNiveau::Classe(), {u"NumeroNiveau", u"NumeroOrientation"},
                    {{u"NumeroNiveau", &TXiNiveau::Classe()}, {u"NumeroOrientation", &TXiOrientation::Classe()}}));
  // The references are listed in another order than the key; each one carries its field name,
  // which ties it to its key field.
  R.push_back(Regle(TXiRelationSpecialiteOption::Classe(), {u"NumeroSpecialite", u"NumeroOption"},
                    {{u"NumeroOption", &TXiOption::Classe()}, {u"NumeroSpecialite", &TXiSpecialite::Classe()}}));
  // A student's membership of a group or a class, until its end date.
  R.push_back(Regle(TXiRelationRessourceEleve::Classe(), {u"GenreRessource", u"NumeroRessource", u"NumeroEleve", u"DateFin"},
                    {{u"NumeroRessource", u"GenreRessource",
                      {{static_cast<Byte>(TypeGenreRessource::Groupe), &TXiGroupe::Classe()},
                       {static_cast<Byte>(TypeGenreRessource::Classe), &TXiClasse::Classe()}}},
                     {u"NumeroEleve", &TXiEleve::Classe()}}));
  R.push_back(Regle(TXiRelationSpecialiteEtablissement::Classe(), {u"NumeroEtablissement", u"NumeroSpecialite"},
                    {{u"NumeroEtablissement", &TXiEtablissement::Classe()}, {u"NumeroSpecialite", &TXiSpecialite::Classe()}}));
  R.push_back(Regle(TXiSecteurDActivite::Classe(), {u"Libelle"}, {}, u"OrigineCreation"));
  // A label may recur under several orientations, so the orientation is part of the key and must
  // be translated before it can be compared with served numbers.
  R.push_back(Regle(TXiSpecialite::Classe(), {u"NumeroOrientation", u"Libelle"}, {{u"NumeroOrientation", &TXiOrientation::Classe()}}));
  R.push_back(Regle(TXiZone::Classe(), {u"Libelle"}));
  return R;
}

}  // namespace qv
