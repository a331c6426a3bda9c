// Helpers of the serialisation tests: formatters over memory, bytes shown in hexadecimal.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/serial/BinaryFormatter.h"

namespace qv::essai {

inline TBytes Octets(std::initializer_list<int> AOctets) {
  TBytes R;
  for (int O : AOctets) R.push_back(static_cast<Byte>(O));
  return R;
}

inline TBytes Concatener(std::initializer_list<TBytes> AParties) {
  TBytes R;
  for (const TBytes& P : AParties) R.insert(R.end(), P.begin(), P.end());
  return R;
}

inline std::string Hexa(const TBytes& AOctets) {
  static constexpr char Chiffres[] = "0123456789ABCDEF";
  std::string R;
  for (Byte O : AOctets) {
    if (!R.empty()) R += ' ';
    R += Chiffres[O >> 4];
    R += Chiffres[O & 15];
  }
  return R;
}

// A short string as the binary formatter writes it: 32-bit length, then the bytes.
inline TBytes Chaine(const char* ATexte) {
  const Integer N = static_cast<Integer>(std::strlen(ATexte));
  TBytes R(reinterpret_cast<const Byte*>(&N), reinterpret_cast<const Byte*>(&N) + 4);
  R.insert(R.end(), ATexte, ATexte + N);
  return R;
}

// A parameter's complete form before its value: marker, name, owns-value flag, attribute.
inline TBytes EnTete(const char* ANom, bool ALiberer = false, Integer AAttribut = 0) {
  TBytes R = Concatener({Octets({0}), Chaine(ANom), Octets({ALiberer ? 1 : 0})});
  R.insert(R.end(), reinterpret_cast<const Byte*>(&AAttribut), reinterpret_cast<const Byte*>(&AAttribut) + 4);
  return R;
}

// A formatter writing into its own memory stream.
template <class F = TBinaryFormatter>
std::unique_ptr<F> Ecrivain(bool AAvecExceptions = true, const TEncoding* AEncodage = &TEncoding::UTF8()) {
  return CreerPossede<F>(AEncodage, AAvecExceptions);
}

// The bytes written so far.
inline TBytes Ecrits(TCustomFormatter& AFormatter) {
  return static_cast<TMemoryStream*>(AFormatter.GetFlux())->Octets();
}

// A formatter reading the given bytes from their start.
template <class F = TBinaryFormatter>
std::unique_ptr<F> Lecteur(const TBytes& AOctets, bool AAvecExceptions = true,
                           const TEncoding* AEncodage = &TEncoding::UTF8()) {
  auto Flux = new TMemoryStream;
  Flux->Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  Flux->SetPosition(0);
  return CreerPossede<F>(AEncodage, AAvecExceptions, Flux, true);
}

inline Int64 Position(TCustomFormatter& AFormatter) { return AFormatter.GetFlux()->GetPosition(); }

}  // namespace qv::essai

#define EXPECT_OCTETS(AAttendus, AObtenus) EXPECT_EQ(::qv::essai::Hexa(AAttendus), ::qv::essai::Hexa(AObtenus))
