// The common base of the product's table imports: bound to the current school base, it gives
// the final report the product's entity keys with their sentences. Every import of the product
// derives from TImportVLT, calls its DeclarerChamps first in its own and counts what it creates
// and changes under the keys of MessagesRapportImportVLT (AjouterCreationEntite,
// AjouterModificationEntite): a key missing from that list gives no sentence.
#pragma once

#include <vector>

#include "imports/engine/ImportAvecRapport.h"

namespace qv {

class TBaseXiVlt;

// The keys of the insurance companies and head offices that the internship imports create
// (entities that are not main).
inline constexpr StringView C_EntiteCieAssurance = u"C_EntiteCieAssurance";
inline constexpr StringView C_EntiteSiegeSocial = u"C_EntiteSiegeSocial";

// The product's report sentences, one row per entity key, in the report's order.
const std::vector<TypeMessageRapportImport>& MessagesRapportImportVLT();

class TImportVLT : public TImportAvecRapport {
 public:
  // Binds the import to the current school base (not owned).
  void DeclarerChamps() override;
  // The report's counts emptied, then the product's sentences installed.
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;

  TBaseXiVlt* FXiBase = nullptr;
};

// The field is mapped to a column by the correspondence and the row gives it a value: what every
// product import reads before it changes a record.
Boolean ChampDonneImport(const TCorrespondanceImport& ACorresp, const TChampImportExport* AChamp);

}  // namespace qv
