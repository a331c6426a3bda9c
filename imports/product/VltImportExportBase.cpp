/*
 * Builds the catalogue of importable tables and answers questions about it by position or by
 * reference name. DeclarerTables fills the list of descriptions, each with a factory for its
 * import object, and then the map of dialog options keyed by reference name. The other methods
 * read these two, so the tables have to be declared before they give anything useful. A caller
 * usually goes from a name to a position with ChercherTable, then to an import object with
 * CreerImportTable. The preview view at the end ties its format options to the product's own type.
 */
#include "imports/product/VltImportExportBase.h"

#include "core/base/Collation.h"
#include "imports/product/VltImportExportAppreciation.h"
#include "imports/product/VltImportExportClasse.h"
#include "imports/product/VltImportExportCompetence.h"
#include "imports/product/VltImportExportEleve.h"
#include "imports/product/VltImportExportGroupe.h"
#include "imports/product/VltImportExportMatiere.h"
#include "imports/product/VltImportExportMenus.h"
#include "imports/product/VltImportExportPersonne.h"
#include "imports/product/VltImportExportProfesseur.h"
#include "imports/product/VltImportExportServiceNote.h"
#include "imports/product/VltImportExportStage.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

namespace {

QV_RESOURCESTRING(STableMatieres, u"Matières")
QV_RESOURCESTRING(STableEnseignants, u"Professeurs")
QV_RESOURCESTRING(STableClasses, u"Classes")
QV_RESOURCESTRING(STableGroupes, u"Relations Groupe/Classe")
QV_RESOURCESTRING(STableEtudiants, u"Elèves")
QV_RESOURCESTRING(STableGroupeElv, u"Relations Groupe/Elève")
QV_RESOURCESTRING(STableResponsable, u"Responsables")
QV_RESOURCESTRING(STableInspecteur, u"Inspecteurs pédagogiques")
QV_RESOURCESTRING(STablePersonnel, u"Personnels de l'établissement")
QV_RESOURCESTRING(STableMaitreDeStage, u"Maîtres de stage")
QV_RESOURCESTRING(STableEntreprises, u"Entreprises")
QV_RESOURCESTRING(STableStagiaires, u"Stagiaires")
QV_RESOURCESTRING(STableService, u"Services")
QV_RESOURCESTRING(STableAppreciation, u"Appréciations de l'assistant de saisie")
QV_RESOURCESTRING(STableMenu, u"Repas")
QV_RESOURCESTRING(STableCompetence, u"Définition des compétences")

QV_RESOURCESTRING(SCategorieDiscipline, u"Discipline")
QV_RESOURCESTRING(SCategorieEleve, u"Elève")

// The subjects' offered fields.
QV_RESOURCESTRING(SVueMatNumero, u"N° de matière")
QV_RESOURCESTRING(SVueMatCode, u"Code")
QV_RESOURCESTRING(SVueMatLibelle, u"Libellé")
QV_RESOURCESTRING(SVueMatLibelleLong, u"Libellé long")
QV_RESOURCESTRING(SVueMatEquivalence, u"Equivalence")
// The classes'.
QV_RESOURCESTRING(SVueClaNumero, u"N° de classe")
QV_RESOURCESTRING(SVueClaIdent, u"Id interne")
QV_RESOURCESTRING(SVueClaNom, u"Nom")
QV_RESOURCESTRING(SVueClaEffectif, u"Effectif")
QV_RESOURCESTRING(SVueClaNiveau, u"Niveau")
QV_RESOURCESTRING(SVueClaNotation, u"Notation")
QV_RESOURCESTRING(SVueClaFamilles, u"Famille")
QV_RESOURCESTRING(SVueClaProfPrinc1, u"Professeur principal 1")
QV_RESOURCESTRING(SVueClaProfPrinc2, u"Professeur principal 2")
QV_RESOURCESTRING(SVueClaBulletin, u"Bulletin")
QV_RESOURCESTRING(SVueClaReleve, u"Relevé")
QV_RESOURCESTRING(SVueClaConseil, u"Conseil")
QV_RESOURCESTRING(SVueClaFiliere, u"Filière")
QV_RESOURCESTRING(SVueClaCompetence, u"Compétences")
QV_RESOURCESTRING(SVueClaB2I, u"Type B2I")
// The groups'.
QV_RESOURCESTRING(SVueGrpNumero, u"N° de groupe")
QV_RESOURCESTRING(SVueGrpGroupe, u"Nom du groupe")
QV_RESOURCESTRING(SVueGrpClasse, u"Classes")
QV_RESOURCESTRING(SVueGrpEffectif, u"Effectif")
QV_RESOURCESTRING(SVueGrpNotation, u"Notation")
// The ready-made appraisals'.
QV_RESOURCESTRING(SVueAppNumero, u"Numero")
QV_RESOURCESTRING(SVueAppGenre, u"Genre")
QV_RESOURCESTRING(SVueAppNomCat, u"Nom prof. famille")
QV_RESOURCESTRING(SVueAppPrenomCat, u"Prénom prof. famille")
QV_RESOURCESTRING(SVueAppLinCat, u"Libellé famille")
QV_RESOURCESTRING(SVueAppLin, u"Libellé")
QV_RESOURCESTRING(SVueAppNom, u"Nom professeur")
QV_RESOURCESTRING(SVueAppPrenom, u"Prénom professeur")

const TListeViewImportExportChamps VueMatieres = {
    {u"NUMERO", &SVueMatNumero, 10},          {u"CODE", &SVueMatCode, 16},           {u"LIBELLE", &SVueMatLibelle, 30},
    {u"LIBELLELONG", &SVueMatLibelleLong, 65}, {u"EQUIVALENCE", &SVueMatEquivalence, 30},
};

// An entry holds the field's reference name, the address of its label and a fixed width. Since the
// address and not the text is kept, these constants can be built before any translation is looked
// up.
const TListeViewImportExportChamps VueClasses = {
    {u"NUMERO", &SVueClaNumero, 10},       {u"IDENT", &SVueClaIdent, 10},           {u"NOM", &SVueClaNom, 30},
    {u"EFFECTIF", &SVueClaEffectif, 8},    {u"NIVEAU", &SVueClaNiveau, 16},         {u"NOTATION", &SVueClaNotation, 14},
    {u"FAMILLES", &SVueClaFamilles, 255},  {u"PROF_PRINC1", &SVueClaProfPrinc1, 68}, {u"PROF_PRINC2", &SVueClaProfPrinc2, 68},
    {u"Bulletin", &SVueClaBulletin, 20},   {u"Releve", &SVueClaReleve, 16},         {u"Conseil", &SVueClaConseil, 10},
    {u"Filiere", &SVueClaFiliere, 80},     {u"Competence", &SVueClaCompetence, 255}, {u"B2I", &SVueClaB2I, 255},
};

const TListeViewImportExportChamps VueGroupes = {
    {u"NUMERO", &SVueGrpNumero, 10}, {u"GROUPE", &SVueGrpGroupe, 16},     {u"CLASSE", &SVueGrpClasse, 255},
    {u"EFFECTIF", &SVueGrpEffectif, 8}, {u"NOTATION", &SVueGrpNotation, 30},
};

// The reference names are those the fields of TImportAppreciation are declared with, and the text
// widths equal the lengths given there, for example 50 for LinCat and 255 for Lin. Change both
// sides together.
const TListeViewImportExportChamps VueAppreciations = {
    {u"NUMERO", &SVueAppNumero, 10},   {u"Genre", &SVueAppGenre, 10}, {u"NomCat", &SVueAppNomCat, 30},
    {u"PrenomCat", &SVueAppPrenomCat, 16}, {u"LinCat", &SVueAppLinCat, 50}, {u"Lin", &SVueAppLin, 255},
    {u"Nom", &SVueAppNom, 30},         {u"Prenom", &SVueAppPrenom, 16},
};

// Gives a factory and not an object: nothing is built while the tables are declared, and each call
// of the lambda makes another import of type T. CreerImportTable is where it is called.
template <class T>
TClasseImportExport ClasseImport() {
  return [] { return TImportExport::Creer<T>(); };
}

// The entries with their labels translated, for the form that takes categories.
std::vector<TypeViewImportExportChamp> Traduits(const TListeViewImportExportChamps& AListe) {
  std::vector<TypeViewImportExportChamp> Champs;
  // A null label becomes an empty text instead of being dereferenced. The text is resolved at this
  // moment and stored, so the entry no longer follows the resource string it came from.
  for (const auto& R : AListe) Champs.push_back({R.NomRef, R.NomAffichage ? Texte(*R.NomAffichage) : String(), R.TailleFixe});
  return Champs;
}

// The three option sets in use, named once so that the map in DeclarerTables stays readable. A
// table that needs another combination needs another constant here.
const TSetOptionsImport AucuneOption{};
const TSetOptionsImport AvecListe{toiAvecListe};
const TSetOptionsImport AvecListeEtDurees{toiAvecListe, toiDureeEnDecimal};

}  // namespace

