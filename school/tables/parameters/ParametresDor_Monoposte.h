// The single-user edition's parameters of the school base: the passwords and the access and
// feature records of its two modes, its flag and counter. Kept, stored and copied only: the
// single-user edition gives them their meaning.
//
// The password commands (0 for mode 1, 1 for mode 2) carry the ciphered password: they are
// written to the base file, but are confidential (EstOperationConfidentielle): the broadcaster
// sends them to no client but administrators, and they are never traced. Both are replayed.
// Declared in ParametresDor_Monoposte.parametres.
#pragma once

#include <array>

#include "core/base/Classe.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/tables/parameters/ParametresDor_Monoposte.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

// The records of a mode: flags 1 to 9, two Cardinals, then flags 10 and after (2 for the access
// record, 5 for the features record).
template <size_t NSuite>
struct TypeDrapeauxMonoposte {
  std::array<Boolean, 9> Drapeaux{};
  Cardinal PremierCardinal = 0;
  Cardinal SecondCardinal = 0;
  std::array<Boolean, NSuite> DrapeauxSuite{};
  friend bool operator==(const TypeDrapeauxMonoposte&, const TypeDrapeauxMonoposte&) = default;
};
using TypeAccesMonoposte = TypeDrapeauxMonoposte<2>;
using TypeFonctionnalitesMonoposte = TypeDrapeauxMonoposte<5>;

class TParametresMonoposte : public TParametresBase {
  QV_PARAMETRES(TParametresMonoposte)

  TParametresMonoposte() = default;

  // Both password commands.
  bool EstOperationConfidentielle(Integer AOperation) const override;

  // Mode 1 or 2: reading another mode raises ERangeError, changing it does nothing.
  const TypeMotDePasseCrypte& GetMotDePasseMode(Integer AMode) const;
  void SetMotDePasseMode(const TypeMotDePasseCrypte& AMotDePasse, Integer AMode);
  // Mode 0 or 1: reading another mode raises ERangeError, changing it does nothing. No command.
  const TypeAccesMonoposte& GetAccesMode(Integer AMode) const;
  void SetAccesMode(Integer AMode, const TypeAccesMonoposte& AAcces);
  const TypeFonctionnalitesMonoposte& GetFonctionnalitesMode(Integer AMode) const;
  void SetFonctionnalitesMode(Integer AMode, const TypeFonctionnalitesMonoposte& AFonctionnalites);
  const TypeAccesMonoposte& GetAccesParDefaut() const noexcept { return FAccesParDefaut; }
  // Both feature records to their defaults.
  void InitialiserFonctionnalitesMode();

  QV_PARAMETRES_DECLARES_TParametresMonoposte
};

}  // namespace qv
