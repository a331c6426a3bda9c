#include "imports/product/VltImportExportGroupe.h"

#include "imports/product/UtilitaireDor_Import.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltGroupe.h"
#include "school/tables/teaching/TableDor_Groupe.h"

namespace qv {

void TImportGroupe::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FNom = new TChampImportString(u"GROUPE", true, 16);
  AjouterChamp(FNom);
  FClasse = new TChampImportListe(u"CLASSE", false, 30);
  AjouterChamp(FClasse);
  FNotation = new TChampImportGenreNotationVLT(u"NOTATION", false);
  AjouterChamp(FNotation);
}

Boolean TImportGroupe::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation || !ChampDonneImport(ACorresp, FNom)) return true;
  Boolean Cree = false;
  const Cardinal N = ChercherOuCreerGroupeImport(FNom->FVal, Cree);
  if (Cree) AjouterCreationEntite(u"Groupe", true);
  const TXiGroupe* Groupes = TableCourante<TXiGroupe>();
  TypeGroupe Groupe{};
  if (N == 0 || !Groupes || !Groupes->LireSiExiste(N, Groupe)) return true;

  if (ChampDonneImport(ACorresp, FNotation)) {
    const TypeGenreNotation Genre = FNotation->GenreNotation();
    if (Genre != Groupe.GenreNotation && ModifierGenreNotationGroupe(N, Genre) && !Cree)
      AjouterModificationEntite(u"Groupe", true);
  }
  if (ChampDonneImport(ACorresp, FClasse))
    for (Integer I = 0; I < FClasse->NbValeurs(); ++I) {
      const String Nom = FClasse->GetValeur(I);
      if (Nom.empty()) continue;
      Boolean ClasseCreee = false;
      const Cardinal Classe = ChercherOuCreerClasseImport(Nom, ClasseCreee);
      if (ClasseCreee) AjouterCreationEntite(u"Classe", false);
      if (Classe == 0) continue;
      Boolean LienCree = false;
      ChercherOuCreerRelationGroupeClasseImport(Classe, N, LienCree);
      if (LienCree) AjouterCreationEntite(u"RelGrpClasse", false);
    }
  return true;
}

}  // namespace qv
