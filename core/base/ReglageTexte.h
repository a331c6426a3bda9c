// A text setting of the process: its value read and set from any thread, starting at its default.
#pragma once

#include <mutex>

#include "core/base/Types.h"

namespace qv {

class TReglageTexte {
 public:
  explicit TReglageTexte(StringView ADefaut) : FValeur(ADefaut) {}
  String Valeur() const {
    const std::lock_guard<std::mutex> Verrou(FVerrou);
    return FValeur;
  }
  void Definir(const String& AValeur) {
    const std::lock_guard<std::mutex> Verrou(FVerrou);
    FValeur = AValeur;
  }

 private:
  mutable std::mutex FVerrou;
  String FValeur;
};

}  // namespace qv
