/*
 * Keeps named streams in a map that owns them, and writes them to or reads them from a binary
 * formatter. Writing emits the count, then each name with its stream; reading rebuilds the map in
 * the same order. While being read, each stream sits behind a bounded wrapper, so the sizes
 * already read reduce what the next stream may take.
 */
#include "webentry/DictionnaireFlux.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "webentry/OptionsSaisieHttp.h"

namespace qv {

QV_DEFINIR_CLASSE(TDictionnaireFlux, TObjetSerialisable)

TFluxSerialisable* TDictionnaireFlux::GetFlux(const String& ANom) const {
  const auto I = FFlux.find(ANom);
  return I == FFlux.end() ? nullptr : I->second.get();
}

void TDictionnaireFlux::AjouterFlux(const String& ANom, std::unique_ptr<TFluxSerialisable> AFlux) {
  FFlux[ANom] = std::move(AFlux);
}

Int64 TDictionnaireFlux::Taille() const {
  Int64 Total = 0;
  for (const auto& [Nom, Flux] : FFlux) Total += Flux->GetSize();
  return Total;
}

void TDictionnaireFlux::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  TRef<IBinaryFormatter> Binaire = Comme<IBinaryFormatter>(AFormatter);
  AFormatter->EcrireLongInt(static_cast<LongInt>(FFlux.size()));
  for (const auto& [Nom, Flux] : FFlux) {
    AFormatter->EcrireChaine(Nom);
    if (Binaire->EcrireFluxAvecTaille(Flux.get()) < 0) throw EWriteError(u"Écriture d'un flux de saisie impossible");
  }
}

namespace {

// The stream being read, within what the bound leaves of it: a write that would pass the bound
// is refused before anything of it is copied or allocated.
class TFluxBorne : public TStream {
 public:
  TFluxBorne(TStream& ACible, Int64 AReste) : FCible(ACible), FReste(AReste) {}
  Int64 Read(void* ATampon, Int64 ANombre) override { return FCible.Read(ATampon, ANombre); }
  Int64 Write(const void* ATampon, Int64 ANombre) override {
    if (ANombre > FReste) {
      // The zero alone would look like any failed write; the flag lets Deserialiser tell that the
      // bound was the cause.
      FDepasse = true;
      return 0;
    }
    const Int64 Ecrits = FCible.Write(ATampon, ANombre);
    // A negative result counts as 0, so a failed write cannot enlarge the allowance.
    FReste -= std::max<Int64>(Ecrits, 0);
    return Ecrits;
  }
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override { return FCible.Seek(ADecalage, AOrigine); }
  Int64 GetSize() override { return FCible.GetSize(); }
  void SetSize(Int64 ATaille) override { FCible.SetSize(ATaille); }
  bool Depasse() const { return FDepasse; }

 private:
  TStream& FCible;
  Int64 FReste;
  bool FDepasse = false;
};

}  // namespace

void TDictionnaireFlux::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  TRef<IBinaryFormatter> Binaire = Comme<IBinaryFormatter>(AFormatter);
  // Cleared before the first read: when a later read throws, the old content is gone and the
  // streams stored so far remain.
  FFlux.clear();
  LongInt Nombre = 0;
  if (AFormatter->LireLongInt(Nombre) < 0) throw EReadError(u"Dictionnaire de flux illisible");
  const Int64 Max = TailleMaxFluxSaisieCourante();
  Int64 Total = 0;
  for (LongInt I = 0; I < Nombre; ++I) {
    String Nom;
    if (AFormatter->LireChaine(Nom) < 0) throw EReadError(u"Dictionnaire de flux illisible");
    auto Flux = std::make_unique<TFluxSerialisable>();
    // The length read by the formatter is checked against the rest of the order, and the
    // stream against what the bound leaves, before its bytes are copied.
    TFluxBorne Borne(*Flux, Max - Total);
    Integer Lu = -1;
    try {
      Lu = Binaire->LireFluxAvecTaille(&Borne);
    } catch (const EReadError&) {
      // An error that follows a refused write is swallowed here, so that the test after the
      // handler can raise the message naming the limit; other read errors pass through unchanged.
      if (!Borne.Depasse()) throw;
    }
    if (Borne.Depasse()) throw EReadError(u"Fichiers joints trop volumineux (plus de " + IntToStr(Max) + u" octets)");
    if (Lu < 0) throw EReadError(u"Dictionnaire de flux illisible");
    // With a bound of 100 bytes, a first stream of 60 leaves 40 for the second: a write of 40
    // passes, one of 41 is refused.
    Total += Flux->GetSize();
    Flux->SetPosition(0);
    FFlux[Nom] = std::move(Flux);
  }
}

}  // namespace qv
