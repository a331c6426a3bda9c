/*
 * Turns a row of the import into a generic family and an appraisal text. DeclarerChamps adds this
 * table's columns after those of TImportVLT, and ValiderTuple then works on the values the fields
 * hold for the current row. It resolves the family's owner, finds or creates the family, then
 * resolves the text's owner and creates the text if it is absent. The family must come first,
 * because its number is part of the text's lookup.
 */
#include "imports/product/VltImportExportAppreciation.h"

#include "imports/product/VltFamilleGenerique.h"
#include "school/services/assessment/AppelsGardesAppreciationsGeneriques.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltProfesseur.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

namespace {

// The supervisor's account: what it owns is shared by all teachers.
constexpr StringView cSuperviseur = u"*SPR*";

// The null pointer only selects the enumeration by its type; the bound follows the enumeration
// when a kind is added.
constexpr Integer cGenreMax =
    static_cast<Integer>(QvBornesEnumeration(static_cast<TypeGenreFamilleGenerique*>(nullptr)).Maximum);

}  // namespace

Cardinal ProfesseurAppreciationImport(const String& ANom, const String& APrenom) {
  // The marker is tested first and exactly, so it wins whatever the other name holds. A first name
  // without a surname passes all three tests and reaches GetNumero.
  if (ANom == cSuperviseur || APrenom == cSuperviseur) return 0;
  if (ANom.empty() && APrenom.empty()) return AuthentifiantCourantDefini() ? GetNumeroAuthentifiantCourant() : 0;
  if (APrenom.empty()) return 0;
  return TProfesseur::GetNumero(ANom, APrenom);
}

void TImportAppreciation::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FGenre = new TChampImportInteger(u"Genre", true);
  // The default lies below FValMin, so a genre left at -1 fails the range test in ValiderTuple
  // instead of passing for genre 0.
  FGenre->FValDefaut = -1;
  FGenre->FValMin = 0;
  FGenre->FValMax = cGenreMax;
  AjouterChamp(FGenre);
  FNomCat = new TChampImportString(u"NomCat", true, 30);
  AjouterChamp(FNomCat);
  FPrenomCat = new TChampImportString(u"PrenomCat", false, 16);
  AjouterChamp(FPrenomCat);
  FLibCat = new TChampImportString(u"LinCat", true, 50);
  AjouterChamp(FLibCat);
  FLibelle = new TChampImportString(u"Lin", true, 255);
  AjouterChamp(FLibelle);
  FNom = new TChampImportString(u"Nom", true, 30);
  AjouterChamp(FNom);
  FPrenom = new TChampImportString(u"Prenom", false, 16);
  AjouterChamp(FPrenom);
}

Boolean TImportAppreciation::ValiderTuple(Integer, TCorrespondanceImport&, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  if (FGenre->FVal < 0 || FGenre->FVal > cGenreMax) {
    ++FNbLignesErreurs;
    return false;
  }
  TXiFamilleGenerique* Familles = TableCourante<TXiFamilleGenerique>();
  const TXiAppreciationGenerique* Textes = TableCourante<TXiAppreciationGenerique>();
  if (!Familles || !Textes) return true;

  TypeFamilleGenerique Famille{};
  Familles->InitialiserContenu(Famille);
  Famille.Genre = static_cast<TypeGenreFamilleGenerique>(FGenre->FVal);
  Famille.NumeroProfesseur = ProfesseurAppreciationImport(FNomCat->FVal, FPrenomCat->FVal);
  Famille.Libelle = FLibCat->FVal;
  Cardinal NumeroFamille = TFamilleGenerique::GetArticleNumero(Famille);
  if (NumeroFamille == 0) {
    CreerFamilleGeneriqueSurModeleImport(Famille);
    // The number comes from a second lookup with the same key; a creation that left no family
    // gives 0 and is not counted.
    NumeroFamille = TFamilleGenerique::GetArticleNumero(Famille);
    if (NumeroFamille != 0) AjouterCreationEntite(u"FamGen", false);
  }

  const Cardinal Professeur = ProfesseurAppreciationImport(FNom->FVal, FPrenom->FVal);
  if (Textes->ChercherAppreciationGenerique(NumeroFamille, Professeur, FLibelle->FVal, true) == 0 &&
      CreerAppreciationGeneriqueImport(NumeroFamille, FLibelle->FVal, Professeur))
    AjouterCreationEntite(u"Appreciation", true);
  return true;
}

}  // namespace qv
