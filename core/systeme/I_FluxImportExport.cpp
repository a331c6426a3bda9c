/*
 * Keeps named streams in arrival order and finds them by position or by name. Ajouter fills the
 * list and the dictionary together, so both hold the same streams; positions and enumeration read
 * the list, while name lookups pass through CleNomFlux to the dictionary.
 */
#include "core/systeme/I_FluxImportExport.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

namespace {
QV_RESOURCESTRING(SFluxIndiceHorsLimites, u"Indice de liste hors limites (%d)")
}  // namespace

String CleNomFlux(StringView ANom) {
  String Cle(ANom);
  for (auto& C : Cle)
    if (C >= u'A' && C <= u'Z') C = static_cast<char16_t>(C - u'A' + u'a');
  return Cle;
}

TFluxImportExport::TFluxImportExport(const String& ANom, TStream* AFlux, Boolean ALibererFlux, TDateTime ADate,
                                     const String& ADescription)
    : TObjetInterfacable(true), FLibererFlux(ALibererFlux), FFlux(AFlux), FNom(ANom), FDate(ADate),
      FDescription(ADescription) {}

TFluxImportExport::~TFluxImportExport() {
  if (FLibererFlux) delete FFlux;
}

std::unique_ptr<TEnumerateurFluxImportExport> TCollectionFluxImportExport::GetEnumerator() {
  // The enumerator gets its own copy of the list, so a stream added during a walk does not appear
  // in it.
  return std::make_unique<TEnumerateurFluxImportExport>(FListe);
}

void TCollectionFluxImportExport::GetElement(Integer APosition, TRef<IFluxImportExport>& AFlux) {
  if (APosition < 0) throw EListError(Texte(SFluxIndiceHorsLimites, {APosition}));
  AFlux = static_cast<size_t>(APosition) < FListe.size() ? FListe[static_cast<size_t>(APosition)] : nullptr;
}

void TCollectionFluxImportExport::GetFluxParNom(const String& ANom, TRef<IFluxImportExport>& AFlux) {
  const auto Trouve = FDictionnaire.find(CleNomFlux(ANom));
  AFlux = Trouve != FDictionnaire.end() ? Trouve->second : nullptr;
}

Boolean TCollectionFluxImportExport::Ajouter(const TRef<IFluxImportExport>& AFlux) {
  if (!AFlux) return false;
  // The dictionary goes first because emplace refuses an existing key: once "A.DBF" is in, "a.dbf"
  // stops here and never reaches the list.
  if (!FDictionnaire.emplace(CleNomFlux(AFlux->GetNom()), AFlux).second) return false;
  FListe.push_back(AFlux);
  return true;
}

}  // namespace qv