// The order of the calls fixes the positions that the rest of the class works with. With the meals
// right "Menu" is at 14 and "Competence" at 15; without it "Competence" moves up to 14. Code that
// has to remember a table should therefore keep its reference name and not its position. In mode
// miEleves "Etudiants" is at 0, against 4 otherwise.
void TViewImportBaseVLT::DeclarerTables() {
  FViewOptions.clear();
  if (FModeImportation == miEleves) {
    DeclarerTable(u"Etudiants", Texte(STableEtudiants), ClasseImport<TImportEleve>(), Traduits(TImportEleve::ConstruireListeViewChamps()),
                  TImportEleve::ConstruireListeCategorie(), {});
  } else {
    DeclarerTable(u"Matieres", Texte(STableMatieres), ClasseImport<TImportMatiere>(), VueMatieres, {});
    // The last list but one puts the three discipline columns under a common category. Its names
    // must be those of the fields in the list before it, and this form takes labels already
    // translated, hence Traduits.
    DeclarerTable(u"Enseignants", Texte(STableEnseignants), ClasseImport<TImportProfesseur>(),
                  Traduits(TImportProfesseur::ConstruireListeViewChamps()),
                  {{u"DISCCL", &SCategorieDiscipline}, {u"DISCCODE", &SCategorieDiscipline}, {u"DISCLIB", &SCategorieDiscipline}}, {});
    DeclarerTable(u"Classes", Texte(STableClasses), ClasseImport<TImportClasse>(), VueClasses, {});
    DeclarerTable(u"Groupes", Texte(STableGroupes), ClasseImport<TImportGroupe>(), VueGroupes, {});
    DeclarerTable(u"Etudiants", Texte(STableEtudiants), ClasseImport<TImportEleve>(), Traduits(TImportEleve::ConstruireListeViewChamps()),
                  TImportEleve::ConstruireListeCategorie(), {});
    DeclarerTable(u"GroupeElv", Texte(STableGroupeElv), ClasseImport<TImportGroupeEleve>(), TImportGroupeEleve::ConstruireListeViewChamps(),
                  {});
    DeclarerTable(u"Responsable", Texte(STableResponsable), ClasseImport<TImportResponsable>(), TImportResponsable::ConstruireListeViewChamps(),
                  {});
    DeclarerTable(u"Inspecteur", Texte(STableInspecteur), ClasseImport<TImportInspecteur>(), TImportInspecteur::ConstruireListeViewChamps(),
                  {});
    DeclarerTable(u"Personnel", Texte(STablePersonnel), ClasseImport<TImportPersonnel>(), TImportPersonnel::ConstruireListeViewChamps(), {});
    DeclarerTable(u"MaitreDeStage", Texte(STableMaitreDeStage), ClasseImport<TIMportMaitreDeStage>(),
                  TIMportMaitreDeStage::ConstruireListeViewChamps(), {});
    DeclarerTable(u"Entreprises", Texte(STableEntreprises), ClasseImport<TImportEntreprise>(), TImportEntreprise::ConstruireListeViewChamps(),
                  {});
    // The four columns that identify the student are grouped under the student category, which
    // sets them apart from the columns of the placement itself.
    DeclarerTable(u"Stagiaires", Texte(STableStagiaires), ClasseImport<TImportStagiaire>(),
                  Traduits(TImportStagiaire::ConstruireListeViewChamps()),
                  {{u"NOMELEVE", &SCategorieEleve}, {u"PRENOMELEVE", &SCategorieEleve}, {u"DDNELEVE", &SCategorieEleve},
                   {u"CLASSE", &SCategorieEleve}},
                  {});
    DeclarerTable(u"Service", Texte(STableService), ClasseImport<TImportService>(), TImportService::ConstruireListeViewChamps(), {});
    DeclarerTable(u"Appreciation", Texte(STableAppreciation), ClasseImport<TImportAppreciation>(), VueAppreciations, {});
    // The right is read while declaring, so a view built before the right changes keeps its former
    // list until the tables are declared again.
    if (DroitGestionRepas())
      DeclarerTable(u"Menu", Texte(STableMenu), ClasseImport<TImportMenu>(), TImportMenu::ConstruireListeViewChamps(), {});
    DeclarerTable(u"Competence", Texte(STableCompetence), ClasseImport<TImportCompetenceAscii>(),
                  TImportCompetenceAscii::ConstruireListeViewChamps(), {});
  }
  // Filled in both modes and whatever the rights, since the map is reached through the name of a
  // declared table: an entry such as "Menu" has no effect while that table is absent. The
  // assignment replaces the whole content. The keys must be spelled exactly like the names given
  // to DeclarerTable, because the map's lookup respects case.
  FViewOptions = {
      {u"Matieres", AucuneOption},     {u"Enseignants", AvecListe},  {u"Classes", AvecListeEtDurees}, {u"Groupes", AvecListe},
      {u"Etudiants", AvecListe},       {u"GroupeElv", AvecListe},    {u"Responsable", AucuneOption},  {u"Inspecteur", AucuneOption},
      {u"Personnel", AucuneOption},    {u"MaitreDeStage", AucuneOption}, {u"Entreprises", AvecListe},  {u"Stagiaires", AucuneOption},
      {u"Service", AvecListe},         {u"Appreciation", AucuneOption}, {u"Menu", AvecListe},         {u"Competence", AucuneOption},
      {u"Progression", AucuneOption},
  };
}

