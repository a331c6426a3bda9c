// The import of the published meals and their dishes, one meal a row: the meal found by its date
// (its evening meal half a day later) or created, its title or else its publication flag changed,
// and the dishes of each course found by their name or created, each linked once to the meal,
// through the meals', dishes' and links' services, counting for the report what was created and
// changed. In a preview nothing changes.
#pragma once

#include <array>

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportView.h"
#include "imports/product/VltImportExportTable.h"

namespace qv {

// The courses of a meal, in the order of the dishes' TypeGenrePlat.
inline constexpr Integer CNbGenresPlat = 6;
// Their display labels ("Entrée", "Plat principal", ...), in course order.
const std::array<String, CNbGenresPlat>& LibellesGenresPlat();

class TImportMenu : public TImportVLT {
 public:
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  // False when the meal can be neither found nor created.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;
  // Date, evening, title, one entry a course ("Plat_<label>"), published.
  static TListeViewImportExportChamps ConstruireListeViewChamps();

  TChampImportDate* FDate = nullptr;
  TChampImportBoolean* FSoir = nullptr;
  TChampImportBoolean* FPublie = nullptr;
  TChampImportString* FTitre = nullptr;
  std::array<TChampImportListe*, CNbGenresPlat> FPlat{};
};

}  // namespace qv
