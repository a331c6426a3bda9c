#include "core/serial/FormateurTexte.h"

#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

TFormateurTexte::TFormateurTexte(const TEncoding& AEncodage, const String& AUniteIndentation, const String& AEntete,
                                 bool ALeverException, TStream* AFlux, bool APossedeFlux)
    : FEncodage(AEncodage),
      FUniteIndentation(AUniteIndentation),
      FEntete(AEntete),
      FLeverException(ALeverException),
      FFlux(AFlux),
      FPossedeFlux(APossedeFlux) {}

TFormateurTexte::~TFormateurTexte() {
  if (FPossedeFlux) delete FFlux;
}

void TFormateurTexte::Ecrire(const std::string& AOctets) {
  if (AOctets.empty()) return;
  const Int64 Ecrits = FFlux->Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  if (Ecrits != static_cast<Int64>(AOctets.size()) && FLeverException) throw EWriteError(Texte(SErreurEcritureFlux));
}

void TFormateurTexte::EcrireLigne(StringView ATexte) {
  if (!FEntete.empty() && FFlux->GetPosition() == 0) {
    FEncodage.VersOctets(FEntete, FTampon);
    Ecrire(FTampon);
  }
  String Ligne;
  Ligne.reserve(FUniteIndentation.size() * static_cast<size_t>(FNiveauIndentation) + ATexte.size() + 2);
  for (Integer I = 0; I < FNiveauIndentation; ++I) Ligne += FUniteIndentation;
  Ligne += ATexte;
  Ligne += u"\r\n";
  FEncodage.VersOctets(Ligne, FTampon);
  Ecrire(FTampon);
}

}  // namespace qv
