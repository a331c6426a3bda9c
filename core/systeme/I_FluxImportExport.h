// Named streams in which the imports and exports move whole files: a dBASE table read from a
// folder or taken out of the exchange archive, a dBASE export built in memory before it is
// written to a folder.
//
// IFluxImportExport is one named stream with a description and a date. TFluxImportExport is its
// plain form over a stream handed in; the dBASE file (core/systeme/DBase.h) is the other.
// ICollectionFluxImportExport holds the streams of one import in arrival order and finds them by
// name without regard to the case of the ASCII letters A to Z (every other character, accented
// capitals included, is kept as it is: "É.DBF" and "é.dbf" are two names).
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/Flux.h"
#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IFluxImportExport : virtual IInterface {
  static constexpr TGUID IID = GUID("{981DE463-F41F-4F5D-9EEE-DD4BBD199869}");
  // A text that describes the content.
  virtual String GetDescription() = 0;
  // The stream's name, a file name (with or without a folder).
  virtual String GetNom() = 0;
  // The stream itself, not a copy; the caller positions it before reading. Never null for the
  // streams of this unit.
  virtual TStream* GetFlux() = 0;
  // The date of the content; 0 when unknown.
  virtual TDateTime GetDate() = 0;
};

// The streams of a collection in the order they were added; the caller frees it.
class TEnumerateurFluxImportExport {
 public:
  explicit TEnumerateurFluxImportExport(std::vector<TRef<IFluxImportExport>> AFlux) : FFlux(std::move(AFlux)) {}
  bool MoveNext() { return ++FPosition < FFlux.size(); }
  const TRef<IFluxImportExport>& GetCurrent() const { return FFlux[FPosition]; }

 private:
  std::vector<TRef<IFluxImportExport>> FFlux;
  size_t FPosition = static_cast<size_t>(-1);
};

struct ICollectionFluxImportExport : virtual IInterface {
  static constexpr TGUID IID = GUID("{7B3ACB5B-4E35-40D6-83D7-40130F392EFF}");
  virtual Integer Nombre() = 0;
  virtual std::unique_ptr<TEnumerateurFluxImportExport> GetEnumerator() = 0;
  // The stream at that position from 0; nil at or past Nombre. A negative position raises
  // EListError.
  virtual void GetElement(Integer APosition, TRef<IFluxImportExport>& AFlux) = 0;
  // The stream whose name has the key of ANom; nil when none.
  virtual void GetFluxParNom(const String& ANom, TRef<IFluxImportExport>& AFlux) = 0;
  // Appends the stream when no stream has the key of its name (True); otherwise keeps nothing
  // of it (False). A nil stream is refused (False).
  virtual Boolean Ajouter(const TRef<IFluxImportExport>& AFlux) = 0;
  virtual Boolean Contient(const String& ANom) = 0;
};

// The key of a stream name: A to Z made small, every other character kept.
String CleNomFlux(StringView ANom);

// A stream handed in, with its name, date and description; owns the stream when ALibererFlux.
class TFluxImportExport final : public TObjetInterfacable, public IFluxImportExport {
  QV_INTERFACES(TObjetInterfacable, IFluxImportExport)
 public:
  // Self-destroying on its last release. The stream must not be null.
  TFluxImportExport(const String& ANom, TStream* AFlux, Boolean ALibererFlux, TDateTime ADate,
                    const String& ADescription);

  String GetDescription() override { return FDescription; }
  String GetNom() override { return FNom; }
  TStream* GetFlux() override { return FFlux; }
  TDateTime GetDate() override { return FDate; }

 protected:
  ~TFluxImportExport() override;

 private:
  Boolean FLibererFlux;
  TStream* FFlux;
  String FNom;
  TDateTime FDate;
  String FDescription;
};

class TCollectionFluxImportExport final : public TObjetInterfacable, public ICollectionFluxImportExport {
  QV_INTERFACES(TObjetInterfacable, ICollectionFluxImportExport)
 public:
  // An empty collection, self-destroying on its last release.
  TCollectionFluxImportExport() : TObjetInterfacable(true) {}

  Integer Nombre() override { return static_cast<Integer>(FListe.size()); }
  std::unique_ptr<TEnumerateurFluxImportExport> GetEnumerator() override;
  void GetElement(Integer APosition, TRef<IFluxImportExport>& AFlux) override;
  void GetFluxParNom(const String& ANom, TRef<IFluxImportExport>& AFlux) override;
  Boolean Ajouter(const TRef<IFluxImportExport>& AFlux) override;
  Boolean Contient(const String& ANom) override { return FDictionnaire.count(CleNomFlux(ANom)) != 0; }

 private:
  std::vector<TRef<IFluxImportExport>> FListe;
  std::unordered_map<String, TRef<IFluxImportExport>> FDictionnaire;
};

}  // namespace qv