Integer TViewImportBaseVLT::ChoisirTableSelonContexte() const { return GetPositionParNomRefTable(u"Matieres"); }

TSetOptionsImport TViewImportBaseVLT::GetOptionsActivesTableCourante() const {
  // The bounds are tested before the cast: a position of -1 turned into size_t would be a huge
  // index, and operator[] does not check it.
  if (FPositionCourante < 0 || FPositionCourante >= GetNombreTables()) return {};
  const auto I = FViewOptions.find(FListeDescTable[static_cast<size_t>(FPositionCourante)].NomRef);
  // A table without an entry in the map shows no option, so forgetting one here hides its options
  // without an error.
  return I == FViewOptions.end() ? TSetOptionsImport{} : I->second;
}

String TViewImportBaseVLT::GetNomRefTableParPosition(Integer APosition) const {
  if (APosition < 0 || APosition >= GetNombreTables()) return {};
  return FListeDescTable[static_cast<size_t>(APosition)].NomRef;
}

Integer TViewImportBaseVLT::ChercherTable(StringView ANomRef) const {
  // A linear search that returns the first match. The comparison ignores case, so "matieres" finds
  // "Matieres", unlike the lookup in FViewOptions.
  for (Integer I = 0; I < GetNombreTables(); ++I)
    if (MemesMajusculesFr(FListeDescTable[static_cast<size_t>(I)].NomRef, ANomRef)) return I;
  // GetNomRefTableParPosition and CreerImportTable both treat -1 as outside, so this result can be
  // handed to them without a test in between.
  return -1;
}

