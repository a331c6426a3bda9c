#include "imports/product/VltImportExportMatiere.h"

#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportClasse.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltMatiere.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"

namespace qv {

void TImportMatiere::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FLibelle = new TChampImportString(u"LIBELLE", true, 30);
  AjouterChamp(FLibelle);
  FCode = new TChampImportString(u"CODE", true, 16);
  AjouterChamp(FCode);
  FLibLong = new TChampImportString(u"LIBELLELONG", false, 65);
  AjouterChamp(FLibLong);
  FEquivalence = new TChampImportString(u"EQUIVALENCE", false, 30);
  AjouterChamp(FEquivalence);
}

Boolean TImportMatiere::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  if (!Matieres) return false;
  TypeMatiere Matiere{};
  Matieres->InitialiserContenu(Matiere);
  Matiere.Code = FCode->FVal;
  Matiere.Libelle = FLibelle->FVal;

  Cardinal Meta = 0;
  if (ChampDonneImport(ACorresp, FEquivalence)) {
    Boolean MetaCreee = false;
    Meta = ChercherOuCreerMetaMatiereImport(FEquivalence->FVal, FEquivalence->FVal, MetaCreee);
    const TXiMetaMatiere* Metas = TableCourante<TXiMetaMatiere>();
    TypeMetaMatiere Existante{};
    if (Meta != 0 && !MetaCreee && Metas && Metas->LireSiExiste(Meta, Existante)) Matiere.CouleurMatiere = Existante.CouleurMeta;
  }

  Boolean Modifiee = false, Creee = false;
  Cardinal N = TMatiere::GetArticleNumero(Matiere.Libelle, Matiere.Code);
  if (N != 0) {
    if (Meta != 0 && Meta != Matieres->Lire(N).NumeroMetaMatiere && ModifierMetaMatiereMatiere(N, Meta)) Modifiee = true;
  } else {
    if (!CreerMatiereEtAcceder(Matiere.Libelle, Matiere.Code, Meta, Matiere.CouleurMatiere, false, true)) {
      // Refused by the engine; the report counts it among the lines not processed.
      ++FNbLignesErreurs;
      return false;
    }
    N = Matieres->Courant().NumeroArticleCourant();
    Creee = true;
    AjouterCreationEntite(u"Matiere", true);
  }
  if (ChampDonneImport(ACorresp, FLibLong) && FLibLong->FVal != Matieres->Lire(N).LibelleLong &&
      ModifierLibelleLongMatiere(N, FLibLong->FVal))
    Modifiee = true;
  if (Modifiee && !Creee) AjouterModificationEntite(u"Matiere", true);
  return true;
}

}  // namespace qv
