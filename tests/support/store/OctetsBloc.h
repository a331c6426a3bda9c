// Bytes built by hand in the stored types, for the tests of stored layouts and parameter blocks.
//
//   TOctetsBloc B;
//   B.C(7).Chaine(u"Nom").B(true);
#pragma once

#include "core/base/Unicode.h"
#include "core/base/Types.h"
#include "store/NetParametresBase.h"

namespace qv {
namespace test {

// Bytes of a block built by hand, in the wire types.
class TOctetsBloc {
 public:
  TOctetsBloc& Nom(const String& ANom) { return Chaine(ANom); }
  TOctetsBloc& Canari() { return Valeur<Cardinal>(cCanariParametresBase); }
  TOctetsBloc& B(Boolean AValeur) { return Valeur<Byte>(AValeur ? 1 : 0); }
  TOctetsBloc& Octet(Byte AValeur) { return Valeur(AValeur); }
  TOctetsBloc& I(Integer AValeur) { return Valeur(AValeur); }
  TOctetsBloc& C(Cardinal AValeur) { return Valeur(AValeur); }
  TOctetsBloc& I64(Int64 AValeur) { return Valeur(AValeur); }
  TOctetsBloc& D(Double AValeur) { return Valeur(AValeur); }
  TOctetsBloc& W(Word AValeur) { return Valeur(AValeur); }
  TOctetsBloc& Chaine(const String& AValeur) {
    const std::string Utf8 = StringVersUtf8(AValeur);
    Valeur(static_cast<Integer>(Utf8.size()));
    FOctets.insert(FOctets.end(), Utf8.begin(), Utf8.end());
    return *this;
  }
  TOctetsBloc& Brut(const TBytes& AOctets) {
    FOctets.insert(FOctets.end(), AOctets.begin(), AOctets.end());
    return *this;
  }
  template <class T>
  TOctetsBloc& Valeur(T AValeur) {
    const auto* P = reinterpret_cast<const Byte*>(&AValeur);
    FOctets.insert(FOctets.end(), P, P + sizeof(T));
    return *this;
  }
  const TBytes& Octets() const { return FOctets; }

 private:
  TBytes FOctets;
};

}  // namespace test
}  // namespace qv
