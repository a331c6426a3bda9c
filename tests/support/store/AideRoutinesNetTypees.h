// The checks of a stored layout's typed routines (store/SerialisationNetTypee.h) against the
// generic serialiser built from its descriptor: VerifierLayout<R>(name) gives every value of R a
// distinct content, then checks that both write the same bytes and read them back alike, in
// place and out of place, with and without exceptions and with the formatter that sizes each
// value, that both fail alike on every cut record, and that a Boolean byte other than 0 or 1
// reads alike.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/base/Chaines.h"
#include "store/SerialisationNetTypee.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "gtest/gtest.h"

namespace qv {
namespace test {

// Gives every value of a record a distinct content through its descriptor: raw values a byte
// count, Booleans alternately true, strings a text with a non-ASCII letter.
inline void Remplir(const TInfoType* AInfo, Byte* AValeur, Integer& ACompteur) {
  if (AInfo == InfoType<Boolean>()) {
    *AValeur = static_cast<Byte>(++ACompteur % 2);
    return;
  }
  if (const Integer Brute = TailleBruteNet(AInfo); Brute >= 0) {
    for (Integer I = 0; I < Brute; ++I) AValeur[I] = static_cast<Byte>(++ACompteur % 0x60);  // no NaN
    return;
  }
  switch (AInfo->FGenre) {
    case TGenreType::tkUString:
      *reinterpret_cast<String*>(AValeur) = u"é" + IntToStr(++ACompteur);
      return;
    case TGenreType::tkArray: {
      Integer Pas = 0;
      if (!AInfo->FTypeElement || !DescripteurNetType(AInfo->FTypeElement, Pas)) return;
      for (Integer I = 0; I < AInfo->FNombre; ++I) Remplir(AInfo->FTypeElement, AValeur + I * Pas, ACompteur);
      return;
    }
    case TGenreType::tkRecord:
      if (!AInfo->FChamps) {
        for (Integer I = 0; I < AInfo->FTaille; ++I) AValeur[I] = static_cast<Byte>(++ACompteur % 7);
        return;
      }
      for (const TChampEnregistrement& Champ : *AInfo->FChamps) Remplir(Champ.FType, AValeur + Champ.FDecalage, ACompteur);
      return;
    default:
      return;
  }
}

// The generic serialiser of R, built once for a layout's checks (building it from the descriptor
// took the larger share of the thousands of reads of the cut records).
template <class R>
TRef<ISerialisateurParametre> SerialiseurGenerique() {
  return CreerSerialisateur(u"R", InfoType<R>(), nullptr);
}

// The generic serialiser of R, writing and reading through a container of its own.
template <class R>
struct TGenerique {
  explicit TGenerique(const TRef<ISerialisateurParametre>& ASerialiseur) : Serialiseur(ASerialiseur) {}
  TRef<ISerialisateurParametre> Serialiseur;
  TGestionnaireConteneurs Gestionnaire;
  std::unique_ptr<TConteneurParametre> Conteneur{Serialiseur->CreerConteneur(Gestionnaire, u"R")};
  ~TGenerique() { Serialiseur->ViderConteneur(Conteneur.get(), true); }
  R& Valeur() { return *static_cast<R*>(Conteneur->FAdresseValeur); }
};

template <class TF, class R>
TBytes OctetsGeneriques(const TRef<ISerialisateurParametre>& ASerialiseur, const R& ARecord) {
  TGenerique<R> G(ASerialiseur);
  G.Valeur() = ARecord;
  auto F = essai::Ecrivain<TF>();
  G.Serialiseur->EcrireValeur(G.Conteneur.get(), F.get(), false);
  return essai::Ecrits(*F);
}

template <class TF, class R>
TBytes OctetsTypes(const R& ARecord) {
  auto F = essai::Ecrivain<TF>();
  EcrireNetType(F.get(), ARecord);
  return essai::Ecrits(*F);
}

// A memory stream of another class: the formatter does not take its bytes in place, each run
// of plain values is read into a buffer.
class TFluxHorsPlace : public TMemoryStream {};

// A formatter reading the given bytes; out of place, from a TFluxHorsPlace.
template <class TF>
std::unique_ptr<TF> Lecteur(const TBytes& AOctets, bool AAvecExceptions, bool AHorsPlace) {
  if (!AHorsPlace) return essai::Lecteur<TF>(AOctets, AAvecExceptions);
  auto Flux = new TFluxHorsPlace;
  Flux->Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  Flux->SetPosition(0);
  return CreerPossede<TF>(&TEncoding::UTF8(), AAvecExceptions, Flux, true);
}

// What a read of these bytes gives: the record, or nothing when the read raised.
template <class R, class TF>
std::optional<R> LuGenerique(const TRef<ISerialisateurParametre>& ASerialiseur, const TBytes& AOctets,
                             bool AAvecExceptions, bool AHorsPlace) {
  TGenerique<R> G(ASerialiseur);
  auto F = Lecteur<TF>(AOctets, AAvecExceptions, AHorsPlace);
  try {
    G.Serialiseur->LireValeur(G.Conteneur.get(), F.get(), false);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return G.Valeur();
}
template <class R, class TF>
std::optional<R> LuType(const TBytes& AOctets, bool AAvecExceptions, bool AHorsPlace) {
  R Lu{};
  auto F = Lecteur<TF>(AOctets, AAvecExceptions, AHorsPlace);
  try {
    LireNetType(F.get(), Lu);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return Lu;
}

// With the plain binary formatter (runs of plain values in one transfer, taken in place or read
// into a buffer) and the one that sizes each value (one transfer per value); a cut record read
// raising or reading on.
template <class R, class TF>
void VerifierLayoutAvec(const char* ANom, bool AAvecExceptions, bool AHorsPlace = false) {
  SCOPED_TRACE(std::string(ANom) + (AAvecExceptions ? "" : ", no exceptions") +
               (std::is_same_v<TF, TBinaryFormatter> ? "" : ", sized values") + (AHorsPlace ? ", out of place" : ""));
  ASSERT_TRUE(RoutinesNetConformes<R>());
  R Record{};
  Integer Compteur = 0;
  Remplir(InfoType<R>(), reinterpret_cast<Byte*>(&Record), Compteur);
  const TRef<ISerialisateurParametre> Serialiseur = SerialiseurGenerique<R>();
  const TBytes Octets = OctetsGeneriques<TF>(Serialiseur, Record);
  EXPECT_OCTETS(Octets, OctetsTypes<TF>(Record));
  const std::optional<R> Relu = LuType<R, TF>(Octets, AAvecExceptions, AHorsPlace);
  ASSERT_TRUE(Relu.has_value());
  EXPECT_EQ(*Relu, Record);
  // Every cut: both refuse, or both read the same record.
  for (size_t Taille = 0; Taille < Octets.size(); ++Taille) {
    const TBytes Coupe(Octets.begin(), Octets.begin() + static_cast<std::ptrdiff_t>(Taille));
    const std::optional<R> Generique = LuGenerique<R, TF>(Serialiseur, Coupe, AAvecExceptions, AHorsPlace),
                           Type = LuType<R, TF>(Coupe, AAvecExceptions, AHorsPlace);
    ASSERT_EQ(Generique.has_value(), Type.has_value()) << Taille << " bytes";
    if (Generique) { EXPECT_EQ(*Generique, *Type) << Taille << " bytes"; }
  }
  // A Boolean byte other than 0 or 1 reads as true, as the generic reader has it.
  TBytes Abimes = Octets;
  for (Byte& O : Abimes)
    if (O == 1) O = 0x41;
  const std::optional<R> Generique = LuGenerique<R, TF>(Serialiseur, Abimes, AAvecExceptions, AHorsPlace),
                         Type = LuType<R, TF>(Abimes, AAvecExceptions, AHorsPlace);
  ASSERT_EQ(Generique.has_value(), Type.has_value());
  if (Generique) { EXPECT_EQ(*Generique, *Type); }
}

template <class R>
void VerifierLayout(const char* ANom) {
  // Each of these layouts is read by runs with its values copied at their known sizes.
  EXPECT_TRUE(SuitesNetTypeesConformes<R>()) << ANom;
  VerifierLayoutAvec<R, TBinaryFormatter>(ANom, true);
  VerifierLayoutAvec<R, TBinaryFormatter>(ANom, false);
  VerifierLayoutAvec<R, TBinaryFormatter>(ANom, true, true);
  VerifierLayoutAvec<R, TBinaryFormatter>(ANom, false, true);
  VerifierLayoutAvec<R, TBinaryFormatterWithSize>(ANom, true);
}

}  // namespace test
}  // namespace qv
