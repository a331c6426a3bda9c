#include "webentry/DictionnaireFlux.h"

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

void TDictionnaireFlux::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  TRef<IBinaryFormatter> Binaire = Comme<IBinaryFormatter>(AFormatter);
  FFlux.clear();
  LongInt Nombre = 0;
  if (AFormatter->LireLongInt(Nombre) < 0) throw EReadError(u"Dictionnaire de flux illisible");
  const Int64 Max = TailleMaxFluxSaisieCourante();
  Int64 Total = 0;
  for (LongInt I = 0; I < Nombre; ++I) {
    String Nom;
    if (AFormatter->LireChaine(Nom) < 0) throw EReadError(u"Dictionnaire de flux illisible");
    auto Flux = std::make_unique<TFluxSerialisable>();
    // The length read by the formatter is checked against the rest of the order first; the
    // total against the bound once the stream is read (each stream being within the order).
    if (Binaire->LireFluxAvecTaille(Flux.get()) < 0) throw EReadError(u"Dictionnaire de flux illisible");
    Total += Flux->GetSize();
    if (Total > Max)
      throw EReadError(u"Fichiers joints trop volumineux (plus de " + IntToStr(Max) + u" octets)");
    Flux->SetPosition(0);
    FFlux[Nom] = std::move(Flux);
  }
}

}  // namespace qv