std::unique_ptr<TImportExport> TViewImportBaseVLT::CreerImportTable(Integer APosition) const {
  if (APosition < 0 || APosition >= GetNombreTables()) return nullptr;
  const TClasseImportExport& Classe = FListeDescTable[static_cast<size_t>(APosition)].IETable;
  // An empty factory also gives nil, so a caller has to test the pointer even for a valid
  // position. The caller owns the object returned.
  return Classe ? Classe() : nullptr;
}

TViewImportSimulationVLT::TViewImportSimulationVLT(TypeSourceImport ATypeSource) : TViewImportSimulation(ATypeSource) {
  // GetOptionsFormatVLT casts this pointer statically, without a check at run time. The object put
  // here must therefore stay a TOptionsFormatImportVLT, or a type derived from it, for the whole
  // life of the view.
  FOptionsFormat = std::make_unique<TOptionsFormatImportVLT>();
}

void TViewImportSimulationVLT::LireOptions(const TProprietes& AProprietes) {
  TViewImportSimulation::LireOptions(AProprietes);
  GetOptionsFormatVLT()->LireOptions(AProprietes);
}

// The mirror of LireOptions: both halves go into the same property set, so that a saved format can
// be read back whole. A setting added on one side needs its counterpart on the other.
void TViewImportSimulationVLT::EcrireOptions(TProprietes& AProprietes) const {
  TViewImportSimulation::EcrireOptions(AProprietes);
  GetOptionsFormatVLT()->EcrireOptions(AProprietes);
}

}  // namespace qv
