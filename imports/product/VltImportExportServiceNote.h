// The import of the teaching services that carry marks, one row per subject (and sub-subject)
// of a class or a group with its teacher and co-teachers: the services missing are created with
// their parents (the group's subject service above a class's, the subject service above its
// sub-subject's), their optional flag written, and the class's coefficient for the subject set
// when it has none.
#pragma once

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportView.h"
#include "imports/product/VltImportExportTable.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TImportService : public TImportVLT {
 public:
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  void InitialiserImport(TCorrespondanceImport& ACorresp) override { TImportVLT::InitialiserImport(ACorresp); }
  // Always accepted.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps();

 protected:
  TChampImportString* FLibMat = nullptr;
  TChampImportString* FCodeMat = nullptr;
  TChampImportString* FSousMat = nullptr;
  TChampImportString* FClasse = nullptr;
  TChampImportString* FGroupe = nullptr;
  TChampImportListe* FProfs = nullptr;
  TChampImportBoolean* FFac = nullptr;
  TChampImportDouble* FCoeff = nullptr;

 private:
  static Boolean ServiceExiste(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                               Cardinal AProfesseur);
  // The service of those five keys, created with the co-teachers when absent (its parent set for
  // a sub-subject service or a class's service of a group); 0 when none.
  static Cardinal TrouverOuCreerService(Cardinal AMatiere, Cardinal AClasse, const TCardinalDynArray& ACoEnseignants,
                                        TypeGenreService AGenre, Cardinal APere, Cardinal AProfesseur, Cardinal AGroupe,
                                        Boolean& ACree);
  static Boolean ModifierFacultatifService(Cardinal AService, Boolean AFacultatif);
  // The service found or created, counted, and its optional flag written when FACULT is mapped.
  Cardinal ServiceDeLaLigne(TCorrespondanceImport& ACorresp, Cardinal AMatiere, Cardinal AClasse,
                            const TCardinalDynArray& ACoEnseignants, TypeGenreService AGenre, Cardinal APere,
                            Cardinal AProfesseur, Cardinal AGroupe);
};

}  // namespace qv
